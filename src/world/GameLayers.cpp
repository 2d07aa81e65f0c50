/*
 * Gives six of the game's layers, 3 and 8 to 12, their names; layers 0, 2, 4 and 5 go unnamed
 * here.
 */
#include "world/GameLayers.h"

namespace fw::game::GameLayers {

void RegisterGameLayers() {
  LayerMask::SetLayerName(kWheelsIgnore, "WheelsIgnore");
  LayerMask::SetLayerName(kCar, "Car");
  LayerMask::SetLayerName(kWheels, "Wheels");
  LayerMask::SetLayerName(kTrack, "Track");
  LayerMask::SetLayerName(kProps, "Props");
  LayerMask::SetLayerName(kZones, "Zones");
}

}  // namespace fw::game::GameLayers
