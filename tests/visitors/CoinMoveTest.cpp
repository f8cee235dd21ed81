/*
 * Follows dropped coins and tickets from their creation by the coin manager to the moment their
 * value reaches the game's totals. A drop hops, flies to the scene object its goal names and is
 * credited there; arrival takes it off the coin list, while its object stays a little longer to
 * pop and fade. ForceAdd credits at once what is still on the list. In both ways each drop may
 * count only once, so the tests let time run on after the credit and look at the totals again.
 */
#include "visitors/CoinMove.h"

#include "ShopScene.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "visitors/coinManager.h"

namespace {

class CoinMoveTest : public ShopScene {
  protected:
    CoinMoveTest() {
        // Set before the scene opens; each coin credited in these tests adds 3.
        SetConstant("coinValue", 3);
        Open();
    }
    engine::Vector3 from{0.0f, -200.0f, 0.0f};
};

TEST_F(CoinMoveTest, ACoinHopsFliesToItsCounterAndIsCreditedOnceWithASound) {
    coins->CreateCoin(from);
    ASSERT_EQ(coins->coinList.size(), 1u);
    engine::Ref<engine::GameObject> drop = coins->coinList[0];
    // Three hops of at most 0.5, 0.6 and 0.7 s, then a flight of 1 s.
    float nearest = 1e9f;
    // The loop ends at the credit, so the distance is last measured in the frame of arrival. The
    // limit of 100 frames keeps a drop that never arrives from hanging the test.
    for (int frame = 0; frame < 100 && game->nowCoin == 0; ++frame) {
        Frame();
        if (drop) {
            const engine::Vector3 at = drop->transform()->position();
            const engine::Vector3 goal = coinGoal->transform()->position();
            nearest = std::min(nearest, std::abs(at.x - goal.x) + std::abs(at.y - goal.y));
        }
    }
    EXPECT_EQ(game->nowCoin, 3);
    EXPECT_LT(nearest, 1.0f);
    EXPECT_EQ(CountEffects("MONEY"), 1);
    EXPECT_TRUE(coins->coinList.empty());
    // It pops and fades at the counter, then is gone.
    ASSERT_TRUE(drop);
    Seconds(0.6f);
    EXPECT_FALSE(drop);
    EXPECT_EQ(game->nowCoin, 3);
}

TEST_F(CoinMoveTest, ATicketIsCreditedAsOneTicketWithTheRewardSound) {
    coins->CreateKuji(from);
    // Longer than the 2.8 s that hops and flight can take together.
    Seconds(4.0f);
    EXPECT_EQ(game->nowLotteryTicket, 1);
    EXPECT_EQ(game->nowCoin, 0);
    EXPECT_EQ(CountEffects("REWARD"), 1);
}

TEST_F(CoinMoveTest, ASaveWhileDropsFlyCreditsThemAtOnceSilentlyAndNeverAgain) {
    for (int i = 0; i < 10; ++i) coins->CreateCoin(from);
    coins->CreateKuji(from);
    // One second is too short for any arrival, so all eleven drops are still under way when they
    // are credited: 10 * 3 = 30 coins and one ticket.
    Seconds(1.0f);
    ASSERT_EQ(game->nowCoin, 0);
    coins->ForceAdd();
    EXPECT_EQ(game->nowCoin, 30);
    EXPECT_EQ(game->nowLotteryTicket, 1);
    EXPECT_TRUE(coins->coinList.empty());
    // Had the drops survived ForceAdd, they would have landed within this time and raised the
    // totals or made a sound.
    Seconds(4.0f);
    EXPECT_EQ(game->nowCoin, 30);
    EXPECT_EQ(game->nowLotteryTicket, 1);
    EXPECT_EQ(CountEffects("MONEY"), 0);
    EXPECT_EQ(CountEffects("REWARD"), 0);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<CoinMove>().empty());
}

TEST_F(CoinMoveTest, ASaveAfterArrivalDoesNotCreditTheDropAgain) {
    coins->CreateCoin(from);
    for (int frame = 0; frame < 100 && game->nowCoin == 0; ++frame) Frame();
    ASSERT_EQ(game->nowCoin, 3);
    // The arrived coin is already off the list, though its object may still be fading, so there is
    // nothing left to credit.
    coins->ForceAdd();
    EXPECT_EQ(game->nowCoin, 3);
}

// The counter is looked up once for many drops, and again once it is gone.
TEST_F(CoinMoveTest, DropsFlyToTheCounterThatHasTheNameNow) {
    auto flyOne = [&] {
        coins->CreateCoin(from);
        engine::Ref<engine::GameObject> drop = coins->coinList.back();
        float nearest = 1e9f;
        // The total grows from flight to flight, so arrival shows as a change against this value
        // and not as a total above zero.
        const int before = game->nowCoin;
        for (int frame = 0; frame < 100 && game->nowCoin == before; ++frame) {
            Frame();
            if (!drop) break;
            const engine::Vector3 at = drop->transform()->position();
            const engine::Vector3 goal = coinGoal->transform()->position();
            nearest = std::min(nearest, std::abs(at.x - goal.x) + std::abs(at.y - goal.y));
        }
        return nearest;
    };
    EXPECT_LT(flyOne(), 1.0f);
    engine::Object::DestroyImmediate(coinGoal);
    // Same name, other place. The fixture's pointer is replaced as well, because flyOne measures
    // the distance to it; a drop still heading for the old spot would not come near.
    coinGoal = engine::GameObject::Create("CoinGoal");
    coinGoal->transform()->SetPosition({-150.0f, 300.0f, 0.0f});
    EXPECT_LT(flyOne(), 1.0f);
    EXPECT_EQ(game->nowCoin, 6);
}

TEST_F(CoinMoveTest, ADropWithoutItsCounterIsCreditedWhereItLies) {
    engine::Object::DestroyImmediate(coinGoal);
    coins->CreateCoin(from);
    // Enough for the hops, at most 1.8 s, but not for the longest hops plus a flight: without a
    // counter the coin is credited where the hops end.
    Seconds(2.0f);
    EXPECT_EQ(game->nowCoin, 3);
    EXPECT_TRUE(Logged("CoinGoal"));
    EXPECT_TRUE(coins->coinList.empty());
}

TEST_F(CoinMoveTest, DropsStartUnrotatedUnderTheDropLayer) {
    coins->CreateCoin({10.0f, 20.0f, 5.0f});
    engine::GameObject* drop = coins->coinList[0].get();
    EXPECT_EQ(drop->transform()->parent(), coins->rootCanvas->transform());
    EXPECT_EQ(drop->transform()->localEulerAngles(), engine::Vector3());
    Frame();
    // The given depth of 5 is gone after the first frame; drops move in the plane z = 0.
    EXPECT_FLOAT_EQ(drop->transform()->position().z, 0.0f);
}

TEST_F(CoinMoveTest, AManagerWithoutTemplatesSaysWhichIsMissing) {
    // Only the ticket template is missing, so tickets throw while coins can still be made.
    coins->kujiObj = nullptr;
    EXPECT_THROW(coins->CreateKuji(from), DataError);
    coins->CreateCoin(from);
    EXPECT_EQ(coins->coinList.size(), 1u);
}

}  // namespace
