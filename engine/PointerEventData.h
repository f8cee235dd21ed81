#pragma once
// What a UI event handler learns about the pointer.

#include "engine/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position;                    // screen pixels, lower-left origin
    Vector2 worldPosition;               // design units
    Vector2 delta;                       // screen pixels moved since the last event
    Vector2 pressPosition;               // screen pixels where the press began
    Vector2 pressWorldPosition;          // design units where the press began
    GameObject* pointerEnter = nullptr;  // the topmost target under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the press
    bool dragging = false;
};

}  // namespace engine
