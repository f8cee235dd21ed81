#pragma once
// The named parts of one copied entry of a screen (a map icon, a list entry,
// a conversation row). A part the scene left out is a fault of the scene.

#include <string>
#include <string_view>

#include "core/DataError.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// The object at path below the entry; `entry` names the entry in the error.
inline engine::GameObject* ObjectOf(engine::GameObject* root, const char* path,
                                    std::string_view entry) {
    engine::Transform* found = root->transform()->Find(path);
    if (!found) {
        throw DataError(std::string(entry) + " " + root->path() + " has no " + path);
    }
    return found->gameObject();
}

// The component T of the object at path below the entry.
template <class T>
T* PartOf(engine::GameObject* root, const char* path, std::string_view entry) {
    T* part = ObjectOf(root, path, entry)->GetComponent<T>();
    if (!part) throw DataError(std::string(entry) + " " + root->path() + " has no " + path);
    return part;
}
