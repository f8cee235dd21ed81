/*
 * Turns a plugin class name into an object that forwards each request to the shared
 * DesktopNotificationCenter. The object holds no state of its own, so a caller may drop it
 * straight after the call.
 */
#include "services/NotificationPlugin.h"

#include "core/DataError.h"
#include "services/DesktopNotificationCenter.h"

namespace {

// The desktop's plugin hands everything to the notification centre.
class DesktopNotificationPlugin : public NotificationPlugin {
  public:
    void createChannel(const std::string& channelId) override {
        DesktopNotificationCenter::Shared().CreateChannel(channelId);
    }
    void addLocalNotification(const std::string& message, const std::string& title, int seconds,
                              int tag) override {
        // The centre takes the tag and title before the message, so the order differs from this
        // method's.
        DesktopNotificationCenter::Shared().Schedule(tag, title, message, seconds);
    }
    void cancelLocalNotification(int tag) override {
        DesktopNotificationCenter::Shared().Cancel(tag);
    }
};

}  // namespace

std::unique_ptr<NotificationPlugin> NotificationPlugin::Create(const std::string& className) {
    if (className == "DesktopNotificationPlugin")
        return std::make_unique<DesktopNotificationPlugin>();
    throw DataError("notifications: no plugin class \"" + className + "\"");
}
