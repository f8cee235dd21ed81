// The shop front as a player plays it: visitors come on the spawner's span,
// a tap turns a visitor into coins or lottery tickets that fly to the
// counters, the uncle or aunt invites to the lottery, the front and the back
// of the house switch, and all of it survives quitting, launching and the
// time away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/ConstantParam.h"
#include "core/DayManager.h"
#include "core/ExecManager.h"
#include "core/GameManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "outing/OdekakeManager.h"
#include "support/GameHarness.h"
#include "ui/SlideWindowManager.h"
#include "visitors/Chara.h"
#include "visitors/CharacterManager.h"

namespace {

using Json = engine::StateDump::Json;

class ShopfrontScenario : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    float SpawnSpan() const {
        engine::GameObject* spawner = engine::GameObject::Find("CharaCreateExecObj");
        return spawner ? spawner->GetComponent<ExecManager>()->nowParam.execSpan : 0.0f;
    }
    // The same visitors the dump lists, without building the whole dump each frame.
    int Visitors() const { return static_cast<int>(CharacterManager::Visitors().size()); }
    int Coins() const { return GameManager::instance().nowCoin; }
    int Tickets() const { return GameManager::instance().nowLotteryTicket; }
    int MaxOnScreen() const {
        return ConstantParam::instance().GetIntValue("createCustomerMax") + 1;
    }
    // Runs frames until a visitor stands at the shop front (at most a minute).
    bool WaitForVisitor() {
        for (int frame = 0; frame < 1800 && Visitors() == 0; ++frame) game.Frames(1);
        return Visitors() > 0;
    }
    // A press and release on the visitor's upper body.
    void TapVisitor(const Json& visitor) {
        const int point = visitor["createPoint"];
        const engine::Vector3 at = CharacterManager::instance()
                                       .CreatePoint(point)
                                       .charaCreatePoint->transform()
                                       ->position();
        game.Press({at.x, at.y + 40.0f});
        game.Release({at.x, at.y + 40.0f});
    }
    int Effects(const std::string& clip) const { return TestWorld::CountEffects(clip); }

    GameHarness game;
};

TEST_F(ShopfrontScenario, ANewGameFillsTheShopFrontOneVisitorASpanUpToTheMaximumPlusOne) {
    const float span = SpawnSpan();
    ASSERT_GT(span, 0.0f);
    EXPECT_EQ(Visitors(), 0);
    ASSERT_TRUE(game.Wait(span - 1.0f));
    EXPECT_EQ(Visitors(), 0);
    ASSERT_TRUE(game.Wait(1.5f));
    EXPECT_EQ(Visitors(), 1);
    ASSERT_TRUE(game.Wait(span));
    EXPECT_EQ(Visitors(), 2);
    // "createCustomerMax" on screen still lets one more come, and no more.
    ASSERT_TRUE(game.Wait(span * 20));
    EXPECT_EQ(Visitors(), MaxOnScreen());
    for (const Json& visitor : game.Value("/visitors")) {
        EXPECT_NE(visitor["charaId"], 0);
        char path[64];
        std::snprintf(path, sizeof path, "Canvas-BG_Char/Root/Visitor%02d",
                      visitor["createPoint"].get<int>());
        EXPECT_EQ(visitor["path"], path);
    }
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(ShopfrontScenario, ATapGivesTenCoinsPerDropCoinOrFiveTickets) {
    const int coinValue = ConstantParam::instance().GetIntValue("coinValue");
    const auto& rows = CharacterManager::instance().table().list;
    // The grandchild stays home: the results of an outing would hold the taps.
    OdekakeManager::instance().SetEnabled(false);
    int coinTaps = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WaitForVisitor());
        ASSERT_EQ(Visitors(), 1);
        const Json visitor = game.Value("/visitors/0");
        const int coins = Coins();
        const int tickets = Tickets();
        TapVisitor(visitor);
        EXPECT_EQ(Visitors(), 0);
        ASSERT_TRUE(game.Wait(4.0f));
        const int dropCoin = rows.at(visitor["charaId"].get<int>()).DROP_COIN_NUM;
        const bool gotTickets = Tickets() != tickets;
        if (gotTickets) {
            EXPECT_EQ(Tickets(), tickets + 5);
            EXPECT_EQ(Coins(), coins);
        } else {
            EXPECT_EQ(Coins(), coins + 10 * dropCoin * coinValue);
            ++coinTaps;
        }
        EXPECT_EQ(game.Value("/drops/inFlight"), 0);
    }
    EXPECT_GT(coinTaps, 15);
}

TEST_F(ShopfrontScenario, ASaveWhileDropsFlyCreditsThemOnceAndSilently) {
    ASSERT_TRUE(WaitForVisitor());
    const Json visitor = game.Value("/visitors/0");
    const int coins = Coins();
    const int tickets = Tickets();
    TapVisitor(visitor);
    ASSERT_TRUE(game.Wait(0.3f));
    ASSERT_GT(game.Value("/drops/inFlight"), 0);
    const int money = Effects("MONEY");
    const int reward = Effects("REWARD");

    engine::Application::NotifyPause(true);
    const int credited = Coins() - coins + Tickets() - tickets;
    EXPECT_GT(credited, 0);
    EXPECT_EQ(game.Value("/drops/inFlight"), 0);
    EXPECT_EQ(Effects("MONEY"), money);
    EXPECT_EQ(Effects("REWARD"), reward);
    EXPECT_EQ(game.store().GetInt(GameManager::kCoinKey), Coins());
    engine::Application::NotifyPause(false);

    const int after = Coins() + Tickets();
    ASSERT_TRUE(game.Wait(4.0f));
    EXPECT_EQ(Coins() + Tickets(), after);
}

TEST_F(ShopfrontScenario, VisitorsOnScreenComeBackAfterQuitAndLaunch) {
    ASSERT_TRUE(game.Wait(SpawnSpan() * 3 + 1.0f));
    const Json points = game.Value("/createPoints");
    const Json records = game.Value("/characters/charaInfoList");
    ASSERT_EQ(Visitors(), 3);
    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(game.Value("/createPoints"), points);
    EXPECT_EQ(game.Value("/characters/charaInfoList"), records);
    EXPECT_EQ(Visitors(), 3);
    // Back at once, without fading in.
    for (Chara* chara : CharacterManager::Visitors()) {
        EXPECT_FLOAT_EQ(chara->spriteRebderer->color().a, 1.0f);
    }
}

TEST_F(ShopfrontScenario, TheTimeAwayBringsItsVisitorsAtLaunchAndOnReturn) {
    const float span = SpawnSpan();
    ASSERT_TRUE(game.Quit());
    game.AdvanceClock(span * 2 + 1.0f);
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(Visitors(), 2);

    ASSERT_TRUE(game.Away(span * 30));
    EXPECT_EQ(Visitors(), MaxOnScreen());
    for (Chara* chara : CharacterManager::Visitors()) {
        EXPECT_FLOAT_EQ(chara->spriteRebderer->color().a, 1.0f);
    }
}

TEST_F(ShopfrontScenario, TheInvitationShowsFromExactlyTheTicketsADrawCosts) {
    const int need = ConstantParam::instance().GetIntValue("needLotteryTicketNum");
    GameManager& manager = GameManager::instance();
    manager.AddLotteryTicket(need - 1 - manager.nowLotteryTicket);
    EXPECT_EQ(game.Value("/shop/commentButton"), false);
    manager.AddLotteryTicket(1);
    EXPECT_EQ(game.Value("/shop/commentButton"), true);
    // The loaded tickets decide it at the next start too.
    ASSERT_TRUE(game.Relaunch());
    EXPECT_EQ(game.Value("/shop/commentButton"), true);
    GameManager::instance().AddLotteryTicket(-1);
    EXPECT_EQ(game.Value("/shop/commentButton"), false);
}

TEST_F(ShopfrontScenario, TheHeaderSwitchTakesThePlayerToTheBackAndHome) {
    ASSERT_TRUE(game.Tap("Canvas-Header/placeButton"));
    EXPECT_EQ(game.Value("/shop/isFront"), false);
    EXPECT_EQ(game.Value("/objects/Canvas-BG_Char~1Mago/active"), true);
    const engine::Vector3 base =
        engine::GameObject::Find("Canvas-BG_Char")->transform()->position();
    EXPECT_FLOAT_EQ(base.x, -640.0f);
    ASSERT_TRUE(game.Tap("Canvas-Header/placeButton"));
    EXPECT_EQ(game.Value("/shop/isFront"), true);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Canvas-BG_Char")->transform()->position().x, 0.0f);
}

// Every create point taken, as after a long time away with the cap raised.
class FullShopFront : public ShopfrontScenario {
  protected:
    static constexpr int kPoints = CharacterManager::kShopFrontPoints;
    // A visitor's hit area, about the size of its figure.
    static constexpr float kFigureWidth = 100.0f;
    static constexpr float kFigureHeight = 190.0f;

    void SetUp() override {
        ShopfrontScenario::SetUp();
        for (int point = 0; point < kPoints; ++point) {
            CharacterManager::instance().SetCreateCharaID(point, OwnerOf(point));
        }
        ASSERT_TRUE(game.Relaunch());
        ASSERT_EQ(Visitors(), kPoints);
    }
    // The first character who stands at the point, as a save keeps it.
    static int OwnerOf(int point) {
        const auto& rows = CharacterManager::instance().table().list;
        for (size_t id = 1; id < rows.size(); ++id) {
            if (rows[id].CREATE_POINT == point) return static_cast<int>(id);
        }
        return -1;
    }
    engine::Vector3 PointAt(int point) const {
        return CharacterManager::instance()
            .CreatePoint(point)
            .charaCreatePoint->transform()
            ->position();
    }
    std::vector<int> Standing() const {
        std::vector<int> points;
        for (const Json& visitor : game.Value("/visitors"))
            points.push_back(visitor["createPoint"]);
        std::sort(points.begin(), points.end());
        return points;
    }
    static std::vector<int> AllBut(const std::vector<int>& gone) {
        std::vector<int> points;
        for (int point = 0; point < kPoints; ++point) {
            if (std::find(gone.begin(), gone.end(), point) == gone.end()) points.push_back(point);
        }
        return points;
    }
    // The visitors, back row or front row, from left to right.
    std::vector<int> Row(bool back) const {
        std::vector<int> row;
        const float backY = PointAt(0).y;
        for (int point = 0; point < kPoints; ++point) {
            if ((PointAt(point).y == backY) == back) row.push_back(point);
        }
        std::sort(row.begin(), row.end(),
                  [this](int a, int b) { return PointAt(a).x < PointAt(b).x; });
        return row;
    }
};

TEST_F(FullShopFront, NoVisitorStandsStraightBehindAnother) {
    // Where two visitors' figures overlap, the one behind stands far enough
    // aside to show its face and body.
    const CharacterManager& roster = CharacterManager::instance();
    for (int a = 0; a < kPoints; ++a) {
        for (int b = a + 1; b < kPoints; ++b) {
            const engine::Vector3 pa =
                roster.CreatePoint(a).charaCreatePoint->transform()->position();
            const engine::Vector3 pb =
                roster.CreatePoint(b).charaCreatePoint->transform()->position();
            if (std::abs(pa.y - pb.y) >= kFigureHeight) continue;
            EXPECT_GE(std::abs(pa.x - pb.x), kFigureWidth * 0.4f) << "points " << a << " and " << b;
        }
    }
}

TEST_F(FullShopFront, ATapOnAnyVisitorTakesThatOneAndNoOther) {
    // Each visitor's upper body is where a player taps it; the one there
    // must be the one drawn, even where the hit areas behind reach.
    for (int point = 0; point < kPoints; ++point) {
        SCOPED_TRACE(point);
        const engine::Vector3 at = PointAt(point);
        const int coins = Coins();
        const int tickets = Tickets();
        game.Press({at.x, at.y + 40.0f});
        game.Release({at.x, at.y + 40.0f});
        EXPECT_EQ(Standing(), AllBut({point}));
        // One visitor's drops: five tickets, or ten coins per drop coin.
        ASSERT_TRUE(game.Wait(4.0f));
        const int dropCoin = CharacterManager::instance().table().At(OwnerOf(point)).DROP_COIN_NUM;
        const bool gotTickets = Tickets() != tickets;
        EXPECT_EQ(Tickets() - tickets, gotTickets ? 5 : 0);
        EXPECT_EQ(
            Coins() - coins,
            gotTickets ? 0 : 10 * dropCoin * ConstantParam::instance().GetIntValue("coinValue"));
        CharacterManager::instance().SetCreateCharaID(point, OwnerOf(point));
        ASSERT_TRUE(game.Relaunch());
    }
}

TEST_F(FullShopFront, ASweepWithTheButtonHeldTapsEveryVisitorItCrosses) {
    // Across the heads of the back row, then across the legs of the front row.
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back);
        const std::vector<int> row = Row(back);
        const float y = PointAt(row.front()).y + (back ? 40.0f : -60.0f);
        ASSERT_TRUE(game.Press({-310.0f, y}));
        for (float x = -300.0f; x <= 310.0f; x += 20.0f) ASSERT_TRUE(game.Move({x, y}));
        ASSERT_TRUE(game.Release({310.0f, y}));
        std::vector<int> gone = Row(true);
        if (!back) gone = AllBut({});
        EXPECT_EQ(Standing(), AllBut(gone));
    }
}

TEST_F(ShopfrontScenario, TheNightWaitsWhileAListedScreenIsShown) {
    DayManager& days = DayManager::instance();
    days.time = DayManager::baseDayTime - 0.5f;
    engine::GameObject::Find("GameManager")->GetComponent<GameManager>()->ShowBackTitleWindow();
    ASSERT_TRUE(game.Wait(2.0f));
    EXPECT_FALSE(days.isNightEvent);
    EXPECT_FLOAT_EQ(days.time, DayManager::baseDayTime);
    engine::GameObject::Find("Canvas-backTitle")->SetActive(false);
    ASSERT_TRUE(game.Frames(1));
    EXPECT_TRUE(days.isNightEvent);
}

TEST_F(ShopfrontScenario, TheDayChangeUnlocksTheQueuedCharactersWithABanner) {
    CharacterManager& roster = CharacterManager::instance();
    const int yamawaro = roster.GetCharaId("やまわろ");
    ASSERT_GT(yamawaro, 0);
    ASSERT_TRUE(roster.IsLock(yamawaro));
    roster.AddCharacterList(yamawaro);
    DayManager::instance().SetNextDay();
    EXPECT_FALSE(roster.IsLock(yamawaro));
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(game.Value("/banners/showing"), true);
    EXPECT_EQ(game.Value("/objects/Canvas-Footer~1Icon_character~1characterNew/active"), true);
    ASSERT_TRUE(game.Wait(5.5f));
    EXPECT_EQ(game.Value("/banners/showing"), false);
}

}  // namespace
