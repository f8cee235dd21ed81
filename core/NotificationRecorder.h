#pragma once
// A desktop stand-in for the local notifications: keeps what is scheduled
// under each tag and a log of every request, so tests and the state dump
// can see what the phone would have been asked.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/NotificationService.h"
#include "engine/Cloneable.h"

class NotificationRecorder : public engine::Cloneable<NotificationRecorder, NotificationService> {
  public:
    struct Scheduled {
        std::string message;
        std::int64_t seconds = 0;
    };
    struct Request {
        enum class Kind { Add, Cancel } kind = Kind::Add;
        int tag = 0;
        std::string message;
        std::int64_t seconds = 0;
    };

    void addLocalNotification(const std::string& message, int tag, std::int64_t seconds) override;
    void CancelLocalNotification(int tag) override;

    // What is pending, by tag.
    const std::map<int, Scheduled>& scheduled() const { return scheduled_; }
    // Every request in order.
    const std::vector<Request>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

  private:
    std::map<int, Scheduled> scheduled_;
    std::vector<Request> requests_;
};
