#pragma once
// The engine log: three levels, listeners that see every line, and the
// development-build flag that decides which diagnostics are shown.

#include <functional>
#include <string>

namespace engine {

enum class LogType { Log, Warning, Error };

class Debug {
  public:
    using Listener = std::function<void(LogType, const std::string&)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    // Returns an id for RemoveListener. Listeners run in the order added.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static bool isDebugBuild();
    static void SetDebugBuild(bool on);
    // Whether lines are echoed to standard error (off in tests by default).
    static void SetEcho(bool on);
    static bool echo();
};

}  // namespace engine
