/*
 * Passes the start and end of a drag on to the TitleManager found at that moment, and drops them
 * without one.
 */
#include "scenes/TitleDragArea.h"

#include "engine/GameObject.h"
#include "scenes/TitleManager.h"

void TitleDragArea::OnBeginDrag(const engine::PointerEventData&) {
    if (auto* title = engine::GameObject::FindObjectOfType<TitleManager>()) title->BeginDrag();
}

void TitleDragArea::OnEndDrag(const engine::PointerEventData&) {
    if (auto* title = engine::GameObject::FindObjectOfType<TitleManager>()) title->EndDrag();
}
