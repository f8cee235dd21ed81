// The box of rank tickets and the lottery manager over the small item table
// of ItemsScene (items 0-4 in the shop, 4 a magical clock, 5-9 not yet).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ConstantParam.h"
#include "core/Entity_ConstantParam.h"
#include "core/GameManager.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "items/BoxGacha.h"
#include "items/ItemManager.h"
#include "items/KujiManager.h"
#include "support/ItemsScene.h"

namespace {

// Gives each test a new lottery manager and a new box beside the opened item scene. Tests that
// need a known result give a single rank any weight: a box filled with 0 and 1 holds one ticket,
// and it has rank 1.
class LotteryTest : public ItemsScene {
  protected:
    void SetUp() override {
        // A fixed seed makes the shuffles the same in each run, so a failure can be repeated.
        engine::Random::InitState(11);
        Open();
        SetPrice(10);
        kuji = engine::GameObject::Create("KujiManager")->AddComponent<KujiManager>();
        box = engine::GameObject::Create("TestBox")->AddComponent<BoxGacha>();
        // Rank 0: items 0 and 4 (the clock); rank 1: 5 (not in the shop) then
        // 1 ×2; rank 2: only items the shop does not offer yet.
        prizes.list = {{0, 0, 1}, {0, 4, 1},  {1, 5, 1}, {1, 1, 2},
                       {1, 3, 0}, {1, 42, 1}, {2, 6, 1}, {2, 7, 1}};
        // The manager gets a copy of the table; a later change to prizes would not reach it.
        kuji->SetTable(std::make_shared<Entity_KujiPrizeParam>(prizes));
        // The hook is static and outlives the test, while the function plugged in here captures
        // this fixture. The previous one is kept so that TearDown can put it back; otherwise a
        // later load could call into a destroyed object.
        previousResume =
            KujiManager::resumeChoice.Plug([this](int rank) { resumed.push_back(rank); });
    }
    void TearDown() override { KujiManager::resumeChoice.Plug(previousResume); }

    // Replaces the whole constant table and not just the price, so the limits the other managers
    // read have to be listed again.
    void SetPrice(int price) {
        auto constants = std::make_shared<Entity_ConstantParam>();
        constants->list = {{"itemMax", 5, ""},
                           {"magicalClockMax", 99, ""},
                           {"moneyMax", 99999, ""},
                           {"lotteryTicketMax", 999, ""},
                           {"needLotteryTicketNum", static_cast<float>(price), ""}};
        ConstantParam::instance().SetTable(constants);
    }
    void SetTickets(int n) { game->nowLotteryTicket = n; }
    int Held(int id) const { return item->GetItemNumberFromID(id); }

    Entity_KujiPrizeParam prizes;
    KujiManager* kuji = nullptr;
    BoxGacha* box = nullptr;
    std::vector<int> resumed;
    Slot<void(int)>::Function previousResume;
};

// ---- the box ----------------------------------------------------------------------------

TEST_F(LotteryTest, EachPassThroughTheBoxReturnsEveryRankExactlyItsWeight) {
    // The weights cover a box of 40 tickets, a box with a single ticket that reshuffles on each
    // draw, and a rank of weight zero that must not come up.
    for (const std::vector<int>& weights :
         {std::vector<int>{2, 6, 12, 20}, std::vector<int>{1}, std::vector<int>{0, 3, 1}}) {
        SCOPED_TRACE(weights.size());
        box->Fill(weights);
        int total = 0;
        for (int w : weights) total += w;
        ASSERT_EQ(box->count(), total);
        // Several passes show that reshuffling keeps the same tickets: none is lost or doubled
        // when the index returns to 0.
        for (int pass = 0; pass < 3; ++pass) {
            std::map<int, int> drawn;
            for (int i = 0; i < total; ++i) {
                ++drawn[box->GetInBox()];
                // The last ticket of a pass reshuffles at once.
                EXPECT_LT(box->boxIndex, box->count());
            }
            EXPECT_EQ(box->boxIndex, 0);
            for (int rank = 0; rank < static_cast<int>(weights.size()); ++rank) {
                // Looking up a rank that was not drawn adds it to the map with 0, which is just
                // what a weight of zero expects.
                EXPECT_EQ(drawn[rank], weights[rank]) << "pass " << pass << " rank " << rank;
            }
        }
    }
}

TEST_F(LotteryTest, TheBoxKeepsItsPlaceAcrossASaveWhicheverOfFillAndLoadComesFirst) {
    box->Fill({2, 6, 12, 20});
    // Seven of the 40 tickets are drawn, so the saved index differs from that of a freshly filled
    // box.
    for (int i = 0; i < 7; ++i) box->GetInBox();
    const std::vector<int> order = box->box;
    box->Save();
    // The keys start with the name of the game object, followed by the count, the index and one
    // key for each ticket, 0 to 39. The boxes created below read them because they bear the same
    // name.
    EXPECT_EQ(store.GetInt("TestBoxCount"), 40);
    EXPECT_EQ(store.GetInt("TestBoxIndex"), 7);
    EXPECT_EQ(store.GetInt("TestBoxinBox39"), order[39]);

    // Filled at set-up, then restored by the load.
    BoxGacha* first = engine::GameObject::Create("TestBox")->AddComponent<BoxGacha>();
    first->Fill({2, 6, 12, 20});
    // The load has to replace the order the fill has just shuffled, and the index with it.
    first->Load();
    EXPECT_EQ(first->box, order);
    EXPECT_EQ(first->boxIndex, 7);
    // Restored first, then the set-up fills: the restored box stays.
    BoxGacha* second = engine::GameObject::Create("TestBox")->AddComponent<BoxGacha>();
    second->Load();
    second->Fill({2, 6, 12, 20});
    EXPECT_EQ(second->box, order);
    EXPECT_EQ(second->boxIndex, 7);
    // Other weights in the scene: the old box no longer fits and is filled anew.
    BoxGacha* third = engine::GameObject::Create("TestBox")->AddComponent<BoxGacha>();
    third->Load();
    // Two tickets cannot match the restored 40, so the saved order and its index of 7 are both
    // given up.
    third->Fill({1, 1});
    EXPECT_EQ(third->count(), 2);
    EXPECT_EQ(third->boxIndex, 0);
}

TEST_F(LotteryTest, ADamagedSavedBoxIsLoggedAndTheFilledBoxStays) {
    struct Case {
        const char* name;
        int count, index;
        int badPosition;  // -1: none
        int badValue;
    };
    // Each row breaks one rule: the index must lie from 0 to count - 1, so 4 of 4 is too high; the
    // count must be above zero and have a key for each ticket, but only four are written; and a
    // rank must be 0 or 1, as this box has two weights.
    const Case cases[] = {
        {"index at the end", 4, 4, -1, 0},    {"negative index", 4, -1, -1, 0},
        {"no tickets", 0, 0, -1, 0},          {"count past the keys", 9, 0, -1, 0},
        {"rank outside the box", 4, 1, 2, 7}, {"negative rank", 4, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        // A message left from the case before would satisfy the log check even if this load stayed
        // silent.
        errors.clear();
        box->Fill({1, 3});
        const std::vector<int> filled = box->box;
        store.SetInt("TestBoxCount", c.count);
        store.SetInt("TestBoxIndex", c.index);
        // Stores the ranks 0, 1, 0, 1. The filled box has one 0 and three 1s, so the comparison
        // below cannot pass if the stored tickets were taken over.
        for (int i = 0; i < 4; ++i) store.SetInt("TestBoxinBox" + std::to_string(i), i % 2);
        if (c.badPosition >= 0)
            store.SetInt("TestBoxinBox" + std::to_string(c.badPosition), c.badValue);
        box->Load();
        EXPECT_EQ(box->box, filled);
        EXPECT_EQ(box->boxIndex, 0);
        EXPECT_TRUE(Logged("TestBox cannot be restored"));
    }
}

// ---- the manager ---------------------------------------------------------------------------

TEST_F(LotteryTest, ADrawIsPossibleFromExactlyThePrice) {
    struct Case {
        int price, tickets;
        bool can;
        int draws;
    };
    // Draws left are tickets divided by price, rounded down: 25 at a price of 10 give 2. A price
    // of zero allows a draw, but reports 0 draws left, as there is no number to divide by.
    for (const Case& c : {Case{10, 10, true, 1}, Case{10, 9, false, 0}, Case{10, 25, true, 2},
                          Case{3, 3, true, 1}, Case{3, 2, false, 0}, Case{0, 0, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.price) + "/" + std::to_string(c.tickets));
        SetPrice(c.price);
        SetTickets(c.tickets);
        EXPECT_EQ(kuji->canKuji(), c.can);
        EXPECT_EQ(kuji->DrawsLeft(), c.draws);
    }
}

TEST_F(LotteryTest, ADrawTakesThePriceAndLeavesTheRankPendingUntilChosen) {
    box->Fill({0, 1});
    SetTickets(25);
    EXPECT_EQ(kuji->Draw(*box, 3), 1);
    EXPECT_TRUE(kuji->isPresentSelect);
    EXPECT_EQ(kuji->getKujiId, 1);
    EXPECT_EQ(kuji->getKujiIndex, 3);
    // The price is taken when drawing, 25 - 10, and not when the prize is chosen.
    EXPECT_EQ(game->nowLotteryTicket, 15);
    // The size is tested first because back on an empty vector is undefined.
    EXPECT_TRUE(analytics->names.size() >= 1 && analytics->names.back() == "kuji_count");

    // Only rows of the drawn rank that the shop offers count.
    EXPECT_FALSE(kuji->Choose(0));
    EXPECT_FALSE(kuji->Choose(2));
    const int before = Held(1);
    EXPECT_TRUE(kuji->Choose(3));
    EXPECT_EQ(Held(1), before + 2);
    EXPECT_FALSE(kuji->isPresentSelect);
    // Nothing pending: a second choice grants nothing.
    EXPECT_FALSE(kuji->Choose(3));
    EXPECT_EQ(Held(1), before + 2);
}

TEST_F(LotteryTest, TheChoiceListsOnlyWhatTheShopOffersAndNeverTheClock) {
    struct Case {
        int rank;
        std::vector<int> rows;
    };
    // Rank 0 loses row 1, the clock. Rank 1 loses row 2, not in the shop, row 4, with an amount of
    // zero, and row 5, whose item 42 does not exist. Ranks without rows, even a negative one, give
    // an empty list and no error.
    for (const Case& c : {Case{0, {0}}, Case{1, {3}}, Case{2, {}}, Case{5, {}}, Case{-1, {}}}) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(kuji->OfferedRows(c.rank), c.rows);
    }
    // Once the shop stocks a rank's items they are offered, in table order.
    item->isInShop[6] = item->isInShop[7] = true;
    // The rows follow the shop flags as they are at the call, so an item stocked after the table
    // was set is offered without further steps.
    EXPECT_EQ(kuji->OfferedRows(2), (std::vector<int>{6, 7}));
}

TEST_F(LotteryTest, ARankThatOffersNothingGivesTheTicketsBack) {
    box->Fill({0, 0, 1});
    SetTickets(12);
    ASSERT_EQ(kuji->Draw(*box, 0), 2);
    EXPECT_EQ(game->nowLotteryTicket, 2);
    // Gives back exactly the price, 2 + 10, and ends the pending draw, which is why a second call
    // has nothing to return.
    EXPECT_TRUE(kuji->ReturnTickets());
    EXPECT_EQ(game->nowLotteryTicket, 12);
    EXPECT_FALSE(kuji->isPresentSelect);
    // Once only, and never for a rank that has prizes.
    EXPECT_FALSE(kuji->ReturnTickets());
    box->Fill({1});
    kuji->Draw(*box, 0);
    // Rank 0 still offers row 0, so the draw stands and the ten tickets stay spent.
    EXPECT_FALSE(kuji->ReturnTickets());
    EXPECT_EQ(game->nowLotteryTicket, 2);
}

TEST_F(LotteryTest, APendingDrawIsOfferedAgainAfterALoadWithoutChargingAgain) {
    // A store that never saw a draw keeps the starting values.
    kuji->Load();
    EXPECT_FALSE(kuji->isPresentSelect);
    EXPECT_EQ(kuji->getKujiIndex, -1);
    EXPECT_TRUE(resumed.empty());

    box->Fill({0, 1});
    SetTickets(10);
    kuji->Draw(*box, 4);
    kuji->Save();
    // The flag is stored as text and not as a number, so a damaged store can hold a value that is
    // neither true nor false.
    EXPECT_EQ(store.GetString(KujiManager::kIsPresentSelectKey), "True");
    EXPECT_EQ(store.GetInt(KujiManager::kGetKujiIdKey), 1);
    EXPECT_EQ(store.GetInt(KujiManager::kGetKujiIndexKey), 4);

    // The next start: a manager at its starting values reads the store.
    KujiManager* next = kuji;
    next->isPresentSelect = false;
    next->getKujiId = 0;
    next->getKujiIndex = -1;
    next->Load();
    EXPECT_TRUE(next->isPresentSelect);
    EXPECT_EQ(next->getKujiId, 1);
    EXPECT_EQ(next->getKujiIndex, 4);
    // The load calls the hook once with the pending rank, which lets the choice be shown again.
    // The ticket count stays at 0, so nothing is charged a second time.
    EXPECT_EQ(resumed, std::vector<int>{1});
    EXPECT_EQ(game->nowLotteryTicket, 0);

    // Chosen and saved: the next load offers nothing.
    ASSERT_TRUE(next->Choose(3));
    next->Save();
    // Without this the rank recorded by the first load would still be there and the last check
    // would fail.
    resumed.clear();
    kuji->Load();
    EXPECT_FALSE(kuji->isPresentSelect);
    EXPECT_TRUE(resumed.empty());
}

TEST_F(LotteryTest, ADamagedPendingFlagKeepsThePaidPrize) {
    store.SetString(KujiManager::kIsPresentSelectKey, "garbage");
    store.SetInt(KujiManager::kGetKujiIdKey, 0);
    store.SetInt(KujiManager::kGetKujiIndexKey, 17);
    kuji->Load();
    // An unreadable flag counts as pending, since the tickets were already paid. The stored rank 0
    // is kept and offered, while the index 17 is not taken over and stays at the starting value of
    // -1.
    EXPECT_TRUE(kuji->isPresentSelect);
    EXPECT_EQ(kuji->getKujiIndex, -1);
    EXPECT_EQ(resumed, std::vector<int>{0});
    EXPECT_TRUE(Logged("kujiManager_isPresentSelect cannot be read"));
}

}  // namespace
