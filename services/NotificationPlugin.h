#pragma once
// The platform's local-notification plugin, made by its class name for each
// call and released after it (as a native plugin object is).

#include <memory>
#include <string>

class NotificationPlugin {
  public:
    virtual ~NotificationPlugin() = default;
    virtual void createChannel(const std::string& channelId) = 0;
    virtual void addLocalNotification(const std::string& message, const std::string& title,
                                      int seconds, int tag) = 0;
    virtual void cancelLocalNotification(int tag) = 0;

    // The plugin of that class; an unknown class is a fault of the scene
    // (DataError).
    static std::unique_ptr<NotificationPlugin> Create(const std::string& className);
};
