#pragma once
// A 4 x 4 affine transform acting on column vectors (p' = M p; the bottom
// row stays 0 0 0 1). The scene is drawn
// orthographically, so only the x and y rows matter on screen; keeping the
// full matrix lets a spin about the vertical axis narrow a picture.

#include <optional>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Matrix4x4 {
  public:
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    // Euler angles in degrees, applied about z, then x, then y.
    static Matrix4x4 Rotate(Vector3 eulerDegrees);
    static Matrix4x4 TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // General inverse; nothing when the matrix is singular.
    std::optional<Matrix4x4> Inverse() const;
    // The plane point that this matrix maps onto the given screen-plane
    // point, ignoring depth; nothing when the mapping has collapsed (a zero
    // scale or a spin of 90 degrees).
    std::optional<Vector2> InversePlanePoint(Vector2 p) const;
};

}  // namespace engine
