#pragma once
// Registers the vehicle folder's component types with the type registry.

namespace fw::game {

void RegisterVehicleTypes();

}  // namespace fw::game
