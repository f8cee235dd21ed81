/*
 * Blinks one graphic by switching its alpha between 1 and 0 from a clock that Update runs.
 */
#include "scenes/TouchToStart.h"

#include "engine/CloneMap.h"
#include "engine/ComponentReader.h"
#include "engine/Graphic.h"
#include "engine/Time.h"

void TouchToStart::Update() {
    moveTime += engine::Time::deltaTime();
    // Restarts at 0 without carrying the excess over: 2.09 + 0.03 = 2.12 gives 0, not 0.02.
    if (moveTime >= kCycle) moveTime = 0;
    if (engine::Graphic* image = refImage.get()) image->SetAlpha(moveTime < kShown ? 1.0f : 0.0f);
}

bool TouchToStart::shown() const {
    return moveTime < kShown;
}

void TouchToStart::ReadFields(engine::ComponentReader& reader) {
    reader.ComponentOf<engine::Graphic>("refImage", engine::Need::Required,
                                        [this](engine::Graphic* g) { refImage = g; });
}

void TouchToStart::OnCloned(const engine::CloneMap& map) {
    refImage = map.Remap(refImage);
}
