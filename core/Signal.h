#pragma once
// A notice that outlives the scenes, for the screens to follow the frame
// without the frame knowing them. Subscribe hands back a Subscription: the
// listener stays exactly as long as the Subscription lives, so a component
// that keeps it as a member is never called after its death. A copy of a
// Subscription is empty: a cloned component subscribes itself.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Signal {
  private:
    struct Listeners {
        std::vector<std::pair<int, std::function<void()>>> list;
        int nextId = 1;
    };

  public:
    class Subscription {
      public:
        Subscription() = default;
        Subscription(const Subscription&) {}
        Subscription& operator=(const Subscription&) {
            Reset();
            return *this;
        }
        Subscription(Subscription&& other) noexcept
            : listeners_(std::move(other.listeners_)), id_(std::exchange(other.id_, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                listeners_ = std::move(other.listeners_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Subscription() { Reset(); }

        bool active() const { return id_ != 0 && !listeners_.expired(); }
        void Reset() {
            if (auto listeners = listeners_.lock()) {
                std::erase_if(listeners->list,
                              [this](const auto& entry) { return entry.first == id_; });
            }
            listeners_.reset();
            id_ = 0;
        }

      private:
        friend class Signal;
        Subscription(std::weak_ptr<Listeners> listeners, int id)
            : listeners_(std::move(listeners)), id_(id) {}

        std::weak_ptr<Listeners> listeners_;
        int id_ = 0;
    };

    [[nodiscard]] Subscription Subscribe(std::function<void()> listener) {
        const int id = listeners_->nextId++;
        listeners_->list.emplace_back(id, std::move(listener));
        return Subscription(listeners_, id);
    }

    // Listeners in the order subscribed. One that subscribes while this runs
    // is first called next time; one dropped while this runs is not called.
    void Raise() const {
        std::vector<int> ids;
        ids.reserve(listeners_->list.size());
        for (const auto& entry : listeners_->list) ids.push_back(entry.first);
        for (int id : ids) {
            std::function<void()> listener;
            for (const auto& entry : listeners_->list) {
                if (entry.first == id) listener = entry.second;
            }
            if (listener) listener();
        }
    }

    int listenerCount() const { return static_cast<int>(listeners_->list.size()); }

  private:
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};
