#include "engine/Tween.h"

namespace engine {

void Tweens::Update(float, float) {}
void Tweens::KillTarget(const void*, bool) {}

}  // namespace engine
