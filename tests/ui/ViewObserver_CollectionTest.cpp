// The album on the game's own scene, opened from the icon bar: its tabs, the
// drag threshold and the strip's ends, the detail card and its arrows, the
// clearing of new marks and the celebration of the first complete album.

#include "ui/ViewObserver_Collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/LocalizeManager.h"
#include "core/SaveManager.h"
#include "engine/Audio.h"
#include "engine/AudioRecorder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "items/CollectionManager.h"
#include "support/GameHarness.h"

namespace {

using TAB_TYPE = ViewObserver_Collection::TAB_TYPE;

constexpr const char* kIcon = "Canvas-Footer/Icon_album";
// Ends in a slash, so a child's name is appended straight to it.
constexpr const char* kRoot = "Canvas-Collection/DocumentRoot/";
// Where the strip lies on the canvas.
constexpr float kStripY = -250.0f;

// Each test gets a fixture and harness of its own, launched in SetUp. The tests mix real input
// through the harness with direct calls on the album, and check the result through the state dump,
// the scene objects and the recorded sounds.
class AlbumTest : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test touches a game that did
    // not launch.
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    CollectionManager& collections() { return CollectionManager::instance(); }
    // Throws instead of using ASSERT_TRUE, because the gtest assertions that leave a function only
    // work in one returning void, and this one returns a reference.
    ViewObserver_Collection& album() {
        auto* found = engine::GameObject::FindObjectOfType<ViewObserver_Collection>(true);
        if (!found) throw std::runtime_error("the scene has no album");
        return *found;
    }
    // The icon toggles the album: tapping it while the album is open closes it. Call this only
    // with the album closed. The wait gives the opening time to finish before a test taps inside.
    void Open() {
        game.Tap(kIcon);
        game.Wait(0.3);
    }
    // Entries added this way also start out marked as new, which the test of the new marks relies
    // on.
    void Grant(std::initializer_list<int> ids) {
        for (int id : ids) collections().AddCollection(id);
    }
    // The index is the place in the strip of the current tab, not the entry's id. On the ALL tab
    // the two agree, since it lists every id in ascending order from 0.
    std::string Node(int index, const char* part = "collectionImage") const {
        return std::string(kRoot) + "StripArea/nodeGrpObj/node" + std::to_string(index) + "/" +
               part;
    }
    // Needs every parent to be active as well, so a part inside a closed panel counts as not
    // shown. So does a path that finds nothing.
    bool Shown(const std::string& path) const {
        const engine::GameObject* found = engine::GameObject::Find(path);
        return found && found->activeInHierarchy();
    }
    // Counts from the start of the recording, not from the last call. A test that wants the effect
    // of one tap takes the count before it and expects one more.
    int Effects(const std::string& clip) const {
        auto* audio = dynamic_cast<engine::AudioRecorder*>(&engine::Audio::Current());
        if (!audio) return 0;
        return static_cast<int>(std::count_if(
            audio->entries().begin(), audio->entries().end(), [&clip](const auto& entry) {
                return entry.action == engine::AudioRecorder::Action::Effect && entry.clip == clip;
            }));
    }
    // Works out the expected size of a tab from the table itself, so the tests hold no fixed
    // numbers that a new entry would break.
    int CountOfType(const std::string& type) {
        int n = 0;
        for (int id = 0; id < collections().GetCollectionMax(); ++id) {
            // The || binds tighter than the ?:, so the whole condition picks 1 or 0. "ALL" matches
            // each id without looking at its type.
            n += type == "ALL" || collections().GetType(id) == type ? 1 : 0;
        }
        return n;
    }
    // A horizontal drag across the strip, released where it ends.
    void Drag(float fromX, float toX, float y = kStripY) {
        // The halfway move gives the strip one step before the end point. From 280 to -280 the
        // pointer goes through 0, which is already far beyond the drag threshold of 10.
        game.Press({fromX, y});
        game.Move({fromX + (toX - fromX) / 2.0f, y});
        game.Move({toX, y});
        game.Release({toX, y});
    }

    GameHarness game;
};

TEST_F(AlbumTest, TheIconOpensItAndEachTabListsItsOwnEntriesInTableOrder) {
    Grant({0, 10});
    Open();
    EXPECT_EQ(game.Value("/album/open"), true);
    EXPECT_EQ(game.Value("/album/tab"), "ALL");
    EXPECT_EQ(game.Value("/album/collectionNum"),
              "2/" + std::to_string(collections().GetCollectionMax()));
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 1);

    struct Case {
        const char* tab;
        TAB_TYPE type;
    };
    // The album opens on ALL, so ALL comes last: each tap then really changes the tab, and the
    // loop ends where a node's index equals its id, as the picture checks below need.
    for (const Case& c : {Case{"FOOD", TAB_TYPE::FOOD}, Case{"IKIMONO", TAB_TYPE::IKIMONO},
                          Case{"TAKARA", TAB_TYPE::TAKARA}, Case{"ALL", TAB_TYPE::ALL}}) {
        SCOPED_TRACE(c.tab);
        const int ok = Effects("BUTTON_OK");
        game.Tap(std::string(kRoot) + "Tab_" + c.tab);
        EXPECT_EQ(Effects("BUTTON_OK"), ok + 1);
        EXPECT_EQ(album().nowTabType, c.type);
        const auto entries = game.Value("/album/entries");
        ASSERT_EQ(static_cast<int>(entries.size()), CountOfType(c.tab));
        // Starts below the lowest id so that entry 0 passes. Since each id must be greater than
        // the last, the loop also rules out duplicates.
        int last = -1;
        for (const auto& id : entries) {
            EXPECT_GT(id.get<int>(), last);
            last = id.get<int>();
            // ALL is a tab and not a type in the table, so there is no type to compare with.
            if (c.type != TAB_TYPE::ALL) {
                EXPECT_EQ(collections().GetType(last), c.tab);
            }
        }
        EXPECT_EQ(game.Value("/album/stripX"), 0.0);
    }
    // Obtained entries show their picture, missing ones the question mark.
    EXPECT_EQ(engine::GameObject::Find(Node(0))->GetComponent<engine::Image>()->sprite(),
              collections().GetSprite(0));
    EXPECT_EQ(engine::GameObject::Find(Node(1))->GetComponent<engine::Image>()->sprite(),
              "question");

    // The back key closes it like its icon; it opens again on the tab it had.
    game.Tap(std::string(kRoot) + "Tab_TAKARA");
    game.Back();
    EXPECT_EQ(game.Value("/album/open"), false);
    EXPECT_EQ(game.Value("/menus/menuOpenCount"), 0);
    // Closing does not reset the tab, so this second opening must come back to TAKARA and not to
    // ALL.
    Open();
    EXPECT_EQ(game.Value("/album/tab"), "TAKARA");
    game.Tap(std::string(kRoot) + "BUTTON_close");
    EXPECT_EQ(game.Value("/album/open"), false);
}

TEST_F(AlbumTest, AShortMoveIsATapAndALongerOneDragsTheStripWithoutOpeningTheCard) {
    Grant({0, 1});
    Open();
    // 10 or less: no drag; the tap on the obtained entry opens its card.
    game.Press({0.0f, kStripY});
    // Exactly on the threshold, which still counts as a tap: a drag needs more than 10.
    game.Move({-10.0f, kStripY});
    EXPECT_EQ(game.Value("/album/isCollectionScroll"), false);
    EXPECT_EQ(game.Value("/album/stripX"), 0.0);
    game.Release({-10.0f, kStripY});
    EXPECT_EQ(game.Value("/album/detailOpen"), true);
    EXPECT_EQ(game.Value("/album/entryShown"), 0);

    // More than 10: the strip follows, the card closes, the release is no tap.
    game.Press({0.0f, kStripY});
    game.Move({-11.0f, kStripY});
    EXPECT_EQ(game.Value("/album/isCollectionScroll"), true);
    EXPECT_EQ(game.Value("/album/detailOpen"), false);
    game.Move({-70.0f, kStripY});
    // Once dragging, the strip follows the full distance from the press: 70 to the left gives -70,
    // not the 60 that lie beyond the threshold.
    EXPECT_NEAR(album().StripX(), -70.0f, 0.01f);
    // Released while still moving.
    game.Release({-90.0f, kStripY});
    EXPECT_EQ(game.Value("/album/isCollectionScroll"), false);
    EXPECT_EQ(game.Value("/album/detailOpen"), false);
    // The fling carries the strip on and dies away.
    const float released = album().StripX();
    game.Wait(3.0);
    EXPECT_LT(album().StripX(), released);
    // The speed is compared with the stop limit and not with zero, as the fling ends once it drops
    // below that limit.
    EXPECT_LT(std::fabs(album().vX), ViewObserver_Collection::kFlingStop);

    // A drag let go over the icon bar still ends there: the next tap counts.
    game.Press({0.0f, kStripY});
    game.Move({-40.0f, kStripY});
    EXPECT_EQ(game.Value("/album/isCollectionScroll"), true);
    game.Release({-40.0f, -420.0f});
    EXPECT_EQ(game.Value("/album/isCollectionScroll"), false);
    game.Wait(3.0);
    // Called directly with id and index, because the fling has moved the nodes and a tap at a
    // fixed point could miss entry 1.
    album().TapCollectionItemButton(1, 1);
    EXPECT_EQ(game.Value("/album/entryShown"), 1);
    // Opening an entry slides the strip to centre it. Without this wait the position read next
    // could still be changing, and the comparison after the drag would fail.
    game.Wait(0.5);

    // A press on the icon bar never moves the strip.
    const float before = album().StripX();
    Drag(0.0f, -200.0f, -400.0f);
    EXPECT_FLOAT_EQ(album().StripX(), before);
}

TEST_F(AlbumTest, TheStripStopsAtItsFirstAndLastEntries) {
    Open();
    // Pulls the strip to the right while it is already at its first entry, so it has to end at 0
    // again.
    Drag(-200.0f, 250.0f);
    game.Wait(2.0);
    EXPECT_FLOAT_EQ(album().StripX(), 0.0f);
    // Each drag covers 560, so twelve make 6720 before any fling is added, meant to run past the
    // last entry however the single drags end.
    for (int i = 0; i < 12; ++i) Drag(280.0f, -280.0f);
    game.Wait(2.0);
    const int n = static_cast<int>(album().nodeInfoList.size());
    // Entry i is centred when the strip lies at -i times the node distance. The last of n entries
    // has index n - 1, so with three entries the end would be at -2 distances.
    EXPECT_FLOAT_EQ(album().StripX(), -ViewObserver_Collection::nodeObjRange * (n - 1));
    EXPECT_FLOAT_EQ(album().StripX(), album().StripMinX());
}

TEST_F(AlbumTest, TheCardShowsAnObtainedEntryAndAMissingOneOnlyPlaysTheCancelSound) {
    // The gaps matter: 0 and 1 are missing before entry 2, 3 and 4 between the two, and 6 after
    // entry 5, so the arrows have something to skip at each step.
    Grant({2, 5});
    Open();
    game.Tap(std::string(kRoot) + "Tab_FOOD");
    const int cancel = Effects("BUTTON_CANSEL");
    game.Tap(Node(0));
    EXPECT_EQ(Effects("BUTTON_CANSEL"), cancel + 1);
    EXPECT_EQ(game.Value("/album/detailOpen"), false);

    game.Tap(Node(2));
    game.Wait(0.5);
    LocalizeManager& texts = LocalizeManager::instance();
    EXPECT_EQ(game.Value("/album/entryShown"), 2);
    EXPECT_EQ(engine::GameObject::Find(std::string(kRoot) + "DetailPopup/NameText")
                  ->GetComponent<engine::Text>()
                  ->text(),
              texts.GetString("COLLECTION_NAME02"));
    EXPECT_EQ(engine::GameObject::Find(std::string(kRoot) + "DetailPopup/ExplainText")
                  ->GetComponent<engine::Text>()
                  ->text(),
              texts.GetString("COLLECTION_TEXT02"));
    EXPECT_EQ(engine::GameObject::Find(std::string(kRoot) + "DetailPopup/Category/categoryText")
                  ->GetComponent<engine::Text>()
                  ->text(),
              texts.GetString("collection_BUTTON_Food_text_Food"));
    // The open entry is centred and only its flash runs.
    EXPECT_NEAR(album().StripX(), -2 * ViewObserver_Collection::nodeObjRange, 0.5f);
    EXPECT_TRUE(Shown(Node(2, "collectionObjAlphaEffect")));
    EXPECT_FALSE(Shown(Node(5, "collectionObjAlphaEffect")));
    // Nothing obtained before it, entry 5 after it.
    EXPECT_EQ(game.Value("/album/arrows/0"), false);
    EXPECT_EQ(game.Value("/album/arrows/1"), true);

    game.Tap(std::string(kRoot) + "Arrow_next");
    game.Wait(0.5);
    // One step goes from 2 straight to 5, over the missing 3 and 4.
    EXPECT_EQ(game.Value("/album/entryShown"), 5);
    EXPECT_EQ(game.Value("/album/nowOpenNodeInfoIndex"), 5);
    EXPECT_EQ(game.Value("/album/arrows/0"), true);
    EXPECT_EQ(game.Value("/album/arrows/1"), false);
    EXPECT_FALSE(Shown(Node(2, "collectionObjAlphaEffect")));
    // The next arrow has nowhere to go: the card stays.
    album().TapArrow(1);
    EXPECT_EQ(game.Value("/album/entryShown"), 5);
    game.Tap(std::string(kRoot) + "Arrow_prev");
    EXPECT_EQ(game.Value("/album/entryShown"), 2);

    // A missing entry closes the card.
    album().TapCollectionItemButton(album().nodeInfoList[6].id, 6);
    EXPECT_EQ(game.Value("/album/detailOpen"), false);
    EXPECT_EQ(game.Value("/album/arrows/1"), false);
    // A tab change closes it too and puts the strip back at its start.
    game.Tap(Node(2));
    game.Tap(std::string(kRoot) + "Tab_ALL");
    EXPECT_EQ(game.Value("/album/detailOpen"), false);
    EXPECT_EQ(game.Value("/album/stripX"), 0.0);
}

TEST_F(AlbumTest, OpeningNewEntriesClearsTheirMarksThenTheTabsThenTheIcon) {
    // Two foods and one creature: the food mark must outlast the first food opened, while the
    // creature mark is independent of both. The values serve as ids and as node indices, which is
    // valid on the ALL tab only.
    constexpr int kFood1 = 0, kFood2 = 1, kCreature = 10;
    Grant({kFood1, kFood2, kCreature});
    Open();
    // The marks stand in the order food, creature, treasure. No treasure was granted, so the last
    // one stays off throughout.
    EXPECT_EQ(game.Value("/album/newMarkObj"), (engine::StateDump::Json{true, true, false}));
    EXPECT_TRUE(Shown("Canvas-Footer/Icon_album/collectionNew"));
    EXPECT_TRUE(Shown(Node(kFood1, "IMAGE_cmn_new")));

    game.Tap(Node(kFood1));
    EXPECT_FALSE(collections().isNew[kFood1]);
    EXPECT_FALSE(Shown(Node(kFood1, "IMAGE_cmn_new")));
    EXPECT_EQ(game.Value("/album/newMarkObj"), (engine::StateDump::Json{true, true, false}));

    album().TapCollectionItemButton(kFood2, kFood2);
    EXPECT_EQ(game.Value("/album/newMarkObj"), (engine::StateDump::Json{false, true, false}));
    EXPECT_TRUE(Shown("Canvas-Footer/Icon_album/collectionNew"));

    album().TapCollectionItemButton(kCreature, kCreature);
    EXPECT_EQ(game.Value("/album/newMarkObj"), (engine::StateDump::Json{false, false, false}));
    EXPECT_FALSE(Shown("Canvas-Footer/Icon_album/collectionNew"));
    EXPECT_FALSE(collections().hasNew());

    // Cleared marks stay cleared across a save and a new launch.
    ASSERT_TRUE(game.Relaunch());
    EXPECT_FALSE(CollectionManager::instance().hasNew());
    EXPECT_TRUE(CollectionManager::instance().HasCollection(kCreature));
}

TEST_F(AlbumTest, TheFirstCompleteAlbumCelebratesOnceAndLaterOnlyOffersTheReplay) {
    // One missing entry: no celebration, no replay button.
    for (int id = 1; id < collections().GetCollectionMax(); ++id) collections().AddCollection(id);
    Open();
    EXPECT_EQ(Effects("GRATS"), 0);
    EXPECT_EQ(game.Value("/album/completeButton"), false);
    EXPECT_FALSE(SaveManager::instance().HasKey(ViewObserver_Collection::kCompleteKey));
    // Closes the album, so that the next Open opens it again instead of closing it.
    game.Tap(kIcon);

    collections().AddCollection(0);
    Open();
    EXPECT_EQ(Effects("GRATS"), 1);
    EXPECT_EQ(game.Value("/album/completeImage"), true);
    EXPECT_EQ(game.Value("/album/completeButton"), true);
    // Starts as false, so the check passes only if Read finds a stored true.
    bool stored = false;
    SaveManager::instance().Read(ViewObserver_Collection::kCompleteKey, stored);
    EXPECT_TRUE(stored);
    game.Tap(std::string(kRoot) + "CompleteImage");
    EXPECT_EQ(game.Value("/album/completeImage"), false);
    game.Tap(kIcon);

    ASSERT_TRUE(game.Relaunch());
    Open();
    // Still the one sound from before the relaunch: the stored key keeps this opening from
    // celebrating again.
    EXPECT_EQ(Effects("GRATS"), 1);
    EXPECT_EQ(game.Value("/album/completeImage"), false);
    EXPECT_EQ(game.Value("/album/completeButton"), true);
    game.Tap(std::string(kRoot) + "BUTTON_complete");
    // The replay button plays the same sound and shows the same picture as the first celebration,
    // whatever the stored key says.
    EXPECT_EQ(Effects("GRATS"), 2);
    EXPECT_EQ(game.Value("/album/completeImage"), true);
}

}  // namespace
