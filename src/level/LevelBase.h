#pragma once
// What every level has, whatever its track: the level state (ObjectsManager, with SlowMotion
// beside it), the explosion manager, the spawn poses, the camera rig with its finish camera,
// the interface, the music object and the sound slots. The level state stays switched off
// while the rest of the level is built, and StartLevelBase switches it on (it spawns the car
// at once), so everything it refers to is in place by then.

#include <vector>

#include "level/LevelInterface.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class GameObject;
class Transform;
}  // namespace fw

namespace fw::game {

class ObjectsManager;
struct LevelSettings;

struct LevelBase {
  GameObject* managerObject = nullptr;
  ObjectsManager* manager = nullptr;
  GameObject* mainCamera = nullptr;
  GameObject* finishCamera = nullptr;
  /// Parent of the spawn poses, turned so that a car facing its own +z faces the level's +x.
  Transform* spawns = nullptr;
  LevelInterface ui;
};

/// Builds the base of level `number`.
LevelBase BuildLevelBase(int number, const LevelSettings& settings);
/// Puts the chase camera beside the car's spawn point, where it will follow from.
void PlaceCamera(LevelBase& base, Vector3 start);
/// Adds a spawn pose (the next index of ObjectsManager.checkpoints) at a world position.
void AddSpawnPose(LevelBase& base, Vector3 position);
/// Gives the results panels their checkpoint layouts, bound to the level's button handlers
/// (a level with checkpoints; the others never show them).
void AddCheckpointLayouts(LevelBase& base);
/// Switches the level state on.
void StartLevelBase(LevelBase& base);

}  // namespace fw::game
