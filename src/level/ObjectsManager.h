#pragma once
// The level's manager: the level state (world/LevelState.h) with the rules that fill it. When
// it is switched on it spawns the car at the pose of the current checkpoint, publishes the
// car's components and applies the profile's display settings; every frame it derives a few
// values from the car. Those rules need the car's, the interface's and the profile's types,
// which is why they live here, above the folders that only read the state.

#include "world/LevelState.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ObjectsManager : public LevelState {
 public:
  void OnCreate() override;
  void Update() override;

  /// Spawns the car at playerHolder; called once on creation.
  void InstantiatePlayer();
  /// Opens a scene of the level catalogue (single mode).
  void LoadAddressableScene(int number);

  static void Reflect(TypeBuilder<ObjectsManager>& t);
};

}  // namespace fw::game
