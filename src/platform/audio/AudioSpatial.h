#pragma once
// Where a sound is heard from: three-float positions at the audio layer's boundary, the
// listener's pose, and how loudness falls off with distance.

#include <cmath>

namespace fw {

struct AudioVec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline AudioVec3 operator-(const AudioVec3& a, const AudioVec3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline float Dot(const AudioVec3& a, const AudioVec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Length(const AudioVec3& a) {
  return std::sqrt(Dot(a, a));
}

/// The listener: where it is and which way it faces (unit axes, in the game's left-handed
/// world: +X right, +Y up, +Z forward).
struct ListenerPose {
  AudioVec3 position{};
  AudioVec3 right{1.0f, 0.0f, 0.0f};
  AudioVec3 up{0.0f, 1.0f, 0.0f};
  AudioVec3 forward{0.0f, 0.0f, 1.0f};
};

/// Something that can tell where the listener is (the listener component on the camera).
/// Asked once per audio update, after the camera has moved.
class ListenerPoseSource {
 public:
  virtual ~ListenerPoseSource() = default;
  virtual ListenerPose listenerPose() const = 0;
};

enum class AudioRolloff {
  Logarithmic,  ///< full volume up to minDistance, then minDistance / distance, held past
                ///< maxDistance
  Linear,       ///< full volume up to minDistance, falling in a straight line to 0 at maxDistance
};

/// Gain of a fully 3D sound at `distance` from the listener.
inline float DistanceGain(AudioRolloff mode, float distance, float minDistance, float maxDistance) {
  minDistance = minDistance > 0.0f ? minDistance : 0.0f;
  maxDistance = maxDistance > minDistance ? maxDistance : minDistance;
  if (!(distance > minDistance)) return 1.0f;  // NaN too: better heard than lost
  if (mode == AudioRolloff::Linear) {
    if (distance >= maxDistance) return 0.0f;
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
  }
  // 1/distance needs a near range to divide by; a centimetre stands in for none.
  const float nearest = minDistance > 0.01f ? minDistance : 0.01f;
  return nearest / (distance < maxDistance ? distance : maxDistance);
}

}  // namespace fw
