#pragma once
// A camera maps world space onto its viewport, a rectangle of the screen
// given as fractions (x, y, width, height; lower-left origin). The game
// draws through the orthographic camera "UICamera": orthographicSize is
// half the visible height in world units (568 shows the 1136-unit design
// canvas), and the fitting code narrows rect() to letterbox it.

#include <string>

#include "engine/Cloneable.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Camera : public Cloneable<Camera> {
  public:
    static constexpr float kDesignWidth = 640.0f;
    static constexpr float kDesignHeight = 1136.0f;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical field of view in degrees, for perspective cameras.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    Rect rect() const { return rect_; }
    void SetRect(Rect viewport) { rect_ = viewport; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Rect pixelRect() const;

    // Orthographic mapping; the perspective cameras of the game only hold
    // parameters for its own fitting code.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The camera named "UICamera", else the deepest camera, else a built-in
    // design camera (full screen, orthographicSize 568) so input always maps.
    static const Camera& ui();
    static Camera* main();

    void ReadFields(ComponentReader& reader) override;

  private:
    bool orthographic_ = true;
    float orthographicSize_ = kDesignHeight * 0.5f;
    float fieldOfView_ = 60.0f;
    Rect rect_ = {0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
};

}  // namespace engine
