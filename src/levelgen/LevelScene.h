#pragma once
// Builds a planned level into the scene being loaded: the shared base, the world around the
// track, the track's deck and every piece, the one collider of all its static solids, and the
// spawn poses; then the level state starts. The level scenes of the build list (numbered as
// level/LevelScenes.h says) are built this way each time they load, so an edited file shows on
// the next restart; a level whose file does not exist yet loads nothing, with a line in the
// log.

namespace fw::game {

struct LevelPlan;

/// Builds level `number` (its build number) from its plan; false when it cannot be played
/// (it has no start).
bool BuildLevel(const LevelPlan& plan, int number);

/// Builds level `number` from its file into the scene being loaded; false (logged) when the
/// file is missing or wrong.
bool BuildLevelFromFile(int number);

/// Lists every level scene with the scene manager.
void RegisterLevelScenes();

}  // namespace fw::game
