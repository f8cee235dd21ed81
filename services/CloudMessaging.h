#pragma once
// The push-message receiver. The desktop has no push service: the receiver
// registers its handlers with none, so no token or message ever arrives; a
// message handed to it (tests) is only logged and changes nothing.

#include <string>

#include "engine/Cloneable.h"

namespace Vamel {

class CloudMessaging : public engine::Cloneable<CloudMessaging> {
  public:
    static constexpr const char* kProvider = "none";

    bool registered = false;
    int messagesReceived = 0;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from, const std::string& data);

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Vamel
