/*
 * Runs persistent calls and code listeners from copies, so either list can change during Invoke,
 * and hands out increasing ids for removal.
 */
#include "engine/Event.h"

#include "engine/CloneMap.h"

namespace engine {

int Event::AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Event::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Event::RemoveAllListeners() {
    listeners_.clear();
}

void Event::Invoke() const {
    // Copies: a call may rebind this very event (windows do on every show).
    std::vector<PersistentCall> persistent = persistent_;
    for (const PersistentCall& call : persistent) call.Invoke();
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener();
}

void Event::OnCloned(const CloneMap& map) {
    // Only persistent calls are remapped; pointers captured by a copied listener still refer to
    // the original objects.
    for (PersistentCall& call : persistent_) call.target = map.Remap(call.target);
}

}  // namespace engine
