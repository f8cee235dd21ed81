/*
 * Holds the application state of the process and spreads its changes. Each Notify call reaches the
 * Runtime's objects first, if a Runtime exists, and the registered listeners after them. Links go
 * through a check and then to a replaceable opener or to the desktop, and the cache folder is
 * created when its path is asked for.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Runtime.h"

extern char** environ;

namespace engine {
namespace {

struct AppState {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    std::vector<std::pair<int, Application::Listener>> listeners;
    int nextId = 1;
    Application::UrlOpener opener;
    std::filesystem::path cacheOverride;
    std::vector<pid_t> openers;
};

AppState& state() {
    static AppState s;
    return s;
}

void Tell(Application::Event event) {
    // Works on a copy, so a listener may add or remove listeners while it runs. One removed during
    // an event is still called for that event.
    auto listeners = state().listeners;
    for (auto& [id, listener] : listeners) listener(event);
}

bool IsSafeLink(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) return false;
    for (unsigned char ch : url) {
        if (ch < 0x20 || ch == 0x7F) return false;
    }
    return true;
}

// xdg-open gets the link as its only argument; no shell ever sees it.
bool OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // The call returns an error number, 0 meaning that the process was started; whether the link
    // then opens is not known here.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Debug::LogError("OpenURL: could not start xdg-open");
        return false;
    }
    state().openers.push_back(pid);
    return true;
}

// Some openers run as long as the browser does, so they are never waited
// for; the ones that have ended are reaped on the next call.
void ReapOpeners() {
    // waitpid gives 0 while the child runs, its pid once it has ended and -1 if there is no such
    // child; the last two drop the entry.
    std::erase_if(state().openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::filesystem::path DefaultCache() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "misesaki";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".cache" / "misesaki";
    return std::filesystem::temp_directory_path() / "misesaki";
}

}  // namespace

void Application::NotifyPause(bool paused) {
    // Stored before anyone is told, so a handler that asks isPaused gets the new value.
    state().paused = paused;
    if (Runtime* runtime = Runtime::find()) runtime->BroadcastPause(paused);
    Tell(paused ? Event::Pause : Event::Resume);
}

void Application::NotifyFocus(bool focused) {
    state().focused = focused;
    if (Runtime* runtime = Runtime::find()) runtime->BroadcastFocus(focused);
    Tell(focused ? Event::FocusGained : Event::FocusLost);
}

void Application::NotifyQuit() {
    if (Runtime* runtime = Runtime::find()) runtime->BroadcastQuit();
    Tell(Event::Quit);
}

int Application::AddListener(Listener listener) {
    // Ids are not reused after a removal, so an old id cannot remove a newer listener.
    int id = state().nextId++;
    state().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveListener(int id) {
    std::erase_if(state().listeners, [id](const auto& entry) { return entry.first == id; });
}

bool Application::isFocused() {
    return state().focused;
}
bool Application::isPaused() {
    return state().paused;
}

void Application::Quit() {
    // Only records the request; the Quit event is sent by NotifyQuit.
    state().quitRequested = true;
}
bool Application::quitRequested() {
    return state().quitRequested;
}
void Application::ClearQuitRequest() {
    state().quitRequested = false;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsSafeLink(url)) {
        Debug::LogError("OpenURL: refused a link that is not a plain http(s) address");
        return false;
    }
    // A custom opener gets only links that passed the check above, and its result is returned as
    // it is.
    if (state().opener) return state().opener(url);
    ReapOpeners();
    return OpenWithDesktop(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    state().opener = std::move(opener);
}

std::filesystem::path Application::temporaryCachePath() {
    std::filesystem::path folder =
        state().cacheOverride.empty() ? DefaultCache() : state().cacheOverride;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A failure is only logged and the path is returned anyway, so the caller's own file access
    // must cope with a missing folder.
    if (error) Debug::LogError("temporaryCachePath: cannot create " + folder.string());
    return folder;
}

void Application::SetTemporaryCachePath(std::filesystem::path folder) {
    state().cacheOverride = std::move(folder);
}

void Application::Reset() {
    // Listeners, the URL opener, the cache override and the started processes outlast a reset.
    AppState& s = state();
    s.focused = true;
    s.paused = false;
    s.quitRequested = false;
}

}  // namespace engine
