/*
 * Records each request twice over: the map keeps the present state, the log the way there.
 */
#include "core/NotificationRecorder.h"

void NotificationRecorder::addLocalNotification(const std::string& message, int tag,
                                                std::int64_t seconds) {
    requests_.push_back(Request{Request::Kind::Add, tag, message, seconds});
    scheduled_[tag] = Scheduled{message, seconds};
}

void NotificationRecorder::CancelLocalNotification(int tag) {
    requests_.push_back(Request{Request::Kind::Cancel, tag, {}, 0});
    // Cancelling an unused tag leaves the map unchanged but is still logged.
    scheduled_.erase(tag);
}
