/*
 * Combines the mouse button's state with the pointer's world position; only pressed_ carries over
 * from one poll to the next.
 */
#include "engine/PointerTap.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"

namespace engine {

bool PointerTap::Poll(const Collider2D* collider) {
    if (!collider) return false;
    const Vector2 pointer = Input::pointerWorldPosition();
    switch (rule_) {
        case Rule::PressOrHold:
            return Input::GetMouseButton(0) && collider->OverlapPoint(pointer);
        case Rule::Press: {
            if (!Input::GetMouseButtonDown(0)) return false;
            const RaycastHit2D hit = Physics2D::Raycast(pointer);
            return hit && hit.collider->gameObject() == collider->gameObject();
        }
        case Rule::PressAndRelease: {
            const bool over = collider->OverlapPoint(pointer);
            // Noted before the release check, so a press and release within one frame still count
            // as a tap.
            if (Input::GetMouseButtonDown(0)) pressed_ = over;
            if (!Input::GetMouseButtonUp(0)) return false;
            const bool tapped = pressed_ && over;
            // Each release ends the press, so a later one needs a new press over the collider.
            pressed_ = false;
            return tapped;
        }
    }
    return false;
}

}  // namespace engine
