/*
 * Sends events through AnalyticsService and reads back the file that AnalyticsLog wrote. The
 * installed service and the clock are reached through static calls, so the fixture fixes the time
 * before each test and puts both back afterwards. A test installs its own log first and sends
 * after that.
 */
#include "core/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "support/TempDir.h"

namespace {

// A line that is not complete JSON makes parse throw, which fails the test that asked for it.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsLogTest : public testing::Test {
  protected:
    AnalyticsLogTest() {
        engine::LocalDateTime when;
        when.year = 2026;
        // Single-digit parts make the zero padding visible in the expected text
        // 2026-08-03T09:05:07.
        when.month = 8;
        when.day = 3;
        when.hour = 9;
        when.minute = 5;
        when.second = 7;
        engine::Clock::SetDateTime(when);
        engine::Clock::SetFollowsFrames(false);
    }
    // This body runs before dir is destroyed, so the service is uninstalled while the folder still
    // exists.
    ~AnalyticsLogTest() override {
        AnalyticsService::Install(nullptr);
        engine::Clock::UseRealTime();
    }
    TempDir dir;
};

TEST_F(AnalyticsLogTest, EachEventIsOneJsonLineAppendedWithItsTimeNameAndParameters) {
    const auto file = dir.path() / AnalyticsLog::kFileName;
    // A line from an earlier session stays.
    std::ofstream(file) << R"({"time":"2026-08-01T10:00:00","name":"old","params":{}})" << '\n';
    AnalyticsService::Install(std::make_shared<AnalyticsLog>(file));
    AnalyticsService::Send("collection_5");
    // The text holds a line break and quotes. If they were written unescaped, the event would
    // spread over two lines and Lines() could not parse it.
    AnalyticsService::Send("end", {{"value1", 1}, {"text", "改行\nと\"引用\""}});

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "old");
    EXPECT_EQ(lines[1], nlohmann::json::parse(
                            R"({"time":"2026-08-03T09:05:07","name":"collection_5","params":{}})"));
    EXPECT_EQ(lines[2]["params"]["value1"], 1);
    EXPECT_EQ(lines[2]["params"]["text"], "改行\nと\"引用\"");
}

TEST_F(AnalyticsLogTest, AnUnwritableFileIsReportedOnceAndNothingElseHappens) {
    std::vector<std::string> errors;
    const int listener =
        engine::Debug::AddListener([&](engine::LogType type, const std::string& m) {
            if (type == engine::LogType::Error) errors.push_back(m);
        });
    // Opening a file for writing does not create its parent folders, so this path can't be opened.
    AnalyticsService::Install(std::make_shared<AnalyticsLog>(dir.path() / "no" / "such" / "x.log"));
    AnalyticsService::Send("a");
    AnalyticsService::Send("b");
    // The listener captures the local errors by reference and must be gone before that vector is.
    engine::Debug::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("analytics: cannot write"), std::string::npos);
}

TEST_F(AnalyticsLogTest, WithoutAServiceAnEventGoesNowhere) {
    AnalyticsService::Install(nullptr);
    EXPECT_NO_THROW(AnalyticsService::Send("collection_1"));
    EXPECT_EQ(AnalyticsService::Installed(), nullptr);
}

}  // namespace
