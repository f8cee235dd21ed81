#pragma once
// The desktop's notification centre for the game's reminders. It keeps what
// is scheduled by tag with its due time on the wall clock. A reminder whose
// time comes while the game runs in the background is shown: as a real
// desktop notification (libnotify) when the desktop display is switched on
// and a session bus exists, and recorded in any case. Nothing here outlives
// the program: reminders of a closed game are never shown.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class DesktopNotificationCenter {
  public:
    struct Pending {
        std::string title;
        std::string message;
        std::int64_t dueTicks = 0;
    };
    struct Shown {
        int tag = 0;
        std::string title;
        std::string message;
        std::int64_t atTicks = 0;
        // It reached the desktop's notifications (not only the record).
        bool onDesktop = false;
    };

    static DesktopNotificationCenter& Shared();

    void CreateChannel(const std::string& id) { channels_.insert(id); }
    void Schedule(int tag, const std::string& title, const std::string& message, int seconds);
    // A reminder that came due in the background was shown before this.
    void Cancel(int tag);

    // The game went to the background, came back, or quit.
    void EnterBackground();
    void LeaveBackground();
    void Closed();
    bool inBackground() const { return background_; }
    // Shows every reminder that is due, while in the background.
    void ShowDue();

    // The window program turns real desktop notifications on.
    void SetDesktopDisplay(bool on) { desktopDisplay_ = on; }

    const std::map<int, Pending>& pending() const { return pending_; }
    const std::vector<Shown>& shown() const { return shown_; }
    const std::set<std::string>& channels() const { return channels_; }
    void Reset();

  private:
    void Show(int tag, const Pending& reminder);
    bool ShowOnDesktop(const Pending& reminder);

    std::map<int, Pending> pending_;
    std::vector<Shown> shown_;
    std::set<std::string> channels_;
    bool background_ = false;
    bool desktopDisplay_ = false;
    bool notifyReady_ = false;
    bool notifyFailed_ = false;
};
