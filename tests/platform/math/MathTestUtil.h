#pragma once
// Comparisons the math tests share: vectors within a tolerance, rotations by the angle
// between them, and angles on the circle (359.9999 is next to 0).

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw::test {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
         << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

/// The same rotation (q and -q alike) within `degrees`.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float degrees) {
  // Quaternion::Angle snaps tiny angles to 0 and acos loses digits near 1, so measure the
  // chord instead: the turn is 4 atan2(|a - b|, |a + b|), b negated if that is shorter.
  const double a[4] = {actual.x, actual.y, actual.z, actual.w};
  double b[4] = {expected.x, expected.y, expected.z, expected.w};
  if (a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0) {
    for (double& c : b)
      c = -c;
  }
  double diff = 0, sum = 0;
  for (int i = 0; i < 4; ++i) {
    diff += (a[i] - b[i]) * (a[i] - b[i]);
    sum += (a[i] + b[i]) * (a[i] + b[i]);
  }
  const double angle =
      4.0 * std::atan2(std::sqrt(diff), std::sqrt(sum)) * 180.0 / 3.14159265358979323846;
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "rotations differ by " << angle << " degrees: (" << actual.x << ", " << actual.y << ", "
         << actual.z << ", " << actual.w << ") vs (" << expected.x << ", " << expected.y << ", "
         << expected.z << ", " << expected.w << ")";
}

/// How far apart two angles in degrees are around the circle, in [0, 180].
inline double CircleGap(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

}  // namespace fw::test
