/*
 * Builds the header by hand from bare labels and buttons and checks what it shows: tickets, coins,
 * the place switch and the magical clock with its wait. The fixture fills in the header's fields
 * while its object is inactive, then switches it on and runs a frame, so each test begins with a
 * started header. From there the tests change the game's state, some calling Refresh() and others
 * relying on the header to follow by itself, and read the labels, colours and sprites back. The
 * clock's wait runs on a separate executor that the fixture sets to thirty minutes.
 */
#include "ui/ViewObserver_Top.h"

#include "UiScene.h"
#include "core/ExecManager.h"
#include "core/GameManager.h"
#include "core/LocalizeManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "visitors/BgManager.h"
#include "visitors/CharacterManager.h"

namespace {

class ViewObserver_TopTest : public UiScene {
  protected:
    ViewObserver_TopTest() {
        engine::GameObject* holder = engine::GameObject::Create("Canvas-Header");
        // Kept inactive until all the fields below are set, so that the header does not start with
        // some of them still empty.
        holder->SetActive(false);
        top = holder->AddComponent<ViewObserver_Top>();
        const auto label = [holder](const char* name) {
            return engine::GameObject::Create(name, holder->transform())
                ->AddComponent<engine::Text>();
        };
        const auto button = [holder](const char* name) {
            engine::GameObject* made = engine::GameObject::Create(name, holder->transform());
            made->AddComponent<engine::Image>();
            return made->AddComponent<engine::Button>();
        };
        top->placeName = label("placeName");
        top->kujiNum = label("kujiNum");
        top->moneyNum = label("moneyNum");
        top->clockNum = label("clockNum");
        top->clockOffNum = label("clockOffNum");
        top->clockReUseTime = label("clockReUseTime");
        top->placeButton = button("placeButton");
        top->placeImage[0] = "icon_place_back";
        top->placeImage[1] = "icon_place_front";
        top->clockButton = button("clockButton");
        top->clockOffButton = button("clockOffButton");
        // The very image that button() gave clockOffButton, so the turning face is seen on the
        // button itself.
        top->clockImage = top->clockOffButton->gameObject()->GetComponent<engine::Image>();
        top->clockImageList = {"clock_button_01", "clock_button_02", "clock_button_03"};
        wait = engine::GameObject::Create("ClockWaitExec")->AddComponent<ExecManager>();
        // Thirty minutes, the 30:00 that the clock shows right after DisableClock().
        wait->SetParam(0, {0, 0, 30, 0}, {0, 0, 30, 0}, false);
        top->execManagerScript = wait;
        holder->SetActive(true);
        Frame();
    }
    ViewObserver_Top* top = nullptr;
    ExecManager* wait = nullptr;
};

TEST(ViewObserver_TopClock, WaitsReadAsMinutesAndSecondsWrappingAtAnHour) {
    // Whole hours are dropped: 3605 seconds are one hour and 5 seconds and read 00:05. A negative
    // wait reads as zero.
    for (auto [seconds, text] : std::vector<std::pair<int, const char*>>{{0, "00:00"},
                                                                         {59, "00:59"},
                                                                         {61, "01:01"},
                                                                         {1800, "30:00"},
                                                                         {3605, "00:05"},
                                                                         {-3, "00:00"}}) {
        EXPECT_EQ(ViewObserver_Top::ClockTimeText(seconds), text) << seconds;
    }
}

TEST_F(ViewObserver_TopTest, TheTicketCountIsLightOnlyWhileADrawIsPossible) {
    struct Case {
        int tickets;
        int price;
        engine::Color colour;
    };
    // Having exactly the price is enough, as 5 of 5 shows, while 9 of 10 is not.
    for (const Case& c : {Case{3, 5, ViewObserver_Top::kCannotDrawColor},
                          Case{5, 5, ViewObserver_Top::kCanDrawColor},
                          Case{12, 10, ViewObserver_Top::kCanDrawColor},
                          Case{9, 10, ViewObserver_Top::kCannotDrawColor}}) {
        SCOPED_TRACE(c.tickets);
        SetConstants({{"needLotteryTicketNum", static_cast<float>(c.price)}});
        // Written straight into the field, which tells nobody, so Refresh() has to be called
        // before the label is read.
        game->nowLotteryTicket = c.tickets;
        top->Refresh();
        EXPECT_EQ(top->kujiNum->text(), std::to_string(c.tickets));
        EXPECT_EQ(top->kujiNum->color(), c.colour);
    }
}

TEST_F(ViewObserver_TopTest, CurrencyChangesReachTheHeader) {
    // No Refresh() here: AddCoin() and AddLotteryTicket() must bring the header up to date
    // themselves.
    game->AddCoin(1234);
    EXPECT_EQ(top->moneyNum->text(), "1234");
    game->AddLotteryTicket(3);
    EXPECT_EQ(top->kujiNum->text(), "3");
    EXPECT_EQ(top->clockNum->text(), "∞");
    EXPECT_EQ(top->clockOffNum->text(), "∞");
}

TEST_F(ViewObserver_TopTest, ThePlaceSwitchNamesWhereItLeads) {
    LocalizeManager& texts = LocalizeManager::instance();
    // The shop starts at the front, so the switch offers the way to the back; after BgChange()
    // text and picture both turn to the front, again without a Refresh().
    EXPECT_EQ(top->placeName->text(), texts.GetString(ViewObserver_Top::kToBackText));
    auto* face = top->placeButton->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(face->sprite(), "icon_place_back");
    engine::GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    engine::GameObject* holder = engine::GameObject::Create("BgManager");
    holder->SetActive(false);
    BgManager* bg = holder->AddComponent<BgManager>();
    bg->root = engine::GameObject::Create("Background");
    holder->SetActive(true);
    bg->BgChange();
    EXPECT_EQ(top->placeName->text(), texts.GetString(ViewObserver_Top::kToFrontText));
    EXPECT_EQ(face->sprite(), "icon_place_front");
}

TEST_F(ViewObserver_TopTest, TheClockWaitsOnItsExecutorCountingDown) {
    EXPECT_TRUE(top->clockButton->gameObject()->activeSelf());
    EXPECT_FALSE(top->clockOffButton->gameObject()->activeSelf());
    top->DisableClock();
    EXPECT_FALSE(top->isClockEnable);
    EXPECT_FALSE(top->clockButton->gameObject()->activeSelf());
    EXPECT_TRUE(top->clockOffButton->gameObject()->activeSelf());
    EXPECT_EQ(top->clockReUseTime->text(), "30:00");
    // 1800 less 61.5 leaves 1738.5 seconds, and the label reads 28:59, which is 1739: a second
    // that has begun to run out is still shown.
    Seconds(61.5f);
    EXPECT_EQ(top->clockReUseTime->text(), "28:59");
    // A refresh while waiting keeps the waiting face.
    top->Refresh();
    EXPECT_TRUE(top->clockOffButton->gameObject()->activeSelf());
    top->EnableClock();
    EXPECT_TRUE(top->isClockEnable);
    EXPECT_TRUE(top->clockButton->gameObject()->activeSelf());
    EXPECT_FALSE(top->clockOffButton->gameObject()->activeSelf());
}

TEST_F(ViewObserver_TopTest, TheWaitingFaceTurnsEverySixTenthsOfASecond) {
    top->DisableClock();
    EXPECT_EQ(top->clockImage->sprite(), "clock_button_01");
    Seconds(0.65f);
    EXPECT_EQ(top->clockImage->sprite(), "clock_button_02");
    // 1.85 seconds in all, so three turns at 0.6, 1.2 and 1.8 have gone through the list of three
    // and back to its first picture.
    Seconds(1.2f);
    EXPECT_EQ(top->clockImage->sprite(), "clock_button_01");
}

TEST_F(ViewObserver_TopTest, ButtonsWhoseWindowsAreMissingStayInert) {
    // The fixture sets no windows for the clock to open, so the press must do nothing, not even
    // play the button's sound.
    top->clockButton->onClick().Invoke();
    EXPECT_EQ(CountEffects("BUTTON_OK"), 0);
}

}  // namespace
