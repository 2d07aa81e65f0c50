#pragma once
// A 4x4 matrix stored column by column (m[column * 4 + row]), the layout OpenGL takes as it
// is. Points are columns: M * v, and (A * B) * v == A * (B * v).
//
// Object and view space are the engine's left-handed space (+Z forward, into the screen);
// only the projections below leave it, for OpenGL's clip space.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw {

struct Matrix4x4 {
  float m[16] = {};  // zero by default; identity() for the identity

  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  const float* data() const { return m; }

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
  }

  /// Scale first, then rotation, then translation.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
  }
  static Matrix4x4 Rotate(Quaternion rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
  }
  static Matrix4x4 Scale(Vector3 scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
  }

  /// Perspective projection from view space (+Z forward) to OpenGL clip space: the near plane
  /// maps to depth -1, the far plane to +1. `fovDegrees` is the vertical field of view.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  /// Orthographic projection of the view-space box to OpenGL clip space (near -1, far +1).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  /// The object-to-world matrix of something at `from` looking at `to` (its +Z towards `to`,
  /// its +Y towards `up`). A camera's view matrix is the inverse of this.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::up());

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
  friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
      if (a.m[i] != b.m[i]) return false;
    }
    return true;
  }

  /// The inverse; a singular matrix (determinant 0) has none and gives the zero matrix.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const { return *this == identity(); }

  Vector4 GetColumn(int index) const;
  void SetColumn(int index, Vector4 column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, Vector4 row);

  /// A point through the full matrix, divided by the resulting w (skipped when w is 0).
  Vector3 MultiplyPoint(Vector3 point) const;
  /// A point through an affine matrix (the bottom row is ignored): faster, no divide.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  /// A direction: rotation and scale only, no translation.
  Vector3 MultiplyVector(Vector3 direction) const;

  /// The translation of a TRS matrix.
  Vector3 position() const { return {m[12], m[13], m[14]}; }
  /// The scale of a TRS matrix (the lengths of its axes; x is negative for a mirrored one).
  Vector3 lossyScale() const;
  /// The rotation of a TRS matrix, with the scale taken out.
  Quaternion rotation() const;
};

// Arrays of these go to OpenGL as they are: no padding, no hidden members.
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));

}  // namespace fw
