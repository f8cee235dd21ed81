/*
 * Sends each log line to standard error, when echo is on, and then to the listeners. The three Log
 * calls differ only in the type they pass to emit, and the settings and listeners live in one
 * state object created on first use. Only the echoed text is prefixed and formatted; listeners get
 * the message as it was passed in.
 */
#include "engine/Debug.h"

#include <unistd.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/LogText.h"

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int nextId = 1;
    bool debugBuild = false;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

// A terminal shows the lines' colour tags as colours; a file or a pipe gets
// the bare text.
bool stderrIsTerminal() {
    return isatty(fileno(stderr)) == 1;
}

void emit(LogType type, const std::string& message) {
    if (state().echo) {
        const char* prefix = type == LogType::Error     ? "[error] "
                             : type == LogType::Warning ? "[warn] "
                                                        : "";
        const std::string text = LogText::Format(message, stderrIsTerminal());
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    // A listener may remove itself while it runs; iterate over a copy.
    auto listeners = state().listeners;
    // A listener removed by another during this message is still called for it.
    for (auto& [id, listener] : listeners) listener(type, message);
}

}  // namespace

void Debug::Log(const std::string& message) {
    emit(LogType::Log, message);
}
void Debug::LogWarning(const std::string& message) {
    emit(LogType::Warning, message);
}
void Debug::LogError(const std::string& message) {
    emit(LogType::Error, message);
}

int Debug::AddListener(Listener listener) {
    // Ids count up and are not reused, so a stale one cannot remove a later listener.
    int id = state().nextId++;
    state().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    auto& ls = state().listeners;
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->first == id) {
            // Erasing invalidates the iterator, so the loop must stop here; an unknown id changes
            // nothing.
            ls.erase(it);
            return;
        }
    }
}

bool Debug::isDebugBuild() {
    return state().debugBuild;
}
void Debug::SetDebugBuild(bool on) {
    state().debugBuild = on;
}
void Debug::SetEcho(bool on) {
    state().echo = on;
}

}  // namespace engine
