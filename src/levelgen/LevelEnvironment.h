#pragma once
// The world around a level's track: the sky, ambient light and fog of its time of day, the
// sun, the post-processing object, and the ground below with hills and trees behind, laid out
// along the track's length.

#include <cstdint>
#include <string>

namespace fw {
class GameObject;
}

namespace fw::game {

struct LevelSettings;

/// How far the ground reaches past either end of the track.
inline constexpr float kGroundMargin = 800.0f;

struct LevelEnvironment {
  GameObject* sun = nullptr;
  /// Carries the level's post-processing volume (LevelState.PostProcessing).
  GameObject* postProcessing = nullptr;
};

/// Sets the sky for the level's time of day and makes the sun, the post-processing object,
/// the ground (solid) and the scenery, for a track from x0 to x1. `seed` places the scenery.
LevelEnvironment BuildEnvironment(const LevelSettings& settings, float x0, float x1, uint32_t seed);

}  // namespace fw::game
