#pragma once
// Fits the design area (640 x 1136 by default) into the screen by narrowing
// its camera's viewport: bars at the sides on a wider screen, above and below
// on a taller one. Runs once, when its object starts.

#include "engine/Cloneable.h"
#include "engine/Rect.h"

class Aspect : public engine::Cloneable<Aspect> {
  public:
    enum class ALIGN { CENTER = 0, UP = 1, DOWN = 2, LEFT = 3, RIGTH = 4 };

    float baseWidth = 640.0f;
    float baseHeight = 1136.0f;
    ALIGN screenAligh = ALIGN::CENTER;

    // The viewport (fractions of the screen, lower-left origin) for a screen
    // of the given pixel size; `current` is kept where the alignment does
    // not apply to the screen's shape, and for an empty screen or base.
    static engine::Rect FitViewport(float screenWidth, float screenHeight, float baseWidth,
                                    float baseHeight, ALIGN align, engine::Rect current);

    // Scene fields: "baseWidth", "baseHeight", "screenAligh" (0-4 or a name).
    void ReadFields(engine::ComponentReader& reader) override;

  protected:
    void Start() override;
};
