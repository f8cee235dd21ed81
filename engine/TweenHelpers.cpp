/*
 * Turns named animations into tweens by wrapping an object's accessors in getter and setter
 * closures and passing them to the Tweens factories, which register the result for the frame loop.
 * The closures hold raw pointers and dereference them untested, so every public helper checks its
 * pointer first or forwards to one that does. The target set at the end of each chain is that same
 * pointer, which is how KillTarget finds the tween before the object goes away.
 */
#include "engine/TweenHelpers.h"

#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/Graphic.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Callers return an empty handle when this is false. The helper's name leads the log line, as in
// "DOMove: no object to animate".
template <class T>
bool present(T* object, const char* helper) {
    if (object) return true;
    Debug::LogError(std::string(helper) + ": no object to animate");
    return false;
}

// Building the closure reads nothing. Tweener calls its getter in Startup, once any delay has
// passed, so such a tween starts from where the transform is then, not where it was when the
// helper was called.
Tweens::Vector3Getter localPosition(Transform* t) {
    return [t] { return t->localPosition(); };
}
Tweens::Vector3Setter setLocalPosition(Transform* t) {
    return [t](const Vector3& v) { t->SetLocalPosition(v); };
}
Tweens::Vector3Getter worldPosition(Transform* t) {
    return [t] { return t->position(); };
}
Tweens::Vector3Setter setWorldPosition(Transform* t) {
    return [t](const Vector3& v) { t->SetPosition(v); };
}

// A tween of one axis of the local position, leaving the others as they are then.
Tween localAxis(Transform* t, float Vector3::*axis, float end, float duration) {
    return Tweens::To<float>([t, axis] { return t->localPosition().*axis; },
                             [t, axis](float v) {
                                 // The whole position is read again on each write, so an x tween
                                 // and a y tween can share a transform. With the position at (1,
                                 // 2, 3), writing 5 to y stores (1, 5, 3); a position cached at
                                 // the start would undo the other tween's steps.
                                 Vector3 p = t->localPosition();
                                 p.*axis = v;
                                 t->SetLocalPosition(p);
                             },
                             end, duration)
        .SetTarget(t);
}

// Serves the drawables that offer color() and SetAlpha(). The tween is filed under the drawable
// itself, so killing the tweens of its Transform does not reach it.
template <class Drawable>
Tween fade(Drawable* d, float alpha, float duration) {
    return Tweens::To<float>([d] { return d->color().a; }, [d](float a) { d->SetAlpha(a); }, alpha,
                             duration)
        .SetTarget(d);
}

// Interpolates all four channels, alpha included. A fade running on its own on the same drawable
// therefore competes with it, and in each frame the one registered later writes last.
template <class Drawable>
Tween color(Drawable* d, Color end, float duration) {
    return Tweens::To<Color>([d] { return d->color(); }, [d](const Color& c) { d->SetColor(c); },
                             end, duration)
        .SetTarget(d);
}

}  // namespace

// The end is a world position. If the handle is made relative before the start, Tweener adds it to
// the starting value instead: from x = 2 with an end of 5, the move stops at 7.
Tween DOMove(Transform* t, Vector3 end, float duration) {
    if (!present(t, "DOMove")) return {};
    return Tweens::To<Vector3>(worldPosition(t), setWorldPosition(t), end, duration).SetTarget(t);
}

Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
    if (!present(t, "DOLocalMove")) return {};
    return Tweens::To<Vector3>(localPosition(t), setLocalPosition(t), end, duration).SetTarget(t);
}

Tween DOLocalMoveX(Transform* t, float x, float duration) {
    if (!present(t, "DOLocalMoveX")) return {};
    return localAxis(t, &Vector3::x, x, duration);
}

Tween DOLocalMoveY(Transform* t, float y, float duration) {
    if (!present(t, "DOLocalMoveY")) return {};
    return localAxis(t, &Vector3::y, y, duration);
}

Tween DOScale(Transform* t, Vector3 end, float duration) {
    if (!present(t, "DOScale")) return {};
    return Tweens::To<Vector3>([t] { return t->localScale(); },
                               [t](const Vector3& s) { t->SetLocalScale(s); }, end, duration)
        .SetTarget(t);
}

// The null check is left to the vector overload; an end of 2 becomes (2, 2, 2).
Tween DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}

// Works on the three Euler angles rather than a quaternion, and the mode is handed on to the
// rotate tween.
Tween DOLocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!present(t, "DOLocalRotate")) return {};
    return Tweens::Rotate([t] { return t->localEulerAngles(); },
                          [t](const Vector3& e) { t->SetLocalEulerAngles(e); }, end, duration, mode)
        .SetTarget(t);
}

Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!present(t, "DOPunchRotation")) return {};
    return Tweens::Punch([t] { return t->localEulerAngles(); },
                         [t](const Vector3& e) { t->SetLocalEulerAngles(e); }, punch, duration,
                         vibrato, elasticity)
        .SetTarget(t);
}

Tween DOJump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    if (!present(t, "DOJump")) return {};
    return Tweens::Jump(worldPosition(t), setWorldPosition(t), end, power, jumps, duration)
        .SetTarget(t);
}

Tween DOLocalJump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    if (!present(t, "DOLocalJump")) return {};
    return Tweens::Jump(localPosition(t), setLocalPosition(t), end, power, jumps, duration)
        .SetTarget(t);
}

// The points are read as world positions here and as local ones in DOLocalPath, so the same list
// gives different routes under a parent that is moved, turned or scaled.
Tween DOPath(Transform* t, const std::vector<Vector3>& points, float duration, int resolution) {
    if (!present(t, "DOPath")) return {};
    return Tweens::Path(worldPosition(t), setWorldPosition(t), points, duration, resolution)
        .SetTarget(t);
}

Tween DOLocalPath(Transform* t, const std::vector<Vector3>& points, float duration,
                  int resolution) {
    if (!present(t, "DOLocalPath")) return {};
    return Tweens::Path(localPosition(t), setLocalPosition(t), points, duration, resolution)
        .SetTarget(t);
}

Tween DOFade(Graphic* graphic, float alpha, float duration) {
    if (!present(graphic, "DOFade")) return {};
    return fade(graphic, alpha, duration);
}

Tween DOFade(SpriteRenderer* sprite, float alpha, float duration) {
    if (!present(sprite, "DOFade")) return {};
    return fade(sprite, alpha, duration);
}

// A CanvasGroup is read through alpha() rather than color(), so it cannot go through the shared
// fade template.
Tween DOFade(CanvasGroup* group, float alpha, float duration) {
    if (!present(group, "DOFade")) return {};
    return Tweens::To<float>([group] { return group->alpha(); },
                             [group](float a) { group->SetAlpha(a); }, alpha, duration)
        .SetTarget(group);
}

Tween DOColor(Graphic* graphic, Color end, float duration) {
    if (!present(graphic, "DOColor")) return {};
    return color(graphic, end, duration);
}

Tween DOColor(SpriteRenderer* sprite, Color end, float duration) {
    if (!present(sprite, "DOColor")) return {};
    return color(sprite, end, duration);
}

}  // namespace engine
