/*
 * Builds, combines, applies and inverts transforms for column vectors, with the translation in
 * column 3. The builders write only the entries they need and rely on a default matrix being the
 * identity. The product and the point functions take the bottom row as 0 0 0 1, while Inverse
 * works on all four rows. Both inversions return nullopt when the matrix is too close to singular.
 */
#include "engine/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Matrix4x4 RotateX(float radians) {
    Matrix4x4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[1][1] = c;
    r.m[1][2] = -s;
    r.m[2][1] = s;
    r.m[2][2] = c;
    return r;
}

Matrix4x4 RotateY(float radians) {
    Matrix4x4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0][0] = c;
    r.m[0][2] = s;
    r.m[2][0] = -s;
    r.m[2][2] = c;
    return r;
}

Matrix4x4 RotateZ(float radians) {
    Matrix4x4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Vector3 e) {
    // z first, then x, then y: with column vectors the product reads Y X Z.
    return RotateY(e.y * kDegToRad) * RotateX(e.x * kDegToRad) * RotateZ(e.z * kDegToRad);
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    Matrix4x4 r;
    // Without rotation the trigonometry and two products are skipped.
    if (eulerDegrees.x != 0.0f || eulerDegrees.y != 0.0f || eulerDegrees.z != 0.0f) {
        r = Rotate(eulerDegrees);
    }
    // Scaling the columns equals rotation times scale, so the scale acts first: with x scale 2 and
    // 90 degrees about z, (1, 0, 0) becomes (2, 0, 0) and then (0, 2, 0).
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= scale.x;
        r.m[row][1] *= scale.y;
        r.m[row][2] *= scale.z;
    }
    r.m[0][3] = position.x;
    r.m[1][3] = position.y;
    r.m[2][3] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Scene transforms are affine (bottom row 0 0 0 1), which saves a
    // quarter of the work on the draw list's hot path.
    Matrix4x4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] +
                        (j == 3 ? m[i][3] : 0.0f);
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation, as fits directions and offsets rather than positions.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

std::optional<Matrix4x4> Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting.
    double a[4][8];
    // The left half holds the matrix and the right half the identity. Each row operation covers
    // all eight columns, so once the left half is the identity the right half is the inverse.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        }
        // Even the largest remaining entry is about zero, as with a scale of 0 on one axis.
        if (std::fabs(a[pivot][col]) < 1e-12) return std::nullopt;
        if (pivot != col) {
            for (int j = 0; j < 8; ++j) std::swap(a[pivot][j], a[col][j]);
        }
        double inv = 1.0 / a[col][col];
        for (int j = 0; j < 8; ++j) a[col][j] *= inv;
        // Clears the column above the pivot as well as below, so no back substitution is needed.
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            double f = a[row][col];
            if (f == 0.0) continue;
            for (int j = 0; j < 8; ++j) a[row][j] -= f * a[col][j];
        }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
    }
    return r;
}

// Solves for the point on the local plane z = 0 that lands on p. With scale 2 and translation (10,
// 0), p = (14, 6) leaves (4, 6) and gives (2, 3).
std::optional<Vector2> Matrix4x4::InversePlanePoint(Vector2 p) const {
    // On screen only x' = a x + b y + tx and y' = c x + d y + ty matter.
    double a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    double det = a * d - b * c;
    // The determinant is an area factor, so a scale of 0.00001 on both axes gives 1e-10 and is
    // refused.
    if (std::fabs(det) < 1e-9) return std::nullopt;
    double x = p.x - m[0][3];
    double y = p.y - m[1][3];
    return Vector2{static_cast<float>((d * x - b * y) / det),
                   static_cast<float>((a * y - c * x) / det)};
}

}  // namespace engine
