#pragma once
// Registers the car stand's component types (the car-selection screen, its confirmation and
// their small helpers, the turntable) and the menu car templates ("MENU/" + name + "_Menu").

namespace fw::game {

void RegisterCarStandTypes();

}  // namespace fw::game
