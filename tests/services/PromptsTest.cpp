// The review prompt (yes and no end it for good, close does not), the
// analytics relay's table (an unknown type logs nothing) and the push
// receiver, which registers with no service and changes nothing.

#include <gtest/gtest.h>

#include <memory>

#include "core/AnalyticsService.h"
#include "core/Entity_LocalizeText.h"
#include "core/LocalizeManager.h"
#include "engine/GameObject.h"
#include "services/AnalyticsManager.h"
#include "services/CloudMessaging.h"
#include "services/reviewManager.h"
#include "support/GameHarness.h"
#include "support/ItemsScene.h"

namespace {

// Checks three small services of a launched game: the review prompt, the analytics relay and the
// push receiver. The prompt tests answer the window, relaunch the game and ask again, so what they
// verify is the stored answer and not the state in memory. The relay test puts a recorder in place
// of the analytics service and compares the event names that reach it, one table row at a time.
// The push test compares part of the game's dump before and after a message.
class Prompts : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.Launch()); }
    // The review window comes with the small windows of the options; a
    // plain hidden object stands in for it here.
    reviewManager& Review() {
        reviewManager& review = reviewManager::instance();
        if (!review.reviewWindow) {
            engine::GameObject* window = engine::GameObject::Create("ReviewWindow");
            window->SetActive(false);
            review.reviewWindow = window;
        }
        return review;
    }
    // Goes through Review so that a window exists even right after a relaunch. A newly made one is
    // hidden and reads as false.
    bool WindowShown() { return Review().reviewWindow->activeSelf(); }

    GameHarness game;
};

TEST_F(Prompts, YesOrNoEndsTheReviewRequestForGoodCloseDoesNot) {
    struct Case {
        const char* answer;
        bool asksAgain;
    };
    for (const Case& c : {Case{"close", true}, Case{"no", false}, Case{"yes", false}}) {
        SCOPED_TRACE(c.answer);
        const std::string answer = c.answer;
        // Clears the answer of the case before. Without this, the "no" row would leave the prompt
        // silent and the "yes" row could not open it.
        game.store().DeleteKey(reviewManager::kKey);
        ASSERT_TRUE(game.Relaunch());
        // Opened links are compared with this count, not with zero, so links from earlier rows do
        // not matter.
        const size_t links = game.openedLinks().size();
        ASSERT_TRUE(Review().ShowReview());
        EXPECT_TRUE(WindowShown());
        if (answer == "yes") Review().Yes();
        if (answer == "no") Review().No();
        if (answer == "close") Review().Close();
        EXPECT_FALSE(WindowShown());
        // This build has no store page: even "yes" opens nothing, but it
        // still takes the answer.
        EXPECT_EQ(game.openedLinks().size(), links);
        // The answer is on disk: the next start asks again only after a close.
        ASSERT_TRUE(game.Relaunch());
        // After "close" the second request returns true and opens the window; after "no" or "yes"
        // it returns false and the window stays hidden.
        EXPECT_EQ(Review().ShowReview(), c.asksAgain);
        EXPECT_EQ(WindowShown(), c.asksAgain);
    }
}

TEST_F(Prompts, YesOpensTheStorePageWhenTheBuildHasOne) {
    auto texts = std::make_shared<Entity_LocalizeText>();
    // The "ID" row names the columns and the rows after it hold a key with one value per column.
    // The link therefore stands under JPN and the memo stays blank. The table must be set before
    // Yes, which takes the link from it.
    Entity_LocalizeText::Sheet sheet{"common", {{"ID", {"JPN", "JPN_memo"}}}};
    sheet.list.push_back(
        {reviewManager::kStoreLinkKey, {"https://example.com/misesaki/store", ""}});
    texts->sheets.push_back(sheet);
    LocalizeManager::instance().SetTable(texts);
    ASSERT_TRUE(Review().ShowReview());
    Review().Yes();
    ASSERT_EQ(game.openedLinks().size(), 1u);
    EXPECT_EQ(game.openedLinks().back(), "https://example.com/misesaki/store");
    EXPECT_FALSE(reviewManager::canOneMoreReview());
}

TEST_F(Prompts, TheAnalyticsRelayNamesTheTablesEventsAndNothingElse) {
    auto recorder = std::make_shared<AnalyticsRecorder>();
    AnalyticsService::Install(recorder);
    game.SetDevelopmentBuild(true);
    AnalyticsManager& relay = AnalyticsManager::instance();
    struct Case {
        const char* type;
        int value1, value2;
        const char* name;  // "" logs nothing
    };
    // Some types build their name from the values: "collection_" with 15 gives "collection_15",
    // and "end" with 1 and 5 gives "end_1_805", with 2 and 31 "end_2_831". "collection" without
    // the underscore and "ending" show that a type must match exactly, not merely begin like a
    // known one.
    for (const Case& c :
         {Case{"tutorial_end", 0, 0, "tutorial_end"},
          Case{"clock_use_night", 0, 0, "clock_use_night"},
          Case{"clock_use_yesterday", 0, 0, "clock_use_yesterday"},
          Case{"collection_", 15, 0, "collection_15"},
          Case{"collection_complete", 0, 0, "collection_complete"},
          Case{"kuji_count", 0, 0, "kuji_count"}, Case{"end", 1, 5, "end_1_805"},
          Case{"end", 2, 31, "end_2_831"}, Case{"true_ending_end", 0, 0, "true_ending_end"},
          Case{"fake_ending_end", 0, 0, "fake_ending_end"}, Case{"collection", 1, 0, ""},
          Case{"ending", 0, 0, ""}, Case{"", 0, 0, ""}}) {
        SCOPED_TRACE(c.type);
        // Names are cleared and errors counted anew, so each row is judged only by its own call.
        recorder->names.clear();
        const size_t errors = game.loggedErrors().size();
        relay.Send(c.type, c.value1, c.value2);
        if (*c.name) {
            EXPECT_EQ(recorder->names, std::vector<std::string>{c.name});
        } else {
            EXPECT_TRUE(recorder->names.empty());
            // An unknown type must leave exactly one error behind as well as no event.
            ASSERT_EQ(game.loggedErrors().size(), errors + 1);
            EXPECT_NE(game.loggedErrors().back().find(AnalyticsManager::kUnknownType),
                      std::string::npos);
        }
    }
    // The installed service is shared beyond this fixture, so the recorder is taken out again for
    // the tests that follow.
    AnalyticsService::Install(nullptr);
}

TEST_F(Prompts, ThePushReceiverIsRegisteredWithNoServiceAndAMessageChangesNothing) {
    auto* push = engine::GameObject::FindObjectOfType<Vamel::CloudMessaging>(true);
    ASSERT_NE(push, nullptr);
    EXPECT_TRUE(push->registered);
    const auto before = game.Dump();
    push->OnTokenReceived("secret-token");
    push->OnMessageReceived("sender", "hello");
    // The token that came first is not counted as a message.
    EXPECT_EQ(push->messagesReceived, 1);
    EXPECT_EQ(game.Dump()["GameManager"], before["GameManager"]);
}

}  // namespace
