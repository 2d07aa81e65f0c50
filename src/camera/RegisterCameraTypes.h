#pragma once
// Registers the camera folder's component types with the type registry.

namespace fw::game {

void RegisterCameraTypes();

}  // namespace fw::game
