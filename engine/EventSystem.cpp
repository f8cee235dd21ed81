/*
 * Turns each frame's mouse state into handler calls. Process finds the object under the pointer
 * and then runs hover, press, move and release in that order, passing along one PointerEventData
 * that the steps fill in as they go. Two records carry state between frames: hover_ holds the last
 * object hit, and press_ holds the targets that OnPress picks, OnMove and OnRelease use, and
 * OnRelease clears. Both hold their objects as Ref, since the scene may change between frames.
 */
#include "engine/EventSystem.h"

#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/EventHandlers.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// The object, from the given one up, that has an active handler of type H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    // Climbs through the parents and stops at the first match. An object whose handlers of this
    // type are all inactive is passed over, so an ancestor can take the event instead. A null
    // start gives null.
    for (GameObject* go = from; go;) {
        for (const auto& c : go->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return go;
        }
        Transform* parent = go->transform()->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls every active handler of type H on the object. A handler that throws
// is reported and the others still run.
template <class H, class F>
void Send(GameObject* go, const char* what, F&& call) {
    if (!go) return;
    Ref<GameObject> alive(go);
    // Goes by index and reads the size anew on each turn, because a handler may add or remove
    // components and so invalidate an iterator. The Ref is tested each time as well, in case a
    // handler destroyed the object.
    for (size_t i = 0; alive && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        H* handler = dynamic_cast<H*>(c);
        if (!handler || !c->isActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Debug::LogError(std::string(what) + " on " + go->path() + " failed: " + e.what());
        }
    }
}

// The object and its ancestors, innermost first; empty for null.
std::vector<GameObject*> Chain(GameObject* from) {
    std::vector<GameObject*> chain;
    for (GameObject* go = from; go;) {
        chain.push_back(go);
        Transform* parent = go->transform()->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return chain;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* go) {
    for (const GameObject* item : list) {
        if (item == go) return true;
    }
    return false;
}

}  // namespace

GameObject* EventSystem::RaycastAt(Vector2 world) {
    return Runtime::current().events().Hit(world);
}

bool EventSystem::IsPointerOverGameObject() {
    return RaycastAt(Input::pointerWorldPosition());
}

GameObject* EventSystem::Hit(Vector2 world) {
    // Built anew for each query, so the answer reflects the scene as it is now.
    drawList_.Build();
    const auto& items = drawList_.items();
    // Later items are drawn over earlier ones, so searching from the end makes the first match the
    // topmost.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->raycastTarget && it->Contains(world.x, world.y)) {
            return const_cast<GameObject*>(it->object);
        }
    }
    return nullptr;
}

void EventSystem::Process() {
    PointerEventData event;
    event.position = Input::mousePosition();
    event.worldPosition = Input::pointerWorldPosition();
    // Must be read before lastScreen_ is overwritten below, or the delta would always be zero.
    event.delta = event.position - lastScreen_;
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool moved = event.position != lastScreen_;
    lastScreen_ = event.position;
    // A still pointer changes nothing: keep the frame cheap.
    if (!down && !up && !moved) return;

    GameObject* hit = Hit(event.worldPosition);
    event.pointerEnter = hit;
    event.pressPosition = press_.pressScreen;
    event.pressWorldPosition = press_.pressWorld;
    UpdateHover(hit, event);
    if (down) OnPress(hit, event);
    // In the frame of the release the button no longer counts as held, so testing up as well lets
    // the last stretch of a drag arrive before OnRelease ends it.
    if (moved && (Input::GetMouseButton(0) || up)) OnMove(event);
    if (up) OnRelease(hit, event);
}

// Compares the ancestor chains of the old and new object, so that only real changes are sent:
// moving between two buttons in one panel leaves the panel without an exit or an enter. Exits run
// from the innermost object outwards, enters from the outermost inwards.
void EventSystem::UpdateHover(GameObject* hit, PointerEventData& event) {
    GameObject* old = hover_.get();
    if (old == hit) return;
    std::vector<GameObject*> before = Chain(old);
    std::vector<GameObject*> after = Chain(hit);
    hover_ = hit;
    for (GameObject* go : before) {
        if (!Contains(after, go)) {
            Send<IPointerExitHandler>(go, "OnPointerExit",
                                      [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        if (!Contains(before, *it)) {
            Send<IPointerEnterHandler>(*it, "OnPointerEnter",
                                       [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
        }
    }
}

void EventSystem::OnPress(GameObject* hit, PointerEventData& event) {
    press_ = Press{};
    press_.pressScreen = event.position;
    press_.pressWorld = event.worldPosition;
    event.pressPosition = event.position;
    event.pressWorldPosition = event.worldPosition;
    press_.clickEligible = true;
    GameObject* downHandler = FindHandler<IPointerDownHandler>(hit);
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    // With no down handler the click handler stands in, so a component that only handles clicks
    // can still match in OnRelease.
    press_.pressTarget = downHandler ? downHandler : clickHandler;
    press_.dragTarget = FindHandler<IDragHandler>(hit);
    event.pointerPress = press_.pressTarget.get();
    Send<IPointerDownHandler>(downHandler, "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::OnMove(PointerEventData& event) {
    GameObject* drag = press_.dragTarget.get();
    if (!drag) return;
    event.pointerPress = press_.pressTarget.get();
    if (!press_.dragging) {
        // From a press at (100, 100), a move to (106, 107) is about 9.2 pixels and waits; (106,
        // 108) is exactly 10 and starts the drag.
        if ((event.position - press_.pressScreen).magnitude() < kDragThreshold) return;
        press_.dragging = true;
        event.dragging = true;
        Send<IBeginDragHandler>(drag, "OnBeginDrag",
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
        // A drag taken by another object (a list around a button) ends the
        // press on the first one: it is released and will not click.
        GameObject* pressed = press_.pressTarget.get();
        if (pressed && pressed != drag) {
            Send<IPointerUpHandler>(pressed, "OnPointerUp",
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
            press_.pressTarget = nullptr;
            press_.clickEligible = false;
        }
    }
    event.dragging = true;
    // Read again because OnBeginDrag may have destroyed the target. The move that starts a drag
    // also sends its first OnDrag.
    if (GameObject* target = press_.dragTarget.get()) {
        Send<IDragHandler>(target, "OnDrag", [&](IDragHandler& h) { h.OnDrag(event); });
    }
}

void EventSystem::OnRelease(GameObject* hit, PointerEventData& event) {
    GameObject* pressed = press_.pressTarget.get();
    event.pointerPress = pressed;
    event.dragging = press_.dragging;
    Send<IPointerUpHandler>(pressed, "OnPointerUp",
                            [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    if (press_.clickEligible && pressed && pressed == clickHandler) {
        Send<IPointerClickHandler>(pressed, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (press_.dragging) {
        if (GameObject* drag = press_.dragTarget.get()) {
            Send<IEndDragHandler>(drag, "OnEndDrag",
                                  [&](IEndDragHandler& h) { h.OnEndDrag(event); });
        }
    }
    // Without this, later moves would still find a drag target.
    press_ = Press{};
}

}  // namespace engine
