#pragma once
// Registers the vehicle folder's component types with the type registry, and the car
// templates with Resources ("CARS/<name>").

namespace fw::game {

void RegisterVehicleTypes();

}  // namespace fw::game
