/*
 * Stores a clip's curves and events, and works out its length from them when none is set.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace fw {

float AnimationClip::length() const {
  // A negative length means "not set"; zero is a valid explicit length.
  if (length_ >= 0.0f) return length_;
  float end = 0.0f;
  for (const CurveBinding& b : curves_) {
    if (!b.curve.keys().empty()) end = std::max(end, b.curve.keys().back().time);
  }
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::AddCurve(std::string path, std::string type, std::string property,
                             Curve curve) {
  curves_.push_back({std::move(path), std::move(type), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound places an event after those with the same time, so ties keep the order they were
  // added in.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

float EvaluateStepped(const Curve& curve, float time) {
  const auto& keys = curve.keys();
  if (keys.empty()) return 0.0f;
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  // Before the first key the first value holds; there is no earlier key to step back to.
  return it == keys.begin() ? keys.front().value : std::prev(it)->value;
}

}  // namespace fw
