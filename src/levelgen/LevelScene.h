#pragma once
// Builds a planned level into the scene being loaded: the shared base, the world around the
// track, the track's deck and every piece, the one collider of all its static solids, and the
// spawn poses; then the level state starts. Meant for a scene builder of the build list, so
// that the whole level starts at once when the load finishes.

namespace fw::game {

struct LevelPlan;

/// Builds level `number` (its build number) from its plan; false when it cannot be played
/// (it has no start).
bool BuildLevel(const LevelPlan& plan, int number);

}  // namespace fw::game
