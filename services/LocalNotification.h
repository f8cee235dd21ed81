#pragma once
// The reminders while the game is away: each is handed to the platform's
// notification plugin under its tag, after cancelling what that tag held; a
// reminder of 0 seconds is only cancelled. The plugin is made by its class
// name (a scene setting) for every call. Every request is recorded by tag.

#include <cstdint>
#include <string>
#include <vector>

#include "core/NotificationService.h"
#include "engine/Cloneable.h"

namespace Vamel {

class LocalNotification : public engine::Cloneable<LocalNotification, NotificationService> {
  public:
    static constexpr const char* kChannel = "通知用のチャンネル";
    static constexpr const char* kProductName = "みせさきの夏";
    static constexpr const char* kDesktopPlugin = "DesktopNotificationPlugin";

    struct Request {
        enum class Kind { Add, Cancel } kind = Kind::Add;
        int tag = 0;
        std::string message;
        std::int64_t seconds = 0;
    };

    bool canNotification = true;
    std::string pluginClassName = kDesktopPlugin;

    void addLocalNotification(const std::string& message, int tag, std::int64_t seconds) override;
    void CancelLocalNotification(int tag) override;
    void RemoveNotifitacion() {}

    const std::vector<Request>& requests() const { return requests_; }

    void ReadFields(engine::ComponentReader& reader) override;

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    std::vector<Request> requests_;
};

}  // namespace Vamel
