/*
 * Passes the game's reminders on to a notification plugin and keeps a list of what was asked.
 * addLocalNotification always goes through CancelLocalNotification first, so a tag holds no more
 * than its latest reminder. Pause, resume and quit go straight to DesktopNotificationCenter, which
 * decides by them whether due reminders are shown.
 */
#include "services/LocalNotification.h"

#include <algorithm>
#include <limits>

#include "core/DataError.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "services/DesktopNotificationCenter.h"
#include "services/NotificationPlugin.h"
#include "services/ServiceRecord.h"

namespace Vamel {

void LocalNotification::ReadFields(engine::ComponentReader& reader) {
    pluginClassName = reader.String("pluginClassName", pluginClassName);
}

void LocalNotification::Awake() {
    try {
        NotificationPlugin::Create(pluginClassName)->createChannel(kChannel);
    } catch (const DataError& e) {
        // The scheduling calls say it again to their callers.
        engine::Debug::LogError(e.what());
    }
}

void LocalNotification::addLocalNotification(const std::string& message, int tag,
                                             std::int64_t seconds) {
    // Comes before the check below, so the tag's old reminder goes even when the new one is for 0
    // seconds or canNotification is off.
    CancelLocalNotification(tag);
    if (seconds == 0 || !canNotification) return;
    // The plugin takes 32 bits: a longer wait is kept at the longest it can hold.
    const int clamped = static_cast<int>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    requests_.push_back(Request{Request::Kind::Add, tag, message, seconds});
    ServiceRecord::Write(
        "notifications",
        {{"request", "add"}, {"tag", tag}, {"message", message}, {"seconds", clamped}});
    NotificationPlugin::Create(pluginClassName)
        ->addLocalNotification(message, kProductName, clamped, tag);
}

void LocalNotification::CancelLocalNotification(int tag) {
    // Noted before the plugin is made, so the cancel is listed even if making it throws. In an
    // add, that error also ends the call here, before an Add is noted.
    requests_.push_back(Request{Request::Kind::Cancel, tag, {}, 0});
    ServiceRecord::Write("notifications", {{"request", "cancel"}, {"tag", tag}});
    NotificationPlugin::Create(pluginClassName)->cancelLocalNotification(tag);
}

void LocalNotification::OnApplicationPause(bool paused) {
    DesktopNotificationCenter& center = DesktopNotificationCenter::Shared();
    if (paused) {
        center.EnterBackground();
    } else {
        center.LeaveBackground();
    }
}

// Quitting only ends the background state; reminders still waiting are not shown.
void LocalNotification::OnApplicationQuit() {
    DesktopNotificationCenter::Shared().Closed();
}

}  // namespace Vamel
