#pragma once
// Routes the pointer to UI handlers. In the input step of every frame it
// finds the topmost raycast target under the pointer (from the draw list:
// pictures and texts with raycastTarget, clipped by their masks, inside
// groups that block raycasts) and sends enter/exit, press, release, click
// and drag events.

#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/PointerEventData.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class GameObject;

class EventSystem {
  public:
    // Pixels the pointer must move while pressed before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    // The topmost raycast target at a world point, or null.
    static GameObject* RaycastAt(Vector2 world);
    // Whether the pointer is over any raycast target now.
    static bool IsPointerOverGameObject();

    // Used by the runtime in the input step.
    void Process();

  private:
    struct Press {
        Ref<GameObject> pressTarget;  // took OnPointerDown (or would have)
        Ref<GameObject> clickTarget;  // the click handler under the press
        Ref<GameObject> dragTarget;   // the drag handler under the press
        Vector2 pressScreen;
        Vector2 pressWorld;
        bool dragging = false;
        bool clickEligible = false;
    };

    GameObject* Hit(Vector2 world);
    void UpdateHover(GameObject* hit, PointerEventData& event);
    void OnPress(GameObject* hit, PointerEventData& event);
    void OnMove(PointerEventData& event);
    void OnRelease(GameObject* hit, PointerEventData& event);

    DrawList drawList_;
    Ref<GameObject> hover_;
    Press press_;
    Vector2 lastScreen_;
};

}  // namespace engine
