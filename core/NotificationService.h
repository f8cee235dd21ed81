#pragma once
// What the game asks of the phone's local notifications: schedule a message
// under an integer tag some seconds from now, and cancel by tag. The game
// finds it as a component of the object named "LocalNotification".

#include <cstdint>
#include <string>

#include "engine/Component.h"

class NotificationService : public engine::Component {
  public:
    // Replaces whatever is scheduled under the tag.
    virtual void addLocalNotification(const std::string& message, int tag,
                                      std::int64_t seconds) = 0;
    virtual void CancelLocalNotification(int tag) = 0;
};
