#pragma once
// Registers the vehicle folder's component types with the type registry (the car templates
// that use them are cargen's, RegisterCarTemplates).

namespace fw::game {

void RegisterVehicleTypes();

}  // namespace fw::game
