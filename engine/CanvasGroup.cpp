/*
 * Decides whether a UI object may be interacted with by walking up its ancestors, and loads a
 * group's fields, keeping the current value where one is missing or mistyped.
 */
#include "engine/CanvasGroup.h"

#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
        // A disabled group is skipped, so it cannot block anything below it.
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return true;
}

void CanvasGroup::ReadFields(ComponentReader& reader) {
    alpha_ = reader.Float("alpha", alpha_);
    interactable_ = reader.Bool("interactable", interactable_);
    blocksRaycasts_ = reader.Bool("blocksRaycasts", blocksRaycasts_);
}

}  // namespace engine
