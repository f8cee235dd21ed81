// The remote settings: values take effect only after a successful fetch,
// each outcome is reported as its word (and an unknown failure as nothing),
// and the desktop's service reads a local file, fails on a missing or
// broken one and throttles too many fetches in an hour.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "services/LocalRemoteConfig.h"
#include "services/RemoteConfigInitializer.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using Status = RemoteConfigProvider::LastFetchStatus;
using Reason = RemoteConfigProvider::FetchFailureReason;

// A service whose next outcome the test decides.
class ScriptedConfig : public RemoteConfigProvider {
  public:
    // The test sets status, reason and next before a fetch. The reason matters only when the
    // status is Failure.
    Status status = Status::Success;
    Reason reason = Reason::Unknown;
    Values next;

    // Calls done before returning, so config->Fetch() has its outcome at once and no frame need be
    // stepped. The fetched values and hasFetched are set first because the callback may go on to
    // activate them.
    void FetchAsync(double expiration, std::function<void()> done) override {
        lastExpiration = expiration;
        if (status == Status::Success) fetched = next;
        hasFetched = status == Status::Success;
        done();
    }
    LastFetchStatus lastFetchStatus() const override { return status; }
    FetchFailureReason lastFetchFailureReason() const override { return reason; }
    std::int64_t throttledEndTime() const override { return engine::Clock::NowTicks(); }
    // Fetched and active values are kept apart: a fetch alone changes nothing in force, and after
    // an unsuccessful one hasFetched is false, so activation is refused.
    bool ActivateFetched() override {
        if (!hasFetched) return false;
        active = fetched;
        return true;
    }
    const Values& activeValues() const override { return active; }

    // Starts at -1, a value no fetch here passes, so the later check for 0.0 proves that the
    // argument arrived.
    double lastExpiration = -1;
    Values fetched, active;
    bool hasFetched = false;
};

class RemoteConfig : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.Launch());
        config = engine::GameObject::FindObjectOfType<RemoteConfigInitializer>(true);
        ASSERT_NE(config, nullptr);
        // Collects each reported word in order, so a test can tell "reported nothing" from
        // "reported an empty word", which lastResult alone cannot show.
        config->fetchCompleteEvent.push_back(
            [this](const std::string& result) { reported.push_back(result); });
    }

    GameHarness game;
    RemoteConfigInitializer* config = nullptr;
    std::vector<std::string> reported;
};

TEST_F(RemoteConfig, OnlyASuccessfulFetchActivatesAndEachOutcomeHasItsWord) {
    auto service = std::make_shared<ScriptedConfig>();
    config->SetProvider(service);
    service->next = {{"AD_REWARD_WEIGHT_ADMOB", "3"}};
    config->Fetch();
    EXPECT_EQ(service->lastExpiration, 0.0);  // always asks the service
    EXPECT_EQ(service->active.at("AD_REWARD_WEIGHT_ADMOB"), "3");
    struct Case {
        Status status;
        Reason reason;
        const char* word;
    };
    // An unknown failure has the empty word: lastResult becomes "" and the event is not raised at
    // all, so the list stays empty.
    for (const Case& c : {Case{Status::Pending, Reason::Unknown, "PENDING"},
                          Case{Status::Failure, Reason::Throttled, "THROTTLED"},
                          Case{Status::Failure, Reason::Error, "ERROR"},
                          Case{Status::Failure, Reason::Unknown, ""}}) {
        SCOPED_TRACE(c.word);
        reported.clear();
        service->status = c.status;
        service->reason = c.reason;
        // A new value is offered each time. With "3" active and "9" offered, finding "3"
        // afterwards shows that the outcome blocked it and not that there was nothing new.
        service->next = {{"AD_REWARD_WEIGHT_ADMOB", "9"}};
        config->Fetch();
        EXPECT_EQ(config->lastResult, c.word);
        EXPECT_EQ(reported, std::string(c.word).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.word});
        // The values activated before stay in force.
        EXPECT_EQ(service->active.at("AD_REWARD_WEIGHT_ADMOB"), "3");
    }
}

TEST_F(RemoteConfig, TheDesktopServiceReadsItsFileAndThrottlesTooManyFetches) {
    TempDir dir;
    const auto file = dir.path() / "remote_config.json";
    auto service = std::make_shared<LocalRemoteConfig>(file);
    config->SetProvider(service);
    // One frame is stepped between the request and reading the result, unlike with the scripted
    // service, which answers within the call.
    const auto fetch = [&] {
        config->Fetch();
        game.Frames(1);
        return config->lastResult;
    };
    EXPECT_EQ(fetch(), "ERROR");  // no file
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next fetch. Opening it again later replaces the whole file.
    std::ofstream(file) << "{ not json";
    EXPECT_EQ(fetch(), "ERROR");
    // One value is a JSON string and the other a number; both come out as text, so 1 is read back
    // as "1".
    std::ofstream(file) << R"({"AD_REWARD_WEIGHT_ADMOB": "2", "AD_REWARD_WEIGHT_NEND": 1})";
    EXPECT_EQ(fetch(), "SUCCESS");
    EXPECT_EQ(service->activeValues().at("AD_REWARD_WEIGHT_ADMOB"), "2");
    EXPECT_EQ(service->activeValues().at("AD_REWARD_WEIGHT_NEND"), "1");
    // Five fetches an hour; the sixth is refused until the hour is over.
    EXPECT_EQ(fetch(), "SUCCESS");
    // This is the fifth fetch: the missing file, the broken file and three successes. Failed
    // fetches use up the allowance too.
    EXPECT_EQ(fetch(), "SUCCESS");
    std::ofstream(file) << R"({"AD_REWARD_WEIGHT_ADMOB": "7"})";
    EXPECT_EQ(fetch(), "THROTTLED");
    // The file already says "7", but the refused fetch did not take it over, so "2" stays in
    // force.
    EXPECT_EQ(service->activeValues().at("AD_REWARD_WEIGHT_ADMOB"), "2");
    EXPECT_GT(service->throttledEndTime(), engine::Clock::NowTicks());
    // Moving the game's clock by 3600 s ends the hour without a real wait, and the next fetch
    // picks up the "7".
    game.AdvanceClock(3600);
    EXPECT_EQ(fetch(), "SUCCESS");
    EXPECT_EQ(service->activeValues().at("AD_REWARD_WEIGHT_ADMOB"), "7");
}

}  // namespace
