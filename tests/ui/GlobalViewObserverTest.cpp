/*
 * Drives a five-icon footer bar built by hand and checks how taps open and close the linked
 * screens, when the mark for new characters shows, and when a gift of ten clocks is paid. The base
 * fixture fills the bar's arrays while the bar is inactive and then switches it on. Taps go
 * through the buttons' click events, while the gift is asked for by a direct call. The derived
 * fixture adds the DayManager whose loop and day decide the gift. The notice that comes with the
 * gift is then closed by injected pointer input or by stepped time.
 */
#include "ui/GlobalViewObserver.h"

#include "UiScene.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "visitors/CharacterManager.h"

namespace {

// These are positions in the fixture's names array and also the indices into iconList, textList,
// normalImage and screens. Reordering names without changing them would make a test press the
// wrong icon.
constexpr int kMap = 2;
constexpr int kCharacters = 3;
constexpr int kAlbum = 4;
constexpr int kShop = 1;
constexpr int kBag = 0;

class GlobalViewObserverTest : public UiScene {
  protected:
    GlobalViewObserverTest() {
        engine::GameObject* bar = engine::GameObject::Create("Canvas-Footer");
        // The bar must be inactive while its links are filled, so that the component does not wake
        // with empty arrays.
        bar->SetActive(false);
        icons = bar->AddComponent<GlobalViewObserver>();
        const char* names[] = {"bag", "shop", "map", "character", "album"};
        for (int i = 0; i < GlobalViewObserver::kIconCount; ++i) {
            engine::GameObject* icon = engine::GameObject::Create(names[i], bar->transform());
            icon->AddComponent<engine::Image>()->SetSprite(std::string("icon_") + names[i]);
            icons->iconList[i].refIcon = icon->AddComponent<engine::Button>();
            engine::GameObject* label = engine::GameObject::Create("Label", icon->transform());
            label->transform()->SetLocalPosition({0.0f, -50.0f, 0.0f});
            icons->textList[i] = label->AddComponent<engine::Text>();
            icons->textList[i]->SetText(std::string("label ") + names[i]);
            icons->normalImage[i] = std::string("icon_") + names[i];
            // The bag's screen is not built.
            if (i != kBag) {
                // The bag's entry in screens stays null, so a test must not look through
                // screens[kBag].
                screens[i] = engine::GameObject::Create(std::string("Canvas-") + names[i]);
                screens[i]->SetActive(false);
                icons->iconList[i].activateCanvas = screens[i];
            }
        }
        icons->pressedImage = "icon_back";
        icons->characterNew = engine::GameObject::Create("characterNew");
        icons->magicalClockAdd = engine::GameObject::Create("MagicalClockAdd");
        bar->SetActive(true);
        Frame();
    }
    // A tap on the icon's button, as the player's click would make it.
    void Click(int index) { icons->iconList[index].refIcon->onClick().Invoke(); }
    std::string Face(int index) const {
        return icons->iconList[index]
            .refIcon->gameObject()
            ->GetComponent<engine::Image>()
            ->sprite();
    }
    float LabelY(int index) const { return icons->textList[index]->transform()->localPosition().y; }

    GlobalViewObserver* icons = nullptr;
    engine::GameObject* screens[GlobalViewObserver::kIconCount] = {};
};

TEST_F(GlobalViewObserverTest, AnIconOpensItsScreenAndTheSameIconClosesIt) {
    Click(kMap);
    EXPECT_TRUE(screens[kMap]->activeSelf());
    EXPECT_EQ(Face(kMap), "icon_back");
    EXPECT_EQ(icons->textList[kMap]->text(),
              LocalizeManager::instance().GetString("globalIcon_TEXT_Back"));
    // The label of the open icon moves from -50 to 53; the shop's label shows that an icon not
    // tapped stays put.
    EXPECT_FLOAT_EQ(LabelY(kMap), 53.0f);
    EXPECT_FLOAT_EQ(LabelY(kShop), -50.0f);

    Click(kMap);
    EXPECT_FALSE(screens[kMap]->activeSelf());
    for (int i = 0; i < GlobalViewObserver::kIconCount; ++i) {
        EXPECT_FLOAT_EQ(LabelY(i), -50.0f) << i;
        EXPECT_EQ(Face(i), icons->normalImage[i]) << i;
    }
    EXPECT_EQ(icons->textList[kMap]->text(), "label map");
    // The opening tap and the closing tap sound once each, hence 2.
    EXPECT_EQ(CountEffects("BUTTON_OK"), 2);
}

TEST_F(GlobalViewObserverTest, AnotherIconClosesTheOpenScreenAndOpensItsOwn) {
    Click(kAlbum);
    Click(kShop);
    EXPECT_FALSE(screens[kAlbum]->activeSelf());
    EXPECT_TRUE(screens[kShop]->activeSelf());
    EXPECT_EQ(Face(kAlbum), "icon_album");
    EXPECT_EQ(Face(kShop), "icon_back");
}

TEST_F(GlobalViewObserverTest, AnIconWhoseScreenIsNotBuiltDoesNothing) {
    EXPECT_EQ(icons->iconList[kBag].refIcon->onClick().listenerCount(), 0);
    // No listener is bound without a canvas, so the handler is called directly to show that it
    // changes nothing by itself either.
    icons->OnClick(kBag);
    EXPECT_EQ(Face(kBag), "icon_bag");
    EXPECT_EQ(CountEffects("BUTTON_OK"), 0);
    // Valid indices run from 0 to 4, so 5 is the first one past the end.
    EXPECT_THROW(icons->OnClick(5), DataError);
}

TEST_F(GlobalViewObserverTest, TheCharactersMarkFollowsTheRoster) {
    auto* roster = engine::GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    auto table = std::make_shared<Entity_CharaParam>();
    // Row 0 keeps its defaults, row 1 is a named character and row 2 is a mob. Loading this roster
    // has to leave something new for the mark to show.
    table->list.resize(3);
    table->list[1].NAME = "A";
    table->list[2].NAME = "モブ";
    table->list[2].IS_MOB = true;
    roster->SetTable(table);
    roster->Load();
    icons->ShowNewMark();
    EXPECT_TRUE(icons->characterNew->activeSelf());
    roster->isNew.assign(3, false);
    // With all three flags false the mark goes out, this time through the game manager and not by
    // a direct call on the bar.
    game->RefreshNewMark();
    EXPECT_FALSE(icons->characterNew->activeSelf());
}

class MagicalClockGiftTest : public GlobalViewObserverTest {
  protected:
    MagicalClockGiftTest() {
        days = engine::GameObject::Create("DayManager")->AddComponent<DayManager>();
    }
    DayManager* days = nullptr;
};

TEST_F(MagicalClockGiftTest, TenClocksOnceOnTheFirstDayAfterAnEnding) {
    // Loop 1, day 1 and a set flag give ten clocks. The other rows turn the loop to 0, the day to
    // 2 or the flag to false, and give none.
    struct Case {
        int loop;
        int day;
        bool flag;
        int clocks;
    };
    for (const Case& c :
         {Case{1, 1, true, 10}, Case{0, 1, true, 0}, Case{1, 2, true, 0}, Case{2, 1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.loop << " " << c.day << " " << c.flag);
        game->nowMagicClock = 0;
        days->loopCount = c.loop;
        days->day = c.day;
        SaveManager::instance().Write("AddMagicalClock", c.flag);
        icons->ShowMagicalClockInfomation();
        EXPECT_EQ(game->nowMagicClock, c.clocks);
        EXPECT_EQ(icons->magicalClockAdd->activeSelf(), c.clocks > 0);
        EXPECT_EQ(icons->needTap, c.clocks > 0);
        // Only the tap wait is reset by hand. The notice is left up after the paying case, so the
        // next case also shows that a call that pays nothing hides it.
        icons->needTap = false;
    }
    // The flag is spent: a second start on the same day gives nothing.
    days->loopCount = 1;
    days->day = 1;
    SaveManager::instance().Write("AddMagicalClock", true);
    icons->ShowMagicalClockInfomation();
    // The first call has paid and used up the flag. With the count zeroed here, clocks seen
    // afterwards could only come from the second call.
    game->nowMagicClock = 0;
    icons->ShowMagicalClockInfomation();
    EXPECT_EQ(game->nowMagicClock, 0);
}

TEST_F(MagicalClockGiftTest, TheNoticeClosesOnAReleaseAfterAPressOrByItselfAfterTenSeconds) {
    // The gift also needs day 1, which is left to the DayManager's starting value.
    days->loopCount = 1;
    for (bool tapped : {true, false}) {
        SCOPED_TRACE(tapped);
        // Written anew in each round, because the gift of the first round uses the flag up.
        SaveManager::instance().Write("AddMagicalClock", true);
        icons->ShowMagicalClockInfomation();
        ASSERT_TRUE(icons->magicalClockAdd->activeSelf());
        if (tapped) {
            engine::Input::InjectPointerDownAt({0.0f, 0.0f});
            Frame();
            // The press alone moves tapState to 1 and leaves the notice up; the release in the
            // next frame closes it.
            EXPECT_EQ(icons->tapState, 1);
            EXPECT_TRUE(icons->magicalClockAdd->activeSelf());
            engine::Input::InjectPointerUpAt({0.0f, 0.0f});
            Frame();
        } else {
            // At 30 frames a second this is 294 frames, and the 0.4 below adds 12. The two checks
            // so fall on either side of the 300 frames that make ten seconds.
            Seconds(9.8f);
            EXPECT_TRUE(icons->magicalClockAdd->activeSelf());
            Seconds(0.4f);
        }
        EXPECT_FALSE(icons->magicalClockAdd->activeSelf());
        EXPECT_FALSE(icons->needTap);
    }
}

}  // namespace
