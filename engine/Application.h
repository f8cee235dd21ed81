#pragma once
// The app as the platform sees it: going to the background and back, focus,
// quitting, opening links and the temporary cache folder.
//
// The back ends report platform events through NotifyPause / NotifyFocus /
// NotifyQuit; components hear them as OnApplicationPause(bool),
// OnApplicationFocus(bool) and OnApplicationQuit(), listeners right after.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Application {
  public:
    enum class Event { Pause, Resume, FocusGained, FocusLost, Quit };
    using Listener = std::function<void(Event)>;

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static bool isFocused();
    static bool isPaused();

    // The game asks to quit; the frame loop ends when it sees the flag.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    // Hands an http(s) link to the desktop's opener (xdg-open, run without a
    // shell). Other schemes and links with control characters are refused
    // with an error. Returns whether the link was handed over.
    static bool OpenURL(const std::string& url);
    // Replaces the opener (tests record links; the headless runner never
    // starts a browser). An empty function restores the desktop opener.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    // $XDG_CACHE_HOME/misesaki (or ~/.cache/misesaki), created on demand;
    // overridable for tests.
    static std::filesystem::path temporaryCachePath();
    static void SetTemporaryCachePath(std::filesystem::path folder);

    static void Reset();
};

}  // namespace engine
