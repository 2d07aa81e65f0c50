#pragma once
// The critically damped spring behind Mathf::SmoothDamp and the vectors' SmoothDamp, written
// once for floats and vectors alike.

#include "platform/math/Mathf.h"

namespace fw::smooth_damp {

inline float Dot(float a, float b) {
  return a * b;
}
inline float ClampLength(float v, float maxLength) {
  return Mathf::Clamp(v, -maxLength, maxLength);
}
template <class V>
float Dot(const V& a, const V& b) {
  return V::Dot(a, b);
}
template <class V>
V ClampLength(const V& v, float maxLength) {
  return V::ClampMagnitude(v, maxLength);
}

/// One step of the spring from `current` towards `target`; `velocity` carries its state
/// between calls. The speed limit applies to the length of the change; the result never
/// passes the target. No time (or a NaN step) changes nothing.
template <class T>
T Step(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A close approximation of exp(-x) that stays stable for large steps.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const T change = ClampLength(current - target, maxSpeed * smoothTime);
  const T clampedTarget = current - change;
  const T temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  T output = clampedTarget + (change + temp) * decay;
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = T{};
  }
  return output;
}

}  // namespace fw::smooth_damp
