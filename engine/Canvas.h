#pragma once
// The root of a UI tree: pictures and texts below it are drawn in tree
// order, all at the canvas's sorting order. A canvas nested in another
// joins its parent's order unless overrideSorting is set.

#include <string>

#include "engine/Camera.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Cloneable<Canvas> {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    // Overlay canvases are drawn over everything the cameras show.
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of a ScreenSpaceCamera canvas; null = the UI camera.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

    void ReadFields(ComponentReader& reader) override;
    void OnCloned(const CloneMap& map) override;

  private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
