#pragma once
// The game's physics layers and the masks built from them, in one place so that the car,
// the level pieces and the camera agree.

#include "platform/core/LayerMask.h"

namespace fw::game::GameLayers {

constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;
/// Colliders the wheels neither ground nor unground on (decorations, soft props).
constexpr int kWheelsIgnore = 3;
constexpr int kWater = 4;
constexpr int kUi = 5;
/// The car body and its roof.
constexpr int kCar = 8;
/// The car's wheels.
constexpr int kWheels = 9;
/// Static track: road, ramps, loops, walls.
constexpr int kTrack = 10;
/// Moving and loose level objects the car can stand on or push.
constexpr int kProps = 11;
/// Trigger zones (finish, water, checkpoints, camera zones).
constexpr int kZones = 12;

constexpr int Bit(int layer) {
  return 1 << layer;
}

/// What the car's ground and roof rays hit: everything solid but the car itself.
constexpr int kCarGroundRayMask = Bit(kDefault) | Bit(kWheelsIgnore) | Bit(kTrack) | Bit(kProps);
/// What the chase camera's anti-sink ray hits.
constexpr int kCameraGroundMask = Bit(kDefault) | Bit(kTrack);

/// Names the game's layers (LayerMask::NameToLayer finds them).
void RegisterGameLayers();

}  // namespace fw::game::GameLayers
