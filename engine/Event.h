#pragma once
// A list of listeners to call, like a button's onClick. Listeners added in
// code can be removed one by one or all at once; persistent calls (from the
// scene file) stay, as the scene author meant them.

#include <functional>
#include <utility>
#include <vector>

#include "engine/PersistentCall.h"

namespace engine {

class CloneMap;

class Event {
  public:
    using Listener = std::function<void()>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    // Removes the code listeners; persistent calls stay.
    void RemoveAllListeners();
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

    // Persistent calls first, then listeners in the order added. A listener
    // may add or remove listeners while it runs; the change applies to the
    // next Invoke.
    void Invoke() const;

    // Copies keep persistent calls (retargeted into the copy) and listeners.
    void OnCloned(const CloneMap& map);

  private:
    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
