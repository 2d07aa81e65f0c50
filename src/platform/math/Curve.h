#pragma once
// A keyframed curve: keys of (time, value, inTangent, outTangent) sorted by time. Between two
// keys the value follows a cubic Hermite segment leaving the first key with its out-tangent
// and reaching the second with its in-tangent; before the first key and after the last the
// end values hold. One key makes a constant curve, no keys the constant 0.
//
// Curves built in code usually give only (time, value): the tangents are then 0, and between
// keys (t0, a) and (t1, b) the value is a + (b - a)(3s^2 - 2s^3) with s = (t - t0)/(t1 - t0).
//
// Evaluate is a binary search and a few multiplications; it never allocates.

#include <initializer_list>
#include <vector>

namespace fw {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  /// Slopes (value per unit of time) arriving at and leaving the key. An infinite tangent
  /// makes the segment it touches a step: it holds the earlier key's value.
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class Curve {
 public:
  Curve() = default;
  /// The keys in any order (sorted here); `{{0, 1}, {2, 5}}` gives zero tangents.
  Curve(std::initializer_list<Keyframe> keys);
  explicit Curve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1), held beyond both ends.
  static Curve Linear(float t0, float v0, float t1, float v1);
  /// The value `value` from t0 to t1 (and everywhere else).
  static Curve Constant(float t0, float t1, float value);
  /// From (t0, v0) to (t1, v1) with flat ends.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  /// Adds a key with zero tangents and returns its index; -1 and nothing added when a key
  /// already has this exact time.
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  int AddKey(const Keyframe& key);
  /// Removes the key at `index`; false when there is none.
  bool RemoveKey(int index);

  friend bool operator==(const Curve&, const Curve&) = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace fw
