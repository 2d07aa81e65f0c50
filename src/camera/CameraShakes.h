#pragma once
// The level camera's shakes. The level builds its view ("Main Camera", under the chase rig)
// with a CameraShaker (platform/services/CameraShake.h); game code shakes it through here,
// by the shakes' names below or with its own values. Without a level camera nothing happens.

namespace fw::game {

struct ShakeValues {
  float magnitude;
  float roughness;
  float fadeIn;   ///< seconds of game time
  float fadeOut;  ///< seconds of game time
};

/// The car blown up.
inline constexpr ShakeValues kCarDestroyedShake{8.0f, 4.0f, 1.0f, 0.3f};
/// An explosive barrel's boost, and the low one of a barrel set for it.
inline constexpr ShakeValues kBoostShake{10.0f, 10.0f, 1.0f, 1.0f};
inline constexpr ShakeValues kLowBoostShake{2.0f, 2.0f, 1.0f, 1.0f};

/// One shake of the level camera: rises over fadeIn, falls over fadeOut.
void ShakeCamera(float magnitude, float roughness, float fadeIn, float fadeOut);
inline void ShakeCamera(const ShakeValues& v) {
  ShakeCamera(v.magnitude, v.roughness, v.fadeIn, v.fadeOut);
}

}  // namespace fw::game
