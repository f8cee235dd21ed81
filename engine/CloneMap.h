#pragma once
// During Instantiate: which copy each original object or component became,
// so copied components can point at the copies inside the new subtree.
// References to anything outside the copied subtree stay as they were.

#include <unordered_map>

#include "engine/Ref.h"

namespace engine {

class CloneMap {
  public:
    void Add(const void* original, void* copy) { map_[original] = copy; }

    template <class T>
    T* Remap(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        return Ref<T>(Remap(original.get()));
    }

  private:
    std::unordered_map<const void*, void*> map_;
};

}  // namespace engine
