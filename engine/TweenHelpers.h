#pragma once
// The tweens the game asks for by name, on transforms and drawables. Each
// one targets what it animates (the Transform or the component), so killing
// that target, or destroying its object, stops it. A null object gets an
// error in the log and an empty handle, never a crash.

#include <vector>

#include "engine/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;
class Transform;

Tween DOMove(Transform* transform, Vector3 end, float duration);
Tween DOLocalMove(Transform* transform, Vector3 end, float duration);
Tween DOLocalMoveX(Transform* transform, float x, float duration);
Tween DOLocalMoveY(Transform* transform, float y, float duration);

Tween DOScale(Transform* transform, Vector3 end, float duration);
Tween DOScale(Transform* transform, float end, float duration);

// Euler angles in degrees (see RotateMode).
Tween DOLocalRotate(Transform* transform, Vector3 end, float duration,
                    RotateMode mode = RotateMode::Fast);
// Swings the local rotation by punch and back to rest.
Tween DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// Jumps to end in `jumps` arcs of height power.
Tween DOJump(Transform* transform, Vector3 end, float power, int jumps, float duration);
Tween DOLocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration);

// Moves along a Catmull-Rom curve from where the object is through the points.
Tween DOPath(Transform* transform, const std::vector<Vector3>& points, float duration,
             int resolution = 10);
Tween DOLocalPath(Transform* transform, const std::vector<Vector3>& points, float duration,
                  int resolution = 10);

// Image and Text are Graphics.
Tween DOFade(Graphic* graphic, float alpha, float duration);
Tween DOFade(SpriteRenderer* sprite, float alpha, float duration);
Tween DOFade(CanvasGroup* group, float alpha, float duration);
Tween DOColor(Graphic* graphic, Color end, float duration);
Tween DOColor(SpriteRenderer* sprite, Color end, float duration);

}  // namespace engine
