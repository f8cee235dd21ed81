/*
 * Loads the sorting, render mode and camera of a UI root from its scene-file entry, and moves the
 * camera link to the matching copy when a subtree is instantiated.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"

namespace engine {

void Canvas::ReadFields(ComponentReader& reader) {
    sortingOrder_ = reader.Int("sortingOrder", sortingOrder_);
    overrideSorting_ = reader.Bool("overrideSorting", overrideSorting_);
    // A missing or mistyped field reads as empty, so renderMode_ keeps its value and no second
    // error is raised below.
    std::string mode = reader.String("renderMode", "");
    if (mode == "ScreenSpaceOverlay")
        renderMode_ = RenderMode::ScreenSpaceOverlay;
    else if (mode == "ScreenSpaceCamera")
        renderMode_ = RenderMode::ScreenSpaceCamera;
    else if (!mode.empty())
        reader.Error("unknown renderMode \"" + mode + "\"");
    reader.ComponentOf<Camera>("worldCamera", Need::Optional,
                               [this](Camera* camera) { worldCamera_ = camera; });
}

void Canvas::OnCloned(const CloneMap& map) {
    worldCamera_ = map.Remap(worldCamera_);
}

}  // namespace engine
