/*
 * Keeps reminders by tag and moves those that come due in the background from pending_ to shown_.
 * There is no timer here: due times are compared with the clock only inside ShowDue, Cancel and
 * LeaveBackground, so a reminder appears on time only if ShowDue is called regularly while the
 * game is away. Each shown reminder goes through Show, which tries the real desktop first and then
 * keeps the outcome.
 */
#include "services/DesktopNotificationCenter.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "services/ServiceRecord.h"

DesktopNotificationCenter& DesktopNotificationCenter::Shared() {
    static DesktopNotificationCenter center;
    return center;
}

// The display switch and the two libnotify flags stay as they are, so a reset neither turns the
// display off nor starts libnotify a second time.
void DesktopNotificationCenter::Reset() {
    pending_.clear();
    shown_.clear();
    channels_.clear();
    background_ = false;
}

void DesktopNotificationCenter::Schedule(int tag, const std::string& title,
                                         const std::string& message, int seconds) {
    // Widened to 64 bits before multiplying, as a long wait counted in ticks would overflow an
    // int. A wait of zero or less is due at once.
    const std::int64_t due = engine::Clock::NowTicks() +
                             static_cast<std::int64_t>(seconds) * engine::Clock::kTicksPerSecond;
    // One reminder per tag: scheduling the same tag again replaces its text and time.
    pending_[tag] = Pending{title, message, due};
}

void DesktopNotificationCenter::Cancel(int tag) {
    auto found = pending_.find(tag);
    if (found == pending_.end()) return;
    // The reminder may have come due since the last ShowDue; it is shown now, as it would have
    // been on time, and must be shown before the erase destroys it.
    if (background_ && found->second.dueTicks <= engine::Clock::NowTicks())
        Show(tag, found->second);
    pending_.erase(tag);
}

void DesktopNotificationCenter::EnterBackground() {
    background_ = true;
}

void DesktopNotificationCenter::LeaveBackground() {
    // Must come before the flag falls, because ShowDue does nothing outside the background.
    ShowDue();
    background_ = false;
}

void DesktopNotificationCenter::Closed() {
    background_ = false;
}

void DesktopNotificationCenter::ShowDue() {
    if (!background_) return;
    const std::int64_t now = engine::Clock::NowTicks();
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->second.dueTicks <= now) {
            Show(it->first, it->second);
            // Erasing makes the current iterator invalid, so the loop goes on from the one erase
            // returns.
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

void DesktopNotificationCenter::Show(int tag, const Pending& reminder) {
    // With the display off, ShowOnDesktop is not called and libnotify stays untouched. The entry
    // below keeps the due time, which can be earlier than the moment of showing.
    const bool onDesktop = desktopDisplay_ && ShowOnDesktop(reminder);
    shown_.push_back(Shown{tag, reminder.title, reminder.message, reminder.dueTicks, onDesktop});
    ServiceRecord::Write("notifications", {{"shown", tag},
                                           {"title", reminder.title},
                                           {"message", reminder.message},
                                           {"onDesktop", onDesktop}});
}

bool DesktopNotificationCenter::ShowOnDesktop(const Pending& reminder) {
    // Without a session bus there is nobody to show it: skipped, not an error.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus || notifyFailed_) return false;
    if (!notifyReady_) {
        notifyReady_ = notify_init("misesaki");
        if (!notifyReady_) {
            // Remembered so that later reminders skip the desktop without a new attempt or another
            // warning.
            notifyFailed_ = true;
            engine::Debug::LogWarning(
                "notifications: the desktop's notifications cannot be reached");
            return false;
        }
    }
    NotifyNotification* note =
        notify_notification_new(reminder.title.c_str(), reminder.message.c_str(), "misesaki");
    GError* error = nullptr;
    const bool shown = notify_notification_show(note, &error);
    if (error) {
        engine::Debug::LogWarning(std::string("notifications: not shown: ") + error->message);
        g_error_free(error);
    }
    // Gives back our own reference to the note, whether or not it was shown.
    g_object_unref(G_OBJECT(note));
    return shown;
}
