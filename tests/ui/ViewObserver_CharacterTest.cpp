// The character list and detail on the game's own scene, opened from the
// icon bar: locked entries, the new marks and the menu badge, the count of
// seen conversations and reading one again, and the ending buttons of row 0.

#include "ui/ViewObserver_Character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DayManager.h"
#include "core/SpriteAnimation.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "items/CollectionManager.h"
#include "outing/OdekakeManager.h"
#include "support/GameHarness.h"
#include "ui/OdekakeResultManager.h"
#include "ui/ViewObserver_CharacterPopup.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

constexpr int kGrandchild = 0;  // 6 conversations
constexpr int kYamawaro = 11;   // locked at a new game

// The path stops before the row number, which is appended at use: row 11 ends in chara11.
const char* kEntries = "Canvas-Character/DocumentRoot/Scroll/Content/chara";

// Launches a new game for each test, reaches the screens through the icon bar and reads their
// state back as values by path. The waits after a tap give the screens time to change.
class CharacterScreen : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }
    // The hook is static and outlives the fixture. Unplugging it drops the lambda that refers to a
    // local vector of the test that has ended.
    void TearDown() override { ViewObserver_CharacterPopup::replayEnding.Unplug(); }

    void OpenList() {
        ASSERT_TRUE(game.Tap("Canvas-Footer/Icon_character"));
        game.Wait(0.5);
    }
    // Taps the entry by its button, wherever the scroll has put it.
    void TapEntry(int row) {
        // A failed ASSERT in this helper leaves only the helper, and the calling test goes on.
        engine::GameObject* entry = game.Find(kEntries + std::to_string(row));
        ASSERT_TRUE(entry);
        entry->GetComponent<engine::Button>()->onClick().Invoke();
        game.Wait(0.5);
    }
    // Tests append a field to this path, so the name of row 11 is read at
    // /characterScreen/entries/11/name.
    std::string Entry(int row) const { return "/characterScreen/entries/" + std::to_string(row); }

    GameHarness game;
};

TEST(ShortTitle, CutsAfterNineLettersOnly) {
    struct Case {
        const char* title;
        const char* shown;
    };
    // Thirteen letters are cut to nine and an ellipsis, while exactly nine stay whole. Letters are
    // counted and not bytes: a kana takes three bytes in UTF-8, so a cut by bytes would fall
    // elsewhere.
    for (const Case& c : {Case{"なつやすみのはじまりだよね", "なつやすみのはじま…"},
                          Case{"なつやすみのはじま", "なつやすみのはじま"},
                          Case{"abcdefghij", "abcdefghi…"}, Case{"", ""}}) {
        EXPECT_EQ(ViewObserver_CharacterPopup::ShortTitle(c.title), c.shown) << c.title;
    }
}

TEST_F(CharacterScreen, ALockedEntryIsABrownPausedSilhouetteThatOpensNothing) {
    ASSERT_TRUE(CharacterManager::instance().IsLock(kYamawaro));
    OpenList();
    EXPECT_EQ(game.Value(Entry(kYamawaro) + "/name"), "???");
    EXPECT_EQ(game.Value(Entry(kYamawaro) + "/locked"), true);
    engine::GameObject* entry = game.Find(kEntries + std::to_string(kYamawaro));
    ASSERT_TRUE(entry);
    const engine::Transform* picture = entry->transform()->Find("chara");
    const auto* image = picture->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(image->color(), CharacterManager::charaGrayColor);
    const auto* anim = picture->gameObject()->GetComponent<SpriteAnimation>();
    // The sprite is noted before the wait and compared after it. A running animation could have
    // moved on in two seconds, a paused one has not.
    const std::string frame = image->sprite();
    game.Wait(2.0);
    EXPECT_TRUE(anim->isPause);
    EXPECT_EQ(image->sprite(), frame);

    // The click event is invoked on the locked entry's button all the same, and the detail still
    // has to stay closed.
    TapEntry(kYamawaro);
    EXPECT_EQ(game.Value("/characterScreen/detail/open"), false);

    // Unlocked, it shows its name and opens.
    CharacterManager::instance().charaInfoList[kYamawaro].isLock = false;
    // The list is still open, so this tap closes it and OpenList() opens it again with the changed
    // lock state.
    ASSERT_TRUE(game.Tap("Canvas-Footer/Icon_character"));
    OpenList();
    EXPECT_EQ(game.Value(Entry(kYamawaro) + "/locked"), false);
    EXPECT_NE(game.Value(Entry(kYamawaro) + "/name"), "???");
    TapEntry(kYamawaro);
    EXPECT_EQ(game.Value("/characterScreen/detail/open"), true);
    EXPECT_EQ(game.Value("/characterScreen/detail/chara"), kYamawaro);
}

TEST_F(CharacterScreen, OpeningTheLastNewCharacterClearsTheMenuBadge) {
    CharacterManager& roster = CharacterManager::instance();
    // Clears the flags of the new game first, so that the badge depends on rows 2 and 5 alone.
    for (size_t i = 0; i < roster.isNew.size(); ++i) roster.isNew[i] = false;
    roster.isNew[2] = true;
    roster.isNew[5] = true;
    OpenList();
    engine::GameObject* footer = game.Find("Canvas-Footer");
    ASSERT_TRUE(footer);
    const auto badge = [footer] {
        return footer->transform()->Find("Icon_character/characterNew")->gameObject()->activeSelf();
    };
    EXPECT_EQ(game.Value(Entry(2) + "/new"), true);

    TapEntry(2);
    EXPECT_EQ(game.Value(Entry(2) + "/new"), false);
    // Row 5 is still new, so the badge outlasts the opening of row 2 and goes out with row 5.
    EXPECT_TRUE(badge());
    // Back closes the detail but not the list below it. Row 5 can then be tapped without
    // OpenList(), whose tap on the icon would close the list.
    game.Back();
    game.Wait(0.3);
    EXPECT_EQ(game.Value("/characterScreen/detail/open"), false);
    EXPECT_EQ(game.Value("/characterScreen/open"), true);
    TapEntry(5);
    EXPECT_FALSE(badge());
}

TEST_F(CharacterScreen, TheDetailCountsTheSeenConversationsAndReadsThemAgain) {
    StoryManager& stories = StoryManager::instance();
    ASSERT_EQ(stories.GetStoryMax(kGrandchild), 6);
    // Conversations are numbered from 0. Marking 1 and 4 gives the text 2/6 and shows the story
    // button at just those two positions.
    stories.OnIsGet(kGrandchild, 1);
    stories.OnIsGet(kGrandchild, 4);
    OpenList();
    TapEntry(kGrandchild);
    EXPECT_EQ(game.Value("/characterScreen/detail/storyNumText"), "2/6");
    const auto entries = game.Value("/characterScreen/detail/stories");
    ASSERT_EQ(entries.size(), 6u);
    std::vector<int> seen;
    for (size_t k = 0; k < entries.size(); ++k) {
        // Each entry carries the path of its own object, so the reported value can be held against
        // what the row really shows.
        const std::string path = entries[k]["path"];
        engine::GameObject* row = game.Find(path);
        ASSERT_TRUE(row);
        const bool button = row->transform()->Find("BUTTON_story")->gameObject()->activeSelf();
        const bool cover = row->transform()->Find("cover")->gameObject()->activeSelf();
        EXPECT_EQ(button, entries[k]["seen"].get<bool>());
        // A row shows either the button or the cover, never both and never neither.
        EXPECT_NE(button, cover);
        if (button) seen.push_back(static_cast<int>(k));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 4}));
    EXPECT_NE(entries[1]["title"], "");

    // Reading again plays the row on the story screen and changes no flag.
    const int row = entries[4]["row"];
    // A copy and not a reference, since otherwise the check at the end would compare the list with
    // itself.
    const std::vector<bool> before = stories.storyInfoList[kGrandchild].isView;
    ASSERT_TRUE(game.Tap(entries[4]["path"].get<std::string>() + "/BUTTON_story"));
    game.Wait(0.5);
    EXPECT_EQ(game.Value("/storyPlayer/open"), true);
    EXPECT_EQ(game.Value("/storyPlayer/chara"), kGrandchild);
    // Event(row) leads from the entry's table row to the STORY_ID that the player reports.
    EXPECT_EQ(game.Value("/storyPlayer/storyId"), stories.Event(row).STORY_ID);
    EXPECT_EQ(stories.storyInfoList[kGrandchild].isView, before);
}

TEST_F(CharacterScreen, TheConversationOfAnOutingReadsAgainFromTheDetailOnceSeen) {
    OdekakeManager& outings = OdekakeManager::instance();
    // He leaves by the departure checks of the running game (the time away
    // would also bring him back).
    for (int tries = 0; tries < 30 && !outings.isOut(); ++tries) game.Wait(60);
    // The loop allows thirty waits of 60 and ends early once he is out, so a departure that never
    // comes fails here and does not hang the test.
    ASSERT_TRUE(outings.isOut());
    // The planned rows can hold -1 where there is no conversation. The loop keeps the last real
    // row, and -1 remains if there was none.
    int row = -1;
    for (int r : outings.StoryRows()) {
        if (r != -1) row = r;
    }
    ASSERT_NE(row, -1) << "the outing planned no conversation";
    StoryManager& stories = StoryManager::instance();
    // The row and its speaker are noted before the return, because the detail opened later is
    // checked against them.
    const int chara = stories.SpeakerOf(row);
    game.Away(3600);
    ASSERT_FALSE(outings.isOut());
    // His results, played through, mark their conversations seen.
    const OdekakeResultManager& results = OdekakeResultManager::instance();
    // Each round taps the result window or, when there was nothing to tap, steps one frame. It
    // ends once the conversation is seen and the results are over, and the limit of 3000 rounds
    // leaves a stall to the two assertions below.
    for (int frames = 0; frames < 3000 && !(stories.IsGet(row) && results.isResultEnd); ++frames) {
        if (!game.TapResultWindow()) game.Frames(1);
    }
    ASSERT_TRUE(stories.IsGet(row));
    ASSERT_TRUE(results.isResultEnd);

    OpenList();
    TapEntry(chara);
    EXPECT_EQ(game.Value("/characterScreen/detail/chara"), chara);
    const auto entries = game.Value("/characterScreen/detail/stories");
    std::string path;
    for (const auto& entry : entries) {
        // The entry is found by its table row and not by its place in the list. If none matches,
        // path stays empty and the assertion after the loop stops the test.
        if (entry["row"] == row) {
            EXPECT_EQ(entry["seen"], true);
            path = entry["path"];
        }
    }
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(game.Tap(path + "/BUTTON_story"));
    game.Wait(0.5);
    EXPECT_EQ(game.Value("/storyPlayer/open"), true);
    EXPECT_EQ(game.Value("/storyPlayer/chara"), chara);
    EXPECT_EQ(game.Value("/storyPlayer/storyId"), stories.Event(row).STORY_ID);
    // The close button of the story screen brings the detail back.
    game.Back();
    game.Wait(0.3);
    EXPECT_EQ(game.Value("/storyPlayer/open"), false);
    EXPECT_EQ(game.Value("/characterScreen/detail/open"), true);
}

TEST_F(CharacterScreen, TheEndingButtonsOpenWithTheLoopsAndTheTwoKeys) {
    std::vector<int> played;
    // With this plugged in, an ending button leaves its kind in played: 1 for the normal ending
    // and 0 for the good one.
    ViewObserver_CharacterPopup::replayEnding.Plug([&played](int kind) { played.push_back(kind); });
    const char* good = "Canvas-CharacterPopup/DocumentRoot/goodEnd";
    const char* normal = "Canvas-CharacterPopup/DocumentRoot/normalEnd";
    // The normal ending follows the loop alone, while the good one needs the loop and both keys.
    // Loop 1 without keys opens the normal one, loop 0 with keys opens neither, and loop 1 with
    // keys opens both.
    struct Case {
        int loop;
        bool keys;
        bool normalWorks;
        bool goodWorks;
    };
    // The keys, once given, stay for the cases after.
    for (const Case& c :
         {Case{1, false, true, false}, Case{0, true, false, false}, Case{1, true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.loop) + (c.keys ? " with keys" : ""));
        DayManager::instance().loopCount = c.loop;
        if (c.keys) {
            // Collection numbers 29 and 30 are the two keys. They are not taken back, which is why
            // the case without keys has to be the first.
            CollectionManager::instance().AddCollection(29);
            CollectionManager::instance().AddCollection(30);
        }
        // After the first round the list is still open behind the closed detail, and another tap
        // on the icon would close it.
        if (!game.Value("/characterScreen/open").get<bool>()) OpenList();
        TapEntry(kGrandchild);
        EXPECT_EQ(game.Value("/characterScreen/detail/goodEnd/shown"), true);
        EXPECT_EQ(game.Value("/characterScreen/detail/normalEnd/shown"), true);
        EXPECT_EQ(game.Value("/characterScreen/detail/normalEnd/interactable"), c.normalWorks);
        EXPECT_EQ(game.Value("/characterScreen/detail/goodEnd/interactable"), c.goodWorks);
        played.clear();
        // Both buttons are tapped in each case, even when they are not interactable. The tap
        // itself still succeeds then, so only played tells whether it had an effect.
        ASSERT_TRUE(game.Tap(normal));
        ASSERT_TRUE(game.Tap(good));
        // The order follows the taps, normal before good, so the case in which both work expects 1
        // and then 0.
        std::vector<int> expected;
        if (c.normalWorks) expected.push_back(1);
        if (c.goodWorks) expected.push_back(0);
        EXPECT_EQ(played, expected);
        game.Back();
        game.Wait(0.3);
    }
    // Only row 0 carries them.
    TapEntry(2);
    // For other rows the buttons are hidden altogether, not merely made inert as in the cases
    // above.
    EXPECT_EQ(game.Value("/characterScreen/detail/goodEnd/shown"), false);
    EXPECT_EQ(game.Value("/characterScreen/detail/normalEnd/shown"), false);

    // Another icon of the bar closes the list, and the detail with it.
    ASSERT_TRUE(game.Tap("Canvas-Footer/Icon_map"));
    EXPECT_EQ(game.Value("/characterScreen/open"), false);
    EXPECT_EQ(game.Value("/characterScreen/detail/open"), false);
    EXPECT_EQ(game.Value("/mapScreen/open"), true);
    // The list and the detail have both given back their counts, which leaves the map as the one
    // open window.
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 1);
}

}  // namespace
