#include "platform/math/Matrix4x4.h"

#include <cassert>
#include <cmath>

namespace fw {

namespace {

// The six 2x2 minors of the top two rows and of the bottom two (columns in the order
// 01 02 03 12 13 23), in double: the Laplace expansion that the determinant and the inverse
// are both built from.
struct Minors {
  double top[6];
  double bottom[6];
  explicit Minors(const Matrix4x4& m) {
    const int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (int i = 0; i < 6; ++i) {
      const int p = pairs[i][0], q = pairs[i][1];
      top[i] = double(m(0, p)) * m(1, q) - double(m(1, p)) * m(0, q);
      bottom[i] = double(m(2, p)) * m(3, q) - double(m(3, p)) * m(2, q);
    }
  }
  double determinant() const {
    // Each top minor pairs with the bottom minor of the other two columns.
    return top[0] * bottom[5] - top[1] * bottom[4] + top[2] * bottom[3] + top[3] * bottom[2] -
           top[4] * bottom[1] + top[5] * bottom[0];
  }
};

int CheckedIndex(int index) {
  assert(index >= 0 && index < 4);
  return index < 0 ? 0 : (index > 3 ? 3 : index);
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  r.SetColumn(0, Vector4{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0} * scale.x);
  r.SetColumn(1, Vector4{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0} * scale.y);
  r.SetColumn(2, Vector4{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0} * scale.z);
  r.SetColumn(3, Vector4{position, 1.0f});
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // OpenGL's clip space is right-handed (it looks down -Z) and ours looks down +Z, so the
  // usual OpenGL projection is taken with its z column negated: w = +z, and z = near lands
  // on -1, z = far on +1.
  r(2, 2) = (zFar + zNear) / (zFar - zNear);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  r(3, 2) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  // As in Perspective, z is not negated: +Z runs into the screen, near -1, far +1.
  r(2, 2) = 2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      r(row, c) =
          a(row, 0) * b(0, c) + a(row, 1) * b(1, c) + a(row, 2) * b(2, c) + a(row, 3) * b(3, c);
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
}

Matrix4x4 Matrix4x4::inverse() const {
  const Minors minors(*this);
  const double det = minors.determinant();
  if (det == 0.0 || !std::isfinite(det)) return zero();
  const double k = 1.0 / det;
  const auto& [s0, s1, s2, s3, s4, s5] = minors.top;
  const auto& [c0, c1, c2, c3, c4, c5] = minors.bottom;
  auto a = [this](int row, int column) { return double((*this)(row, column)); };
  const double inv[4][4] = {
      {a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3,
       a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
      {-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1,
       -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
      {a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0,
       a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
      {-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0,
       -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0},
  };
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c)
      r(row, c) = float(inv[row][c] * k);
  }
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c)
      r(c, row) = (*this)(row, c);
  }
  return r;
}

float Matrix4x4::determinant() const {
  return float(Minors(*this).determinant());
}

Vector4 Matrix4x4::GetColumn(int index) const {
  const float* c = m + CheckedIndex(index) * 4;
  return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  float* c = m + CheckedIndex(index) * 4;
  c[0] = column.x;
  c[1] = column.y;
  c[2] = column.z;
  c[3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
  const int r = CheckedIndex(index);
  return {m[r], m[4 + r], m[8 + r], m[12 + r]};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  const int r = CheckedIndex(index);
  m[r] = row.x;
  m[4 + r] = row.y;
  m[8 + r] = row.z;
  m[12 + r] = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 v = *this * Vector4{point, 1.0f};
  const Vector3 xyz{v.x, v.y, v.z};
  return v.w != 0.0f ? xyz / v.w : xyz;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
  return MultiplyVector(point) + position();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 d) const {
  return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
          m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Vector3 Matrix4x4::lossyScale() const {
  const Vector3 x{m[0], m[1], m[2]};
  const Vector3 y{m[4], m[5], m[6]};
  const Vector3 z{m[8], m[9], m[10]};
  // Axes whose x cross y points against z are mirrored; the mirror is reported on x.
  const float mirror = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
  return {x.magnitude() * mirror, y.magnitude(), z.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
  // The forward and up axes fix the rotation; x follows from them, mirrored or not. Going
  // through LookRotation also copes with a zero scale on one axis.
  return Quaternion::LookRotation(Vector3{m[8], m[9], m[10]}, Vector3{m[4], m[5], m[6]});
}

}  // namespace fw
