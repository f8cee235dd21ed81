// The reward video as a player meets it: the offer's icon comes out when a
// video is ready, 30 s after the start and 180 s after each tap, watch or
// close; the offer promises the quick return only while the grandchild is
// out; a video watched to the end gives coins or tickets, one closed early
// gives nothing.

#include <gtest/gtest.h>

#include <set>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "outing/OdekakeManager.h"
#include "services/AdMobMediationController.h"
#include "services/AdRewardManager.h"
#include "support/GameHarness.h"
#include "ui/MenuStatusManager.h"
#include "ui/ViewObserver_RewardVideo.h"
#include "ui/windowAd_ViewObserver.h"
#include "visitors/CoinMove.h"

namespace {

// Plays the reward video through the scene's own buttons: the icon opens the offer, the offer
// starts the video card, and closing the card hands over the present. The offer's countdown
// decides when the icon appears, so tests either wait it out in game time or set it almost to
// zero. Other tests skip the windows and call the reward manager directly to check the draw and
// the drops. The count of open menus is followed throughout, since each window must give back what
// it took.
constexpr const char* kIcon = "Canvas-windowAd/AdIcon";
constexpr const char* kWatch = "Canvas-windowAd/RewardWindow/DocumentRoot/BUTTON_watch";
constexpr const char* kClose = "Canvas-windowAd/RewardWindow/DocumentRoot/BUTTON_close";
// The video card has a close button of its own, apart from the offer's.
constexpr const char* kCardClose = "Canvas-rewardVideo/DocumentRoot/BUTTON_close";

class RewardVideo : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }

    // Looked up on each call and dereferenced without a check, so the scene must hold the object;
    // the same goes for the two lookups below.
    windowAd_ViewObserver& Offer() const {
        return *engine::GameObject::FindObjectOfType<windowAd_ViewObserver>(true);
    }
    AdMobMediationController& Videos() const {
        return *engine::GameObject::FindObjectOfType<AdMobMediationController>(true);
    }
    ViewObserver_RewardVideo& Card() const {
        return *engine::GameObject::FindObjectOfType<ViewObserver_RewardVideo>(true);
    }
    int OpenMenus() const { return MenuStatusManager::instance().menuOpenCount; }
    int Drops(const char* name) const {
        int n = 0;
        for (const CoinMove* drop : engine::GameObject::FindObjectsOfType<CoinMove>()) {
            // rfind with position 0 can match only at the start, so this is a prefix test:
            // "CoinDrop" followed by anything counts.
            if (drop->gameObject()->name().rfind(name, 0) == 0) ++n;
        }
        return n;
    }
    // Waits until the icon has slid in (it is out and no longer moving).
    void WaitForIcon() {
        // The extra 0.1 s lets the last step of the slide finish, and the tolerance below takes up
        // rounding in the position.
        ASSERT_TRUE(game.Wait(windowAd_ViewObserver::kSlideSeconds + 0.1));
        ASSERT_NEAR(Offer().adIcon->transform()->localPosition().x, windowAd_ViewObserver::kShownX,
                    0.01);
    }

    GameHarness game;
};

TEST_F(RewardVideo, TheIconComesOutThirtySecondsAfterTheStartAndThreeMinutesAfterEachAnswer) {
    // The grandchild's departures bring the icon sooner: not in this test.
    auto departures = OdekakeManager::changeAdTime.Plug([] {});
    // 29.5 s and then 1 s more put the checks on either side of the 30 s mark: 29.5 is too early,
    // 30.5 is late enough.
    ASSERT_TRUE(game.Wait(29.5));
    EXPECT_FALSE(Offer().isAnimate);
    ASSERT_TRUE(game.Wait(1));
    EXPECT_TRUE(Offer().isAnimate);
    WaitForIcon();
    // Tapped, then closed, watched: each answer waits 180 s for the next icon.
    struct Answer {
        const char* name;
        const char* button;  // null: the back key
    };
    for (const Answer& answer :
         {Answer{"close", kClose}, Answer{"back key", nullptr}, Answer{"watch", kWatch}}) {
        SCOPED_TRACE(answer.name);
        ASSERT_TRUE(game.Tap(kIcon));
        // The tap puts the icon away at once, without a slide, so the position is compared
        // exactly.
        EXPECT_EQ(Offer().adIcon->transform()->localPosition().x, windowAd_ViewObserver::kHiddenX);
        ASSERT_TRUE(answer.button ? game.Tap(answer.button) : game.Back());
        // Only the "watch" answer leaves a card playing. It is closed early here, since the wait
        // for the next icon is measured from that close.
        if (Card().playing()) {
            ASSERT_TRUE(game.Tap(kCardClose));
        }
        // 179 s and then 2 s more bracket the 180 s wait.
        ASSERT_TRUE(game.Wait(179));
        EXPECT_FALSE(Offer().isAnimate);
        ASSERT_TRUE(game.Wait(2));
        EXPECT_TRUE(Offer().isAnimate);
        WaitForIcon();
    }
    // Three rounds through three different ways out must leave no menu counted as open.
    EXPECT_EQ(OpenMenus(), 0);
    // Puts back the handler that was taken out at the start of the test.
    OdekakeManager::changeAdTime.Plug(departures);
}

TEST_F(RewardVideo, ADepartureBringsTheIconThirtySecondsLater) {
    ASSERT_TRUE(game.Wait(32));
    ASSERT_TRUE(game.Tap(kIcon));
    ASSERT_TRUE(game.Tap(kClose));
    // Closing sets the countdown to its longest wait. The departure below must cut it to 30 s:
    // still nothing after 29 s, the icon after 31 s.
    EXPECT_NEAR(Offer().time, windowAd_ViewObserver::maxWait, 0.1);
    OdekakeManager::instance().ChangeOdekakeAdTime();
    ASSERT_TRUE(game.Wait(29));
    EXPECT_FALSE(Offer().isAnimate);
    ASSERT_TRUE(game.Wait(2));
    EXPECT_TRUE(Offer().isAnimate);
}

TEST_F(RewardVideo, TheBackKeyClosesTheOfferAndCountsItClosedOnce) {
    ASSERT_TRUE(game.Wait(32));
    ASSERT_TRUE(game.Tap(kIcon));
    EXPECT_EQ(OpenMenus(), 1);
    EXPECT_EQ(game.Value("/ads/window/offerShown"), true);
    ASSERT_TRUE(game.Back());
    EXPECT_EQ(OpenMenus(), 0);
    EXPECT_EQ(game.Value("/ads/window/offerShown"), false);
    // The offer used up the key press, so the back-to-title window did not open as well.
    EXPECT_EQ(game.Value("/objects/Canvas-backTitle/active"), false);
    // The next press is the game's again.
    ASSERT_TRUE(game.Back());
    EXPECT_EQ(OpenMenus(), 1);
    EXPECT_EQ(game.Value("/objects/Canvas-backTitle/active"), true);
}

TEST_F(RewardVideo, OnlyAVideoWatchedToTheEndGivesAPresent) {
    ASSERT_TRUE(game.Wait(Videos().loadDelay + 0.1));
    for (const bool toTheEnd : {false, true}) {
        SCOPED_TRACE(toTheEnd ? "watched to the end" : "closed early");
        // Runs the countdown almost out instead of waiting 180 s; the 2 s that follow cover the
        // slide.
        Offer().time = 0.01f;
        ASSERT_TRUE(game.Wait(2));
        ASSERT_TRUE(game.Tap(kIcon));
        ASSERT_TRUE(game.Tap(kWatch));
        ASSERT_TRUE(Card().playing());
        // One and not two: the offer has closed by the time the card is open.
        EXPECT_EQ(OpenMenus(), 1);  // the card holds the scene
        ASSERT_TRUE(game.Wait(toTheEnd ? Videos().videoSeconds + 0.2 : 1.0));
        EXPECT_EQ(Card().watchedToEnd(), toTheEnd);
        // Read after the video has run but before the card is closed, so the rise checked below
        // comes from the closing.
        const int given = AdRewardManager::instance().givenCount;
        ASSERT_TRUE(game.Tap(kCardClose));
        ASSERT_TRUE(game.Frames(2));
        EXPECT_EQ(AdRewardManager::instance().givenCount, given + (toTheEnd ? 1 : 0));
        // The earned reward is used up, so the same video cannot give a second present.
        EXPECT_FALSE(Videos().hasReward);
        EXPECT_EQ(OpenMenus(), 0);
        // The next video is asked for and loads after its delay.
        EXPECT_FALSE(Videos().IsLoaded());
        ASSERT_TRUE(game.Wait(Videos().loadDelay + 0.1));
        EXPECT_TRUE(Videos().IsLoaded());
    }
}

TEST_F(RewardVideo, PresentsAreCoinsOrTicketsAndTheQuickReturnOnlyWhenPromisedWhileOut) {
    AdRewardManager& rewards = AdRewardManager::instance();
    OdekakeManager& outing = OdekakeManager::instance();
    struct Case {
        bool out;
        bool promised;
    };
    for (const Case c :
         {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "out " << c.out << " promised " << c.promised);
        // Sets the flag alone, without starting an outing, because only the draw is tested here.
        outing.isOutMago = c.out;
        std::set<AdRewardManager::PRESENT> seen;
        // The draw is random; many rounds let both coins and tickets turn up and test the limits
        // of their amounts.
        for (int draw = 0; draw < 300; ++draw) {
            // ReadyPresent clears the promise, so it has to be set again before each draw.
            rewards.isQuickReturn = c.promised;
            rewards.ReadyPresent();
            EXPECT_FALSE(rewards.isQuickReturn);
            seen.insert(rewards.present);
            switch (rewards.present) {
                case AdRewardManager::PRESENT::QUICK:
                    EXPECT_TRUE(c.out && c.promised);
                    break;
                case AdRewardManager::PRESENT::COIN:
                    EXPECT_GE(rewards.presentNum, 25);
                    EXPECT_LE(rewards.presentNum, 49);
                    break;
                case AdRewardManager::PRESENT::KUJI:
                    EXPECT_GE(rewards.presentNum, 4);
                    EXPECT_LE(rewards.presentNum, 7);
                    break;
            }
        }
        if (c.out && c.promised) {
            // A promise made while he is out is certain: no coins or tickets are drawn at all.
            EXPECT_EQ(seen, std::set{AdRewardManager::PRESENT::QUICK});
        } else {
            EXPECT_EQ(seen,
                      (std::set{AdRewardManager::PRESENT::COIN, AdRewardManager::PRESENT::KUJI}));
        }
    }
    // Takes back the flag that was set by hand.
    outing.isOutMago = false;
}

TEST_F(RewardVideo, AGivenPresentFliesAsThatManyDrops) {
    AdRewardManager& rewards = AdRewardManager::instance();
    for (const auto present : {AdRewardManager::PRESENT::COIN, AdRewardManager::PRESENT::KUJI}) {
        ASSERT_TRUE(game.Wait(10));  // the drops of the round before land
        // Counted before giving, so drops still in the scene do not spoil the result.
        const int coins = Drops("CoinDrop"), tickets = Drops("KujiDrop");
        rewards.present = present;
        // Sets the present directly in place of a draw, with amounts inside the drawn ranges: 37
        // lies in 25 to 49 and 6 in 4 to 7.
        rewards.presentNum = present == AdRewardManager::PRESENT::COIN ? 37 : 6;
        rewards.GivePresent();
        // One drop flies for each coin or ticket, and none of the other kind.
        EXPECT_EQ(Drops("CoinDrop") - coins, present == AdRewardManager::PRESENT::COIN ? 37 : 0);
        EXPECT_EQ(Drops("KujiDrop") - tickets, present == AdRewardManager::PRESENT::KUJI ? 6 : 0);
    }
}

TEST_F(RewardVideo, AtHomeTheOfferNeverPromisesTheQuickReturn) {
    // One offer without a promise would prove little, as the promise is left to chance when he is
    // out; hence twenty.
    for (int round = 0; round < 20; ++round) {
        Offer().time = 0.01f;
        ASSERT_TRUE(game.Wait(2));
        ASSERT_TRUE(game.Tap(kIcon));
        EXPECT_FALSE(AdRewardManager::instance().isQuickReturn);
        ASSERT_TRUE(game.Tap(kClose));
    }
}

TEST_F(RewardVideo, WithoutALoadedVideoTheIconStaysAwayAndTriesAgainEveryThirtySeconds) {
    AdMobMediationController& videos = Videos();
    // Must be set before the request, so that this load is the one that fails.
    videos.failLoad = true;
    videos.RequestRewardBasedVideo();
    // Long enough for the tries at 30, 60 and 90 s. At 95 s the countdown is running again, which
    // is why it lies between 0 and minWait.
    ASSERT_TRUE(game.Wait(95));
    EXPECT_FALSE(Offer().isAnimate);
    EXPECT_GT(Offer().time, 0);
    EXPECT_LE(Offer().time, windowAd_ViewObserver::minWait);
    // A failed load asks for no other video until a video closes.
    EXPECT_EQ(videos.counts.failed, 1);
    EXPECT_EQ(game.Value("/ads/video/state"), "idle");
    // Show with nothing loaded must neither count as a showing nor open the card.
    videos.Show();
    EXPECT_EQ(videos.counts.shown, 0);
    EXPECT_FALSE(Card().playing());
}

TEST_F(RewardVideo, WhileHeIsOutAPromisedQuickReturnBringsHimHome) {
    OdekakeManager& outing = OdekakeManager::instance();
    // Starts a real outing, unlike the bare flag in the draw test, so that his return can be
    // checked at the end.
    outing.Odekake();
    ASSERT_TRUE(outing.isOut());
    ASSERT_TRUE(game.Wait(Videos().loadDelay + 0.1));
    bool promised = false;
    // Whether an offer promises the return is decided anew each time it opens. Offers without the
    // promise are closed, and the first with it is watched, which ends the loop.
    for (int round = 0; round < 30 && !promised; ++round) {
        Offer().time = 0.01f;
        ASSERT_TRUE(game.Wait(2));
        ASSERT_TRUE(game.Tap(kIcon));
        // The wording is the same in every round, with or without the promise.
        EXPECT_EQ(Offer().rewardText->text(), "動画を見ると\nそーすけがすぐ帰ってくるかも？");
        promised = AdRewardManager::instance().isQuickReturn;
        ASSERT_TRUE(game.Tap(promised ? kWatch : kClose));
    }
    // Stops here if thirty offers brought no promise, since no video would then be playing for the
    // steps below.
    ASSERT_TRUE(promised);
    ASSERT_TRUE(game.Wait(Videos().videoSeconds + 0.2));
    ASSERT_TRUE(game.Tap(kCardClose));
    ASSERT_TRUE(game.Frames(2));
    EXPECT_EQ(AdRewardManager::instance().present, AdRewardManager::PRESENT::QUICK);
    // The present took effect on the outing itself and was not merely drawn.
    EXPECT_FALSE(outing.isOut());
}

}  // namespace
