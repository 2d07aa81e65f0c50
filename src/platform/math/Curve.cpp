#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}

Curve::Curve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

void Curve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  // Stable, so keys given at the same time keep their order (the later one wins to its right).
  std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return Curve{{t0, v1}};
  const float slope = (v1 - v0) / (t1 - t0);
  return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::Constant(float t0, float t1, float value) {
  if (t0 == t1) return Curve{{t0, value}};
  return Curve{{t0, value}, {t1, value}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return Curve{{t0, v1}};
  return Curve{{t0, v0}, {t1, v1}};
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  // Written so that a NaN time takes the first branch instead of reaching the search.
  if (!(time > first.time)) return first.value;
  if (!(time < last.time)) return last.value;
  // first.time < time < last.time: the segment's end is the first key later than `time`.
  const auto end = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, EarlierThan);
  const Keyframe& k1 = *end;
  const Keyframe& k0 = *(end - 1);
  const float dt = k1.time - k0.time;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite basis: the two values and the two tangents scaled to the segment's length.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int Curve::AddKey(const Keyframe& key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();  // before the insert, which may move the keys
  keys_.insert(at, key);
  return static_cast<int>(index);
}

bool Curve::RemoveKey(int index) {
  if (index < 0 || index >= static_cast<int>(keys_.size())) return false;
  keys_.erase(keys_.begin() + index);
  return true;
}

}  // namespace fw
