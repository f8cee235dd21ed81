#pragma once
// The desktop stand-in for the analytics service: every event becomes one
// line of JSON ({"time", "name", "params"}) appended to a log file, the time
// being the local wall clock (engine::Clock). A file that cannot be written
// is reported once in the engine log; the game goes on.

#include <filesystem>

#include "core/AnalyticsService.h"

class AnalyticsLog : public AnalyticsService {
  public:
    static constexpr const char* kFileName = "analytics.log";

    explicit AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

    void LogEvent(const std::string& name, const Params& params) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    bool reported_ = false;
};
