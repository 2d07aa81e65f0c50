#include "platform/math/Quaternion.h"

#include <cmath>

namespace fw {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;

// Euler angles are built and read back in double so that a round trip through float
// quaternions loses nothing the floats themselves do not.
struct QuatD {
  double x, y, z, w;
};

QuatD Mul(const QuatD& a, const QuatD& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Degrees in [0, 360) as a float; a value that rounds up to 360 is 0.
float WrapDegrees(double radians) {
  double d = std::fmod(radians / kDegToRad, 360.0);
  if (d < 0.0) d += 360.0;
  const float f = static_cast<float>(d);
  return f >= 360.0f ? 0.0f : f + 0.0f;  // + 0 turns -0 into 0
}

// Below this cos(x) the pitch is taken as straight up or down: y and z turn about one axis,
// and splitting the turn between them would only amplify rounding noise.
constexpr double kGimbalCos = 1e-4;

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const double len =
      std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
  if (len < 1e-12) return identity();
  const double half = degrees * kDegToRad * 0.5;
  const double s = std::sin(half) / len;
  return {float(axis.x * s), float(axis.y * s), float(axis.z * s), float(std::cos(half))};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  auto about = [](double degrees, int axis) {
    const double half = degrees * kDegToRad * 0.5;
    QuatD q{0, 0, 0, std::cos(half)};
    (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = std::sin(half);
    return q;
  };
  // z first, then x, then y: q = qY * qX * qZ.
  const QuatD q = Mul(Mul(about(y, 1), about(x, 0)), about(z, 2));
  return {float(q.x), float(q.y), float(q.z), float(q.w)};
}

Vector3 Quaternion::eulerAngles() const {
  const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n < 1e-12) return Vector3::zero();
  const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  // The rotation matrix entries that the decomposition R = Ry * Rx * Rz needs:
  //   m12 = -sin x, (m02, m22) = cos x (sin y, cos y), (m10, m11) = cos x (sin z, cos z).
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m01 = 2.0 * (qx * qy - qw * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double sinX = -m12;
  const double cosX = std::hypot(m10, m11);
  const double ax = std::atan2(sinX, cosX);
  double ay, az;
  if (cosX > kGimbalCos) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Straight down (sin x = 1) the matrix holds only y - z, straight up only y + z; with
    // z = 0 both read (m01, m00) as the y turn.
    az = 0.0;
    ay = sinX > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
  }
  return {WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f == Vector3::zero() || t == Vector3::zero()) return identity();
  const float d = Vector3::Dot(f, t);
  if (d < -1.0f + 1e-6f) return AngleAxis(180.0f, Vector3::AnyPerpendicular(f));
  const Vector3 c = Vector3::Cross(f, t);
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r.Normalize();
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  // Columns of the rotation matrix: m(row, col).
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates, which keeps the square root well away
  // from zero.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = Mathf::Abs(Dot(a, b));
  if (d > 0.999999f) return 0.0f;
  return 2.0f * std::acos(Mathf::Min(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (!(n > 0.0f)) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  // In double, where the squared length of any four floats fits: in float it overflows for
  // large components and the "unit" result came out as zero. With an infinite or NaN
  // component there is no direction, as with a zero quaternion.
  const double n =
      std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
  if (!(n > 1e-12) || !std::isfinite(n)) return identity();
  return {float(q.x / n), float(q.y / n), float(q.z / n), float(q.w / n)};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {  // the other way round is shorter
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) return LerpUnclamped(a, b, t);  // nearly the same: sin(angle) ~ 0
  const float angle = std::acos(Mathf::Min(d, 1.0f));
  const float s = std::sin(angle);
  const float wa = std::sin((1.0f - t) * angle) / s;
  const float wb = std::sin(t * angle) / s;
  return Normalize(
      {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize(
      {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion q = normalized();
  // atan2 of the vector part's length keeps small angles exact, where acos(w) would not.
  const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  degrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
  if (s < 1e-7f) {
    axis = Vector3::right();
    if (q.w > 0.0f) degrees = 0.0f;
    return;
  }
  axis = Vector3{q.x / s, q.y / s, q.z / s};
}

}  // namespace fw
