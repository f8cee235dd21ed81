/*
 * Holds one process-wide pointer to the caller's store; SetStore must run before the first read or
 * write, and null unsets it.
 */
#include "engine/PlayerPrefs.h"

#include <stdexcept>

namespace engine {
namespace {
KeyValueStore* current = nullptr;
}

void PlayerPrefs::SetStore(KeyValueStore* store) {
    current = store;
}

KeyValueStore& PlayerPrefs::Store() {
    if (!current) throw std::logic_error("PlayerPrefs: no key-value store was set at start-up");
    return *current;
}

bool PlayerPrefs::HasStore() {
    return current != nullptr;
}

}  // namespace engine
