// What an outing brings home, played through the result windows the way a
// player taps them: the chain of each kind of stop, what the last reward
// tap gives, the crowns and tickets of a stop, the character items handed
// back, a restart in the middle and the night's conversations on the last
// day.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/TableLoader.h"
#include "core/TemplateFontReference.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "items/BagManager.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "support/GameHarness.h"
#include "ui/NightSequence.h"
#include "ui/OdekakeResultManager.h"
#include "ui/SlideWindowManager.h"
#include "ui/ViewObserver_PutBackItem.h"
#include "ui/ViewObserver_Reward.h"
#include "visitors/StoryManager.h"

namespace {

// Rows of the game's tables.
constexpr int kShopEvent = 0;          // 駄菓子屋みせさき, picture 1, no entry
constexpr int kYokanEvent = 2;         // 駄菓子屋みせさき, picture 3, entry 8
constexpr int kPicturelessEvent = 76;  // 錦浜商店街, no picture
constexpr int kGrandmaTalk = 9;        // おばあちゃん 3: item 3
constexpr int kPolicemanTalk = 64;     // 駐在さん 3: item 16
constexpr int kSeaLadyTalk = 72;       // 海のお姉さん 1: a memory after it (event 66)
constexpr int kDonTalk = 44;           // ドン 2: item 14 ×2
constexpr int kSousukeTalk = 0;        // そーすけ's first conversation
// From here on the numbers are ids given to ItemManager and PlaceManager, not event rows.
constexpr int kFriendsItem = 24;       // 友達
constexpr int kStrangerItem = 25;      // あまり会ったこと無い人
constexpr int kSisterItem = 22;        // おねえちゃん
constexpr int kCove = 10;              // 入江の秘密基地, locked at start

// One stop of the plan, filled in this order: {kShopEvent, -1, kGrandmaTalk, 10} is a stop without
// an entry of its own, with a talk that brings entry 10. -1 means there is none.
struct Stop {
    int event;
    int collection = -1;
    int talk = -1;  // conversation event row
    int talkCollection = -1;
};

class OutingResults : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    OdekakeResultManager& results() { return OdekakeResultManager::instance(); }
    OdekakeManager& outing() { return OdekakeManager::instance(); }

    // The plan he comes back with.
    void Plan(const std::vector<Stop>& stops) {
        // The five lists run in parallel: index i in each of them belongs to stop i. Each round of
        // the loop therefore adds one element to each list, and they are cleared first because
        // some tests plan several outings in a row.
        OdekakeManager& o = outing();
        StoryManager& stories = StoryManager::instance();
        o.placeList.clear();
        o.odekakeEventList.clear();
        o.odekakeCollectionId.clear();
        o.storyEventParam.clear();
        o.storyCollectionId.clear();
        for (const Stop& s : stops) {
            // The place follows from the event's row, so a Stop does not name it.
            o.placeList.push_back(
                PlaceManager::instance().GetPlaceID(o.Event(s.event).PLACE, false));
            o.odekakeEventList.push_back(s.event);
            o.odekakeCollectionId.push_back(s.collection);
            o.storyCollectionId.push_back(s.talkCollection);
            if (s.talk == -1) {
                // An empty entry for a stop without a talk keeps the later talks at the index of
                // their own stop.
                o.storyEventParam.emplace_back(std::nullopt);
            } else {
                o.storyEventParam.emplace_back(stories.Event(s.talk));
            }
        }
    }

    // He is back and the player taps: the notice, then the first stop.
    void ComeBack() {
        // The flag only asks for the results; the game picks it up on its next frames, so two are
        // run before checking.
        outing().odekakeResultWait = true;
        game.Frames(2);
        ASSERT_FALSE(results().isResultEnd);
        // Long enough for the notice to pass by itself; afterwards the place card of the first
        // stop shows.
        game.Wait(3.3);
    }

    std::string Window() { return results().ShownWindow(); }

    // One step of the player on whatever result window shows.
    void Advance() {
        const std::string window = Window();
        if (window == "story") {
            // A whole conversation counts as one step. The limit of 300 taps turns a conversation
            // that does not end into a failed test instead of a hang.
            for (int taps = 0; StoryManager::instance().IsRunning() && taps < 300; ++taps) {
                game.Tap("Canvas-story/DocumentRoot/MessageBox");
            }
            game.Tap("Canvas-story/DocumentRoot/BUTTON_close");
        } else if (window == "memory") {
            game.Tap("Canvas-Memory/DocumentRoot/BUTTON_close");
        } else if (window == "itemPopup") {
            game.Tap("Canvas-ItemPopup/DocumentRoot/BUTTON_close");
        } else if (window == "placeCard") {
            game.Tap("Canvas-informationMemory/DocumentRoot/Card");
        } else if (window == "collection") {
            game.Tap("Canvas-SlideCollection/DocumentRoot/Entry");
        } else if (window == "reward") {
            game.Tap("Canvas-Reward/DocumentRoot/Panel");
        } else if (window == "putBack") {
            game.Tap("Canvas-PutBackItem/DocumentRoot/Board");
        }
        // Windows without a branch above, such as the notice, get no tap and only this wait. It
        // also gives the next window time to open, so Window() is up to date for the caller.
        game.Wait(0.6);
    }

    // Taps on until the sequence is over; the windows passed, in order
    // (a window shown for several taps is listed once per stretch).
    std::vector<std::string> PlayThrough(int maxSteps = 60) {
        std::vector<std::string> seen;
        // If the sequence does not end, the loop stops after maxSteps and the list so far fails
        // the caller's comparison.
        for (int step = 0; step < maxSteps && !results().isResultEnd; ++step) {
            const std::string window = Window();
            // Compares with the last name only. The talk with a memory after it therefore lists
            // "memory" twice, because the story lies between, while two memory windows in a row
            // would be listed once.
            if (seen.empty() || seen.back() != window) seen.push_back(window);
            Advance();
        }
        return seen;
    }

    GameHarness game;
};

TEST_F(OutingResults, EachKindOfStopRunsItsOwnChainOfWindows) {
    struct Case {
        const char* name;
        Stop stop;
        std::vector<std::string> windows;
    };
    // An entry opens the collection window whether it belongs to the stop or to its talk. A talk's
    // item gets its popup at the stop with a picture and none at the one without. The reward
    // closes each chain.
    const std::vector<Case> cases = {
        {"picture and entry, no talk",
         {kYokanEvent, 8},
         {"placeCard", "memory", "collection", "reward"}},
        {"no picture, an entry and a talk with an item",
         {kPicturelessEvent, 2, kPolicemanTalk},
         {"placeCard", "story", "collection", "reward"}},
        {"picture, a talk with an item and its entry",
         {kShopEvent, -1, kGrandmaTalk, 10},
         {"placeCard", "memory", "story", "itemPopup", "collection", "reward"}},
        {"picture, a talk with a memory after it",
         {kShopEvent, -1, kSeaLadyTalk},
         {"placeCard", "memory", "story", "memory", "reward"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plays to its end before the next one is planned, so the sequence also has to
        // start again properly within one launch.
        Plan({c.stop});
        ComeBack();
        EXPECT_EQ(PlayThrough(), c.windows);
        EXPECT_TRUE(results().isResultEnd);
        EXPECT_EQ(Window(), "none");
    }
}

TEST_F(OutingResults, TheLastRewardTapGivesItemsOpensPlacesAndMarksTalksSeen) {
    ItemManager& items = ItemManager::instance();
    PlaceManager& places = PlaceManager::instance();
    StoryManager& stories = StoryManager::instance();
    ASSERT_FALSE(places.isVivitable(kCove, false));
    // The picture-less stop's talk shows no item popup; its item still comes.
    Plan({{kYokanEvent, 8}, {kPicturelessEvent, 2, kPolicemanTalk}, {kShopEvent, -1, kDonTalk}});
    // Queues the cove only. It stays locked until the finish, which the checks before and after
    // the last tap show.
    places.AddPlaceList(kCove);
    ComeBack();

    // Up to the last reward nothing of the finish has happened.
    for (int step = 0; step < 60 && !(Window() == "reward" && results().count == 2); ++step) {
        Advance();
    }
    ASSERT_EQ(Window(), "reward");
    EXPECT_EQ(items.GetItemNumberFromID(16), 0);
    EXPECT_EQ(items.GetItemNumberFromID(14), 0);
    EXPECT_FALSE(places.isVivitable(kCove, false));
    EXPECT_FALSE(stories.IsGet(kDonTalk));
    // Unlike items, places and talks, collection entries are already owned while the windows are
    // still running.
    EXPECT_TRUE(CollectionManager::instance().HasCollection(8));
    EXPECT_TRUE(CollectionManager::instance().HasCollection(2));
    // Crowns of the three places: 10, 10 + 30, 10; a ticket each.
    GameManager& gm = GameManager::instance();
    EXPECT_EQ(gm.resultCoin, 60);
    EXPECT_EQ(gm.resultLotteryTicket, 3);

    // This one tap runs the whole finish, so each check below is the counterpart of one made just
    // before it.
    Advance();
    EXPECT_TRUE(results().isResultEnd);
    EXPECT_EQ(items.GetItemNumberFromID(16), 1);
    EXPECT_EQ(items.GetItemNumberFromID(14), 2);
    EXPECT_TRUE(places.isVivitable(kCove, false));
    EXPECT_TRUE(stories.IsGet(kDonTalk));
    EXPECT_TRUE(stories.IsGet(kPolicemanTalk));
    bool banner = false;
    // By now the banner for the cove may still wait in the list or may have been taken out to be
    // shown, so either one is accepted.
    for (const auto& info : SlideWindowManager::instance().addInfoList) {
        banner |= info.type == SlideBanner::PLACE && info.id == kCove;
    }
    EXPECT_TRUE(banner || game.Value("/banners/showing") == true);

    // Given for good: a night cut short by a quit takes none of it back.
    EXPECT_EQ(gm.resultCoin, 0);
    const int coins = gm.nowCoin;
    const int tickets = gm.nowLotteryTicket;
    // Begins a new set of results after the payment was settled; with resultCoin back at 0 the
    // relaunch has nothing of the outing left to take back.
    NightSequence::resultsBegin();
    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(GameManager::instance().nowCoin, coins);
    EXPECT_EQ(GameManager::instance().nowLotteryTicket, tickets);
}

TEST_F(OutingResults, CharacterItemsNobodyUsedComeBackOneNoticeEach) {
    struct Case {
        const char* name;
        std::vector<int> bag;
        int talk;
        std::vector<int> refunded;               // the notices, in order
        std::vector<std::pair<int, int>> owned;  // item, count afterwards
    };
    const std::vector<Case> cases = {
        {"friends item, only ドン talked", {kFriendsItem}, kDonTalk, {}, {{kFriendsItem, 0}}},
        {"stranger item, only そーすけ talked",
         {kStrangerItem},
         kSousukeTalk,
         {kStrangerItem},
         {{kStrangerItem, 1}}},
        {"two of the same, nobody of theirs",
         {kSisterItem, kSisterItem, kFriendsItem},
         kGrandmaTalk,
         {kSisterItem, kFriendsItem},
         {{kSisterItem, 2}, {kFriendsItem, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses up what is owned from earlier cases, so that the expected counts are absolute. The
        // limit of 10 keeps the loop finite should an item not be consumed.
        for (auto [id, n] : c.owned) {
            for (int k = 0; k < 10 && ItemManager::instance().GetItemNumberFromID(id) > 0; ++k) {
                ItemManager::instance().ConsumeItem(id);
            }
        }
        Plan({{kShopEvent, -1, c.talk}});
        // Six default slots clear the bag of the case before; the ids then fill it from the front.
        outing().odekakeBagItemList.assign(6, {});
        for (size_t i = 0; i < c.bag.size(); ++i) outing().odekakeBagItemList[i].id = c.bag[i];
        ComeBack();
        std::vector<int> notices;
        for (int step = 0; step < 60; ++step) {
            // The window is asked before isResultEnd, so a notice that still shows once the
            // results are over is recorded too. PlayThrough would stop there.
            if (Window() == "putBack") {
                const auto* notice =
                    engine::GameObject::FindObjectOfType<ViewObserver_PutBackItem>();
                // Successive notices for one item are listed once. For the two sister items the
                // list therefore shows one id, and the owned count of 2 proves that both came
                // back.
                if (notices.empty() || notices.back() != notice->itemId)
                    notices.push_back(notice->itemId);
            } else if (results().isResultEnd) {
                break;
            }
            Advance();
        }
        EXPECT_EQ(notices, c.refunded);
        EXPECT_EQ(Window(), "none");
        for (auto [id, n] : c.owned)
            EXPECT_EQ(ItemManager::instance().GetItemNumberFromID(id), n) << id;
    }
}

TEST_F(OutingResults, CrownsPayAsCoinsAndTheTotalsStartAtTheFirstStop) {
    // Crowns 2, 0, 1 at 10 and 50 coins; no tickets.
    auto constants =
        std::make_shared<Entity_ConstantParam>(*TableLoader::Get<Entity_ConstantParam>());
    // Works on a copy, so the loaded table keeps its values and only the copy handed to SetTable
    // is changed.
    for (auto& row : constants->list) {
        if (row.name == "clownCoinValue2") row.value = 50;
    }
    ConstantParam::instance().SetTable(constants);
    auto placeTable = std::make_shared<Entity_PlaceParam>(*TableLoader::Get<Entity_PlaceParam>());
    // 2 crowns at 10 and 1 at 50 make 70 coins for a visit.
    placeTable->list[0].CROWN = {2, 0, 1};
    // A negative number counts as no tickets: the window shows ×0 and the player's tickets stay as
    // they were.
    placeTable->list[0].LOTTERY = -1;
    PlaceManager::instance().SetTable(placeTable);

    GameManager& gm = GameManager::instance();
    // Leftovers of earlier results. The first stop must start the totals afresh: 70, not 999 + 70.
    gm.resultCoin = 999;
    gm.resultLotteryTicket = 999;
    const int coinsBefore = gm.nowCoin;
    const int ticketsBefore = gm.nowLotteryTicket;
    Plan({{kShopEvent}, {kShopEvent}});
    ComeBack();
    for (int step = 0; step < 20 && Window() != "reward"; ++step) Advance();
    ASSERT_EQ(Window(), "reward");
    auto* reward = engine::GameObject::FindObjectOfType<ViewObserver_Reward>();
    EXPECT_EQ(reward->coins, 70);
    EXPECT_EQ(reward->tickets, 0);
    // The coins are paid as soon as the reward window shows, before the player taps it.
    EXPECT_EQ(gm.nowCoin, coinsBefore + 70);
    EXPECT_EQ(gm.nowLotteryTicket, ticketsBefore);
    EXPECT_EQ(gm.resultCoin, 70);
    EXPECT_EQ(gm.resultLotteryTicket, 0);
    std::vector<std::string> labels;
    for (const auto& label : reward->clownNumText) labels.push_back(label->text());
    // A kind without crowns keeps its label and is marked in red instead of being hidden.
    EXPECT_EQ(labels, (std::vector<std::string>{"×2", "×0", "×1"}));
    const auto& fonts = TemplateFontReference::instance();
    EXPECT_EQ(reward->clownNumText[0]->color(), fonts.GetFontColor(ColorType::Black));
    EXPECT_EQ(reward->clownNumText[1]->color(), fonts.GetFontColor(ColorType::Red));
    EXPECT_EQ(reward->ticketNumText->text(), "×0");
    EXPECT_EQ(reward->ticketNumText->color(), fonts.GetFontColor(ColorType::Red));
    EXPECT_EQ(reward->counNumText->text(), "70コイン");

    // The second stop adds to the totals.
    Advance();
    for (int step = 0; step < 20 && Window() != "reward"; ++step) Advance();
    ASSERT_EQ(results().count, 1);
    // The same stop once more: 70 + 70. Only the first stop of an outing resets the totals.
    EXPECT_EQ(gm.resultCoin, 140);
    EXPECT_EQ(gm.nowCoin, coinsBefore + 140);
}

TEST_F(OutingResults, ARestartInTheMiddleReplaysFromTheFirstStopWithoutPayingTwice) {
    Plan({{kShopEvent}, {kYokanEvent, 8}});
    const int coinsBefore = GameManager::instance().nowCoin;
    ComeBack();
    // Runs until the first reward has been tapped and the second stop has begun, so one payment is
    // made and one is still to come.
    for (int step = 0; step < 20 && results().count == 0; ++step) Advance();
    ASSERT_EQ(results().count, 1);
    ASSERT_GT(GameManager::instance().nowCoin, coinsBefore);

    ASSERT_TRUE(game.Relaunch());
    // What the first stop paid was taken back at the save.
    EXPECT_EQ(GameManager::instance().nowCoin, coinsBefore);
    EXPECT_FALSE(results().isResultEnd);
    // The replay begins with the notice again and not with the stop that was reached.
    EXPECT_EQ(game.Value("/result/window"), "notice");
    game.Wait(3.3);
    EXPECT_EQ(results().count, 0);
    EXPECT_EQ(Window(), "placeCard");
    PlayThrough();
    EXPECT_TRUE(results().isResultEnd);
    // Measured from before the outing, so it covers both runs: keeping the first payment and
    // replaying it would give 30.
    const int once = GameManager::instance().nowCoin - coinsBefore;
    // Two stops at the shop: 1 crown of 10 each.
    EXPECT_EQ(once, 20);
}

TEST_F(OutingResults, TheLastNightPlaysItsTalksThenHandsOverToTheEnding) {
    int endings = 0;
    int dawns = 0;
    // Plug puts in a new handler and returns the old one. The counters are captured by reference
    // and end with the test, so the old handlers must be put back before it returns.
    auto oldEnding = NightSequence::setEnding.Plug([&] { ++endings; });
    auto oldDawn = NightSequence::closeBlackOut.Plug([&] { ++dawns; });
    for (bool lastDay : {false, true}) {
        SCOPED_TRACE(lastDay ? "last day" : "an earlier day");
        endings = dawns = 0;
        DayManager::instance().day = lastDay ? ConstantParam::instance().GetIntValue("dayMax") : 5;
        OdekakeManager& o = outing();
        // Empties the plan. Only the two talk lists are filled afterwards: a night has
        // conversations but no places, so neither place cards nor rewards show.
        o.InitParam();
        for (int row : {kSousukeTalk, kDonTalk, kGrandmaTalk}) {
            o.storyEventParam.emplace_back(StoryManager::instance().Event(row));
            o.storyCollectionId.push_back(-1);
        }
        // The night goes through three calls in this order: begin sets up the results and marks
        // them as a night, present shows the first window, and finish closes them after the
        // hand-over.
        NightSequence::resultsBegin();
        EXPECT_FALSE(results().isResultEnd);
        EXPECT_TRUE(results().isNight);
        NightSequence::presentResults();
        std::vector<std::string> seen = {};
        // Ends as soon as one of the hooks fires, so the list holds only windows shown before the
        // hand-over.
        for (int step = 0; step < 20 && endings + dawns == 0; ++step) {
            seen.push_back(Window() + std::to_string(results().count));
            Advance();
        }
        // The number is the index of the talk. The first talk gives no item and so has no popup;
        // the other two each show theirs before the next talk starts.
        EXPECT_EQ(seen, (std::vector<std::string>{"story0", "story1", "itemPopup1", "story2",
                                                  "itemPopup2"}));
        // Only one of the two hooks fires, and once: the ending on the last day, the dawn on an
        // earlier one.
        EXPECT_EQ(endings, lastDay ? 1 : 0);
        EXPECT_EQ(dawns, lastDay ? 0 : 1);
        NightSequence::resultsFinish();
        EXPECT_TRUE(results().isResultEnd);
    }
    NightSequence::setEnding.Plug(oldEnding);
    NightSequence::closeBlackOut.Plug(oldDawn);
}

TEST_F(OutingResults, ANightWithNothingToShowEndsAtOnce) {
    int dawns = 0;
    auto oldDawn = NightSequence::closeBlackOut.Plug([&] { ++dawns; });
    outing().InitParam();
    NightSequence::resultsBegin();
    NightSequence::presentResults();
    // No frame has run since presentResults, so the dawn is called from inside it, and here the
    // results are over without resultsFinish.
    EXPECT_EQ(dawns, 1);
    EXPECT_TRUE(results().isResultEnd);
    EXPECT_EQ(Window(), "none");
    NightSequence::closeBlackOut.Plug(oldDawn);
}

TEST_F(OutingResults, AnOutingsResultsCutShortAfterANightReplayAsTheOutingsNotTheNight) {
    int nights = 0;
    int dawns = 0;
    auto oldNight = Hooks::nightStarts.Plug([&] { ++nights; });
    auto oldDawn = NightSequence::closeBlackOut.Plug([&] { ++dawns; });
    // Last night, with nothing to show, is over.
    outing().InitParam();
    // Plays a complete night first, so that the outing below has to clear the night mark this one
    // set.
    NightSequence::resultsBegin();
    NightSequence::presentResults();
    NightSequence::resultsFinish();
    ASSERT_EQ(dawns, 1);
    // Today he comes back, and the game quits while the notice shows.
    Plan({{kShopEvent}});
    outing().odekakeResultWait = true;
    // Two frames and no longer wait, so the quit falls while the notice is still up.
    game.Frames(2);
    ASSERT_EQ(Window(), "notice");
    EXPECT_FALSE(results().isNight);
    ASSERT_TRUE(game.Relaunch());
    // The launch has to tell from the saved results that they belong to an outing; a leftover
    // night mark would call this hook.
    EXPECT_EQ(nights, 0) << "no night is played again";
    EXPECT_FALSE(results().isNight);
    EXPECT_EQ(Window(), "notice");
    game.Wait(3.3);
    EXPECT_EQ(Window(), "placeCard");
    PlayThrough();
    EXPECT_TRUE(results().isResultEnd);
    Hooks::nightStarts.Plug(oldNight);
    NightSequence::closeBlackOut.Plug(oldDawn);
}

TEST_F(OutingResults, ANightCutShortStartsAgainAfterTheNextLaunch) {
    int nights = 0;
    auto oldNight = Hooks::nightStarts.Plug([&] { ++nights; });
    outing().InitParam();
    // Both lists grow together here as well, since a talk and its entry share an index.
    outing().storyEventParam.emplace_back(StoryManager::instance().Event(kDonTalk));
    outing().storyCollectionId.push_back(-1);
    NightSequence::resultsBegin();
    NightSequence::presentResults();
    // The night is cut short with its only conversation open, so there is something left to play
    // again.
    ASSERT_EQ(Window(), "story");
    ASSERT_TRUE(game.Relaunch());
    // The launch calls the hook once and leaves the showing to whoever handles it. The handler
    // here only counts, so no window opens.
    EXPECT_EQ(nights, 1);
    EXPECT_FALSE(results().isResultEnd);
    EXPECT_TRUE(results().isNight);
    // A day sequence is not replayed in its place.
    EXPECT_EQ(Window(), "none");
    // Must come before the last check, because the counting handler would pass for a night screen.
    Hooks::nightStarts.Plug(oldNight);

    // Without a night screen to play it again, the night holds nothing.
    if (!oldNight) {
        ASSERT_TRUE(game.Relaunch());
        EXPECT_TRUE(results().isResultEnd);
    }
}

}  // namespace
