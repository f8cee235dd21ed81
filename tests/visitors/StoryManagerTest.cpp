// The conversation records and choosers over small sheets and event rows:
// which conversation a place offers, which ones a night offers in each pass
// through the summer, what a chosen one grants, and what the save keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShopScene.h"
#include "core/DayManager.h"
#include "core/SaveManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

using Param = Entity_StoryEventParam::Param;

// Real places of the game, so that place rows resolve.
const std::string kBeach = "錦浜サンビーチ";
const std::string kHarbour = "港の防波堤";
const std::string kCamp = "狸山キャンプ場";
const std::string kPier = "連絡船乗り場";

// Each test fills sheets and events with Sheet() and Row(), then calls OpenStories(), which copies
// them into the manager. Changes to characters, constants, tables or link must come before that
// call. Afterwards the test marks rows as seen and asks what is offered.
class StoryManagerTest : public ShopScene {
  protected:
    StoryManagerTest() {
        day = engine::GameObject::Create("DayManager")->AddComponent<DayManager>();
        stories = engine::GameObject::Create("StoryManager")->AddComponent<StoryManager>();
        // Row 8 is the friend the shop's items name; rows 6 and 7 the others.
        characters.list[6].NAME = "カッちゃん";
        characters.list[7].NAME = "ドン";
        characters.list[8].NAME = "さやか";
        characters.list[11].NAME = "やまわろ";
        characters.list[12].NAME = "海のお姉さん";
        // Sheets are indexed by character row, so 15 of them cover rows 0 to 14; the two mob rows
        // have none.
        sheets.sheets.resize(15);
        // Takes lines of every log type, whereas the scene's own errors list holds only errors;
        // Said() needs this for ordinary messages.
        listener = engine::Debug::AddListener(
            [this](engine::LogType, const std::string& line) { logLines.push_back(line); });
    }
    ~StoryManagerTest() override {
        engine::Debug::RemoveListener(listener);
        // The link is static and outlives the test, while its functions capture locals of the test
        // body. Putting the earlier link back keeps the next test from calling them.
        StoryManager::SetOutingLink(std::move(registered));
    }

    bool Said(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    // One line per id; equal neighbours make one conversation.
    void Sheet(int c, const std::vector<int>& ids) {
        // Replaces whatever the sheet held. The speaker's name is copied now, so a character must
        // be renamed before its sheet is filled.
        auto& lines = sheets.sheets[c].list;
        lines.clear();
        for (int id : ids) lines.push_back({id, "普通", characters.list[c].NAME, "…"});
    }

    // An event row of character c's conversation s at a place, open every day.
    Param& Row(int c, int s, const std::string& place) {
        // Rows are numbered by the order of these calls, and that index is what Seen() takes and
        // SearchStoryEvent() returns. Finish with the returned reference before the next call,
        // which may move the rows as the list grows.
        Param p;
        p.CHARA = characters.list[c].NAME;
        p.STORY_ID = s;
        p.PLACE = place;
        p.DAY_START = 1;
        p.DAY_END = 31;
        // In the condition and reward fields -1 stands for none, so an unshaped row asks only for
        // its place and days.
        p.NEED_STORY_EVENT_ID = {-1, -1};
        p.NEED_OMOIDE_EVENT_ID_NOON = -1;
        p.NEED_OMOIDE_EVENT_ID_NIGHT = -1;
        p.ITEM = -1;
        p.COLLECTION = -1;
        p.AFTER_OMOIDE_EVENT_ID = -1;
        p.IS_MAIN = true;
        events.list.push_back(p);
        return events.list.back();
    }

    void OpenStories() {
        // The roster and constants are loaded first, so the stories load against the current
        // characters.
        Open();
        stories->SetTables(std::make_shared<Entity_StoryData>(sheets),
                           std::make_shared<Entity_StoryEventParam>(events),
                           std::make_shared<Entity_StoryTitleTable>());
        StoryManager::OutingLink before = StoryManager::SetOutingLink(link);
        // Only the first call gets the link from before the test. A second call gets back this
        // test's own link, which must not replace the saved one.
        if (!linked) registered = std::move(before);
        linked = true;
        stories->Load();
    }

    // Takes the index of an event row, not a conversation id: Seen(0) marks the first row added.
    void Seen(int row) { stories->OnIsGet(row); }

    DayManager* day = nullptr;
    StoryManager* stories = nullptr;
    Entity_StoryData sheets;
    Entity_StoryEventParam events;
    StoryManager::OutingLink link;
    StoryManager::OutingLink registered;
    bool linked = false;
    std::vector<std::string> logLines;
    int listener = 0;
};

// ---- sheets -----------------------------------------------------------------------

TEST_F(StoryManagerTest, ConversationsAreTheRunsOfOneIdInASheet) {
    // Six lines form three runs, 1 1 | 5 5 5 | 2. The count is therefore 3 and the last index 2,
    // whatever the ids are.
    Sheet(8, {1, 1, 5, 5, 5, 2});
    OpenStories();
    EXPECT_EQ(stories->GetStoryMax(8), 3);
    EXPECT_EQ(stories->GetStoryMaxID(8), 2);
    struct Case {
        int storyId, index;
    };
    // The index is the position of the run in the sheet: id 5 is at 1 and id 2 at 2, although 5 is
    // larger. An id that is absent gives -1.
    for (const Case c : {Case{1, 0}, Case{5, 1}, Case{2, 2}, Case{7, -1}}) {
        EXPECT_EQ(stories->GetStoryIndexFromID(8, c.storyId), c.index) << c.storyId;
    }
    // Run 0 and runs past the last give the first run's id.
    struct Run {
        int k, storyId;
    };
    for (const Run r : {Run{0, 1}, Run{1, 5}, Run{2, 2}, Run{3, 1}, Run{-1, 1}}) {
        EXPECT_EQ(stories->GetStoryEventID(8, r.k), r.storyId) << r.k;
    }
    // One flag per run, not per line: three flags for six lines.
    EXPECT_EQ(stories->storyInfoList[8].isGet.size(), 3u);
    // A sheet without lines has no conversations, and nothing to count.
    EXPECT_EQ(stories->GetStoryMax(9), 0);
    EXPECT_EQ(stories->GetStoryMaxID(9), -1);
    EXPECT_EQ(stories->GetStoryProgress(9), 0.0f);
}

// ---- the daytime rule -------------------------------------------------------------

TEST_F(StoryManagerTest, ADaytimeConversationNeedsEveryConditionOfItsRow) {
    Sheet(8, {1, 2, 3});
    Row(8, 1, kHarbour);  // row 0, needed by the case rows
    Row(8, 2, kHarbour);  // row 1
    struct Case {
        const char* what;
        std::function<void(Param&)> shape;
        bool mapMenu;
        bool available;
    };
    // The two day cases close on both sides of the current day, 1: a start of 2 is too late and an
    // end of 0 too early. The two seen-talk cases use different slots of the condition, so both
    // slots are tested.
    const std::vector<Case> cases = {
        {"plain", [](Param&) {}, false, true},
        {"another place", [](Param& p) { p.PLACE = kHarbour; }, false, false},
        {"a night row", [](Param& p) { p.IS_NIGHT = true; }, false, false},
        {"before its days", [](Param& p) { p.DAY_START = 2; }, false, false},
        {"after its days", [](Param& p) { p.DAY_END = 0; }, false, false},
        {"needs an unseen talk",
         [](Param& p) {
             p.NEED_STORY_EVENT_ID = {-1, 1};
         },
         false, false},
        {"needs a seen talk",
         [](Param& p) {
             p.NEED_STORY_EVENT_ID = {0, -1};
         },
         false, true},
        {"needs photos", [](Param& p) { p.NEED_PHOTO_POINT = 1; }, false, false},
        {"needs an outing event", [](Param& p) { p.NEED_OMOIDE_EVENT_ID_NOON = 4; }, false, false},
        {"had the outing event", [](Param& p) { p.NEED_OMOIDE_EVENT_ID_NOON = 3; }, false, true},
        {"side story on the map", [](Param& p) { p.IS_MAIN = false; }, true, false},
        {"main story on the map", [](Param&) {}, true, true},
    };
    // Only event 3 counts as done, so the case that needs 4 fails and the one that needs 3 passes.
    link.isOdekakeEventDone = [](int id) { return id == 3; };
    for (const Case& c : cases) {
        // Drops the previous case's row, so the row under test is index 2 each time and rows 0 and
        // 1 stay as conditions.
        events.list.resize(2);
        c.shape(Row(8, 3, kBeach));
        OpenStories();
        // Row 0 becomes the seen talk while row 1 stays unseen, which is what the two talk cases
        // rely on.
        Seen(0);
        EXPECT_EQ(stories->HasStory(kBeach, 8, c.mapMenu), c.available) << c.what;
    }
    // The last case left row 2 available, so being seen is the only thing that now closes it.
    Seen(2);
    EXPECT_FALSE(stories->HasStory(kBeach, 8, false)) << "seen";
}

// ---- the outing chooser -----------------------------------------------------------

TEST_F(StoryManagerTest, TwoEligibleRowsAtAPlaceAreDrawnAlike) {
    Sheet(8, {1, 2, 3});
    Sheet(6, {1});
    Row(8, 1, kBeach);
    Row(8, 2, kBeach);
    Row(8, 3, kHarbour);
    Row(6, 1, kHarbour);
    OpenStories();
    std::map<int, int> drawn;
    engine::Random::InitState(7);
    constexpr int kDraws = 2000;
    // Counts how often each row is returned. With 2000 even draws about 1000 fall on each row with
    // a spread of roughly 22, so the margin of 100 below is wide.
    for (int i = 0; i < kDraws; ++i) ++drawn[stories->SearchStoryEvent(kBeach)];
    // Must stop the test on failure: it also shows that neither -1 nor a harbour row was drawn,
    // before operator[] below could add a missing key.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0], kDraws / 2, kDraws / 20);
    EXPECT_NEAR(drawn[1], kDraws / 2, kDraws / 20);
    // The search alone sets today's mark; no row has been marked as seen here.
    EXPECT_TRUE(stories->isTodayCharaStoryEvent[8]);

    // A row already in this outing's list is not chosen for a later place.
    std::vector<int> stocked = {0};
    // The function refers to the local list, so the assignment further down changes what the
    // chooser sees without setting a new link.
    StoryManager::SetOutingLink({.stockedStories = [&stocked] { return stocked; }});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(stories->SearchStoryEvent(kBeach), 1);
    stocked = {0, 1};
    // With both beach rows stocked nothing is left to draw, and the result is -1.
    EXPECT_EQ(stories->SearchStoryEvent(kBeach), -1);
    // Asks by name and conversation id: stocked rows 0 and 1 are her conversations 1 and 2, while
    // 3 belongs to row 2.
    EXPECT_TRUE(stories->AlreadyStockStory("さやか", 2));
    EXPECT_FALSE(stories->AlreadyStockStory("さやか", 3));
}

TEST_F(StoryManagerTest, AnItemsPreferredRowWinsOverEveryDraw) {
    Sheet(8, {1, 2});
    Sheet(6, {1, 2, 3, 4});
    Row(6, 1, kBeach);
    Row(6, 2, kBeach);
    Row(6, 3, kBeach);
    Row(8, 2, kBeach);  // row 3: さやか's, the one the item steers to
    Row(8, 1, kHarbour);
    OpenStories();
    roster->GetStoryCharacterPlace("さやか");
    ASSERT_EQ(std::vector<int>(roster->priorityInfoList.begin(), roster->priorityInfoList.end()),
              (std::vector<int>{3, 4}));
    // Four rows are eligible at the beach, so a plain draw would give row 3 about one time in
    // four. Getting it under forty seeds means the preference decides.
    for (unsigned seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_EQ(stories->SearchStoryEvent(kBeach), 3) << seed;
    }
    EXPECT_TRUE(Said("アイテムから会話イベントを発生させました。 : 3"));
    // Another place has no preferred row: the draw decides there.
    roster->priorityInfoList.clear();
    // Row 4 is the only harbour row, so the result does not depend on the seed.
    EXPECT_EQ(stories->SearchStoryEvent(kHarbour), 4);
}

TEST_F(StoryManagerTest, FriendsItemTriesEachFriendInTurn) {
    Sheet(6, {1});
    Sheet(7, {1});
    Sheet(8, {1});
    Row(7, 1, kBeach);
    Row(8, 1, kBeach);
    Row(6, 1, kHarbour);
    // The lock must be set before OpenStories(). It is why row 0, the only one of character 7, is
    // missing from the list below.
    characters.list[7].IS_LOCK = true;  // ドン is not met yet
    OpenStories();
    roster->GetStoryCharacterPlace("友達");
    EXPECT_EQ(std::vector<int>(roster->priorityInfoList.begin(), roster->priorityInfoList.end()),
              (std::vector<int>{1, 2}));
    // A name that matches no one also clears the rows left by the call before.
    roster->GetStoryCharacterPlace("ほかのもの");
    EXPECT_TRUE(roster->priorityInfoList.empty());
}

TEST_F(StoryManagerTest, StrangersItemPassesOverTheFirstLeastKnown) {
    // Every unlocked named row has one conversation at the beach; seeing
    // rows 1 to 5 leaves 6 and up as the least known.
    for (int c = 1; c <= 14; ++c) {
        Sheet(c, {1});
        // Character c gets event row c - 1, so below row 5 means character 6 and row 7 means
        // character 8.
        Row(c, 1, kBeach);
    }
    for (int c = 9; c <= 14; ++c) characters.list[c].IS_LOCK = true;
    OpenStories();
    // Seven of the eight unlocked characters have had their only conversation, which leaves
    // character 8 alone with the least seen.
    for (int c = 1; c <= 8; ++c) {
        if (c != 8) Seen(c - 1);
    }
    // Only さやか (8) is least known: the first of one is passed over.
    EXPECT_FALSE(roster->AddNonMeetCharacterEvent(7));
    // With カッちゃん (6) unseen too, only the second, さやか, is tried.
    stories->storyInfoList[6] = {{false}, {false}, {false}};
    // The argument is an event row: character 6 is now the first of two equals and is passed over,
    // so its row 5 is refused while row 7 is accepted.
    EXPECT_FALSE(roster->AddNonMeetCharacterEvent(5));
    EXPECT_TRUE(roster->AddNonMeetCharacterEvent(7));
    EXPECT_EQ(std::vector<int>(roster->priorityInfoList.begin(), roster->priorityInfoList.end()),
              (std::vector<int>{7}));
}

TEST_F(StoryManagerTest, TheTwoStrangersAreOfferedAtTheirOwnPlaces) {
    Sheet(11, {1});
    Sheet(12, {1});
    characters.list[11].IS_LOCK = true;
    characters.list[12].IS_LOCK = true;
    Sheet(6, {1, 2, 3, 4, 5});
    // Makes row 27 exist, the one whose being seen brings out the strangers. The remainder repeats
    // the five conversations, so row 27 is number 1 + 27 % 5 = 3.
    for (int i = 0; i < 28; ++i) Row(6, 1 + i % 5, kHarbour);
    OpenStories();
    auto offered = [this](const std::string& place, bool mapMenu) {
        roster->GetPlaceCharacter(place, mapMenu, true);
        return std::vector<int>(roster->characterIdList.begin(), roster->characterIdList.end());
    };
    // Row 27 is still unseen, so the camp offers no one yet.
    EXPECT_TRUE(offered(kCamp, false).empty());
    Seen(27);
    // Both strangers are still locked, yet each is offered at a place of its own; asking from the
    // map menu leaves them out.
    EXPECT_EQ(offered(kCamp, false), std::vector<int>{11});
    EXPECT_EQ(offered(kPier, false), std::vector<int>{12});
    EXPECT_TRUE(offered(kPier, true).empty());
}

TEST_F(StoryManagerTest, ADaytimeChoiceGrantsItsUnlocksAndTheLastTalksFriendPoint) {
    Sheet(8, {1, 2});
    // The second name matches no character and is dropped, which leaves only row 7 in the queue.
    Row(8, 1, kBeach).ADD_CHARA = {"ドン", "だれでもない"};
    Row(8, 2, kBeach).ADD_PLACE = {kHarbour, "どこでもない"};
    std::vector<int> opened;
    link.addPlaceList = [&opened](int id) { opened.push_back(id); };
    OpenStories();
    EXPECT_EQ(stories->GetStoryParamFromID(0), 0);
    EXPECT_EQ(std::vector<int>(roster->addCharacterList.begin(), roster->addCharacterList.end()),
              std::vector<int>{7});
    // Conversation 1 is not the last of the two, so it earns no friend point; conversation 2 does.
    EXPECT_EQ(roster->charaInfoList[8].addFriendPoint, 0);
    EXPECT_EQ(stories->GetStoryParamFromID(1), 1);
    EXPECT_EQ(roster->charaInfoList[8].addFriendPoint, 1);
    // The unknown place is skipped as well, so the link is called just once.
    EXPECT_EQ(opened, std::vector<int>{9});  // the harbour's place row
    // Choosing does not yet mark the conversation seen.
    EXPECT_FALSE(stories->IsGet(1));
}

// ---- nights -----------------------------------------------------------------------

TEST_F(StoryManagerTest, NightRowsComeBackOncePerLoopOnlyWhenSecond) {
    Sheet(4, {1, 2});
    Row(4, 1, kBeach).IS_NIGHT = true;  // row 0: once per save
    Param& second = Row(4, 2, kBeach);  // row 1: again in each later loop
    second.IS_NIGHT = true;
    second.IS_SECOND = true;
    OpenStories();
    auto night = [this] { return stories->SearchStoryEvent_night(); };
    struct Step {
        int loop;
        std::vector<int> offered;
    };
    // Each night's rows are seen by the next day.
    const std::vector<Step> steps = {
        {0, {0, 1}}, {0, {}}, {1, {1}}, {1, {}}, {2, {1}}, {2, {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Runs only when the loop number changes, before the night is asked. It clears the marks
        // of the loop but keeps the lasting ones, otherwise row 0 would return too.
        if (i > 0 && steps[i].loop != steps[i - 1].loop) stories->ResetIsGetLoop();
        day->loopCount = steps[i].loop;
        const std::vector<int> rows = night();
        EXPECT_EQ(rows, steps[i].offered) << "night " << i;
        // On every second night the list is empty, and marking it must do nothing.
        stories->OnIsGet(rows);
    }
}

TEST_F(StoryManagerTest, NightRowsAreSortedAndTheLastTalkCountsInEveryLoop) {
    Sheet(4, {1, 2});
    Param& early = Row(4, 2, kBeach);  // row 0, the last conversation
    early.IS_NIGHT = true;
    early.IS_SECOND = true;
    early.ORDER = 5;
    early.ADD_CHARA = {"ドン"};
    Param& late = Row(4, 1, kBeach);  // row 1
    late.IS_NIGHT = true;
    late.ORDER = 1;
    Row(4, 1, kBeach).CHARA = "夜";  // a row without a speaker never qualifies
    events.list.back().IS_NIGHT = true;
    OpenStories();
    // Sorted by ORDER and not by row number: row 1 has order 1 and row 0 has order 5.
    EXPECT_EQ(stories->SearchStoryEvent_night(), (std::vector<int>{1, 0}));
    // Neither -1 nor row 2, whose speaker is unknown, may upset the marking of the others.
    stories->OnIsGet(std::vector<int>{1, 0, -1, 2});
    // Empties the queue filled in the first loop, so the last check sees only what the second loop
    // adds.
    roster->InitAddCharacterList();
    day->loopCount = 1;
    stories->ResetIsGetLoop();
    EXPECT_EQ(stories->SearchStoryEvent_night(), std::vector<int>{0});
    // Row 0 is the last conversation and earns one point in each of the two loops. The second
    // night is only searched, not marked seen.
    EXPECT_EQ(roster->charaInfoList[4].addFriendPoint, 2);
    // Seen before: its unlocks are not queued again.
    EXPECT_TRUE(roster->addCharacterList.empty());
}

TEST_F(StoryManagerTest, TutorialRowsAreMarkedSeenAsTheyAreTaken) {
    Sheet(0, {1, 2});
    Param& first = Row(0, 1, kBeach);
    // The day -100 is what the tutorial search picks up here; the other row keeps days 1 to 31 and
    // is left alone.
    first.DAY_START = first.DAY_END = -100;
    Row(0, 2, kBeach);
    OpenStories();
    EXPECT_EQ(stories->SearchStoryEvent_tutorial(), std::vector<int>{0});
    // The search itself marks the row, as the test never calls OnIsGet().
    EXPECT_TRUE(stories->IsGet(0));
    EXPECT_FALSE(stories->IsGet(1));
}

// ---- seen flags, repair, save -----------------------------------------------------

TEST_F(StoryManagerTest, SeenInALaterLoopAlsoMarksTheLoop) {
    Sheet(8, {1, 2});
    Row(8, 1, kBeach);
    Row(8, 2, kBeach);
    OpenStories();
    Seen(0);
    // In loop 0 only the lasting flag is set; the flag of the loop is set from loop 1 on.
    EXPECT_FALSE(stories->storyInfoList[8].isGetLoop[0]);
    day->loopCount = 1;
    Seen(1);
    EXPECT_TRUE(stories->storyInfoList[8].isGetLoop[1]);
    EXPECT_TRUE(stories->IsGet("さやか", 2));
    // An id missing from the sheet and a name missing from the table both give false instead of
    // failing.
    EXPECT_FALSE(stories->IsGet("さやか", 9));
    EXPECT_FALSE(stories->IsGet("だれでもない", 1));
    EXPECT_FLOAT_EQ(stories->GetStoryProgress(8), 1.0f);
    // Event ids that name no row count as unseen.
    EXPECT_FALSE(stories->IsGet(99, -1));
    // Two slots of -1 ask for nothing, so the condition holds, whereas 99 above names a row that
    // does not exist.
    EXPECT_TRUE(stories->IsGet(-1, -1));
}

TEST_F(StoryManagerTest, TheDayChangeRepairsWhatSeenConversationsOpen) {
    Sheet(8, {1, 2});
    Param& p = Row(8, 1, kBeach);
    p.ADD_CHARA = {"ドン", "C9"};
    p.ADD_PLACE = {kHarbour};
    Row(8, 2, kBeach).ADD_CHARA = {"C10"};  // never seen: no repair
    characters.list[7].IS_LOCK = true;
    characters.list[9].IS_LOCK = true;
    characters.list[10].IS_LOCK = true;
    std::vector<int> opened;
    link.addPlaceList = [&opened](int id) { opened.push_back(id); };
    // Every place reports as closed, so the repair finds the harbour still to be opened.
    link.isVisitable = [](int) { return false; };
    OpenStories();
    Seen(0);
    roster->charaInfoList[7].isGet = true;  // ドン was met; C9 never was
    stories->isTodayCharaStoryEvent[8] = true;
    stories->OnDayChange();
    // Characters 7, 9 and 10 are all locked, but only 7 is both named in a seen row and already
    // met.
    EXPECT_EQ(std::vector<int>(roster->addCharacterList.begin(), roster->addCharacterList.end()),
              std::vector<int>{7});
    EXPECT_EQ(opened, std::vector<int>{9});
    EXPECT_FALSE(stories->isTodayCharaStoryEvent[8]);
    // A day set directly clears today's marks too.
    stories->isTodayCharaStoryEvent[8] = true;
    day->SetDay(5);
    EXPECT_FALSE(stories->isTodayCharaStoryEvent[8]);
}

TEST_F(StoryManagerTest, PhotosOpenConversationsAndTheRepairGivesMissingRewardsOnce) {
    auto* album =
        engine::GameObject::Create("CollectionManager")->AddComponent<CollectionManager>();
    ItemManager* items = &ItemManager::instance();  // the shop scene's
    auto entries = std::make_shared<Entity_CollectionParam>();
    entries->list = {
        {"IKIMONO", "NORMAL", 1, ""}, {"TAKARA", "PHOTO", 1, ""}, {"TAKARA", "", 1, ""}};
    album->SetTable(entries);
    auto tools = std::make_shared<Entity_ItemParam>();
    tools->list.resize(2);
    for (auto& t : tools->list) {
        t.TYPE = "TOOL";
        t.USENUM = 1;
        t.CATEGORY = "SEA";
    }
    items->SetTable(tools);
    items->SetPlaceTable(std::make_shared<Entity_PlaceParam>());
    // Has to come before OpenStories(), whose call to Open() copies the constants.
    SetConstant("itemMax", 99);
    Sheet(8, {1, 2});
    Row(8, 1, kBeach).NEED_PHOTO_POINT = 1;
    Param& rewarded = Row(8, 2, kHarbour);
    rewarded.COLLECTION = 2;
    rewarded.ITEM = 1;
    OpenStories();
    album->Load();
    items->Load();
    EXPECT_FALSE(stories->HasStory(kBeach, 8, false));
    // Entry 0 is not of the PHOTO kind and adds no photo point; entry 1 is, and meets the one
    // point that row 0 needs.
    album->AddCollection(0);
    EXPECT_FALSE(stories->HasStory(kBeach, 8, false));
    album->AddCollection(1);
    EXPECT_TRUE(stories->HasStory(kBeach, 8, false));

    Seen(1);
    ASSERT_TRUE(stories->IsGet(1));
    // Row 1 is seen while its collection entry 2 and item 1 are still missing, so the repair
    // supplies both.
    stories->FixStory();
    EXPECT_EQ(album->collectionCount[2], 1);
    EXPECT_EQ(items->GetItemNumberFromID(1), 1);
    stories->FixStory();
    // The second repair finds the item present and adds none, so running it repeatedly does not
    // pile up rewards.
    EXPECT_EQ(items->GetItemNumberFromID(1), 1);
    EXPECT_FALSE(items->IsGetItem(0));
}

TEST_F(StoryManagerTest, TheFlagsSurviveASaveAndADamagedOneIsRebuilt) {
    Sheet(8, {1, 2, 3});
    Sheet(6, {1});
    for (int s = 1; s <= 3; ++s) Row(8, s, kBeach);
    OpenStories();
    EXPECT_TRUE(stories->isFirstStart());
    // Seen() sets the loop flag only after loop 0, so without this the saved isGetLoop would hold
    // nothing to compare.
    day->loopCount = 1;
    Seen(1);
    stories->isTodayCharaStoryEvent[8] = true;
    stories->Save();

    // Loading over the same manager replaces its flags with the stored ones, and the stored save
    // ends the first-start state.
    stories->Load();
    EXPECT_FALSE(stories->isFirstStart());
    EXPECT_EQ(stories->storyInfoList[8].isGet, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(stories->storyInfoList[8].isGetLoop, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(stories->isTodayCharaStoryEvent[8]);

    // isGet and isView go together, so either rebuilds the other.
    store.SetString("storyInfoList_isGet8", "not a stored array");
    stories->Load();
    EXPECT_EQ(stories->storyInfoList[8].isGet, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(errors.empty());

    // Flags stored before the sheet grew: kept, and the new talk is unseen.
    SaveManager::instance().Write("storyInfoList_isGet6", std::vector<bool>{});
    SaveManager::instance().Write("storyInfoList_isView6", std::vector<bool>{});
    stories->Load();
    // The sheet has one conversation but the stored list is empty, so loading fills it up with one
    // false.
    EXPECT_EQ(stories->storyInfoList[6].isGet, std::vector<bool>{false});
    // This form takes the character row and the conversation's index, and sets isView along with
    // isGet.
    stories->OnIsGet(6, 0);
    EXPECT_TRUE(stories->IsView(6, 0));
}

TEST_F(StoryManagerTest, AFirstStartReadsNoOtherConversationKey) {
    Sheet(8, {1});
    // Reading this value would log an error, as in the test before, so the empty error list below
    // shows that it was never read.
    store.SetString("storyInfoList_isGet8", "damaged");
    int firstStarts = 0;
    // The hook must be in place before OpenStories(), because Load() is what runs it.
    stories->onFirstStart = [&firstStarts] { ++firstStarts; };
    OpenStories();
    EXPECT_TRUE(stories->isFirstStart());
    EXPECT_EQ(firstStarts, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(stories->storyInfoList[8].isGet, std::vector<bool>{false});
}

}  // namespace
