#include "game/GameTypes.h"

#include "audio/RegisterGameAudioTypes.h"
#include "bootstrap/RegisterBootstrapTypes.h"
#include "camera/RegisterCameraTypes.h"
#include "level/RegisterLevelTypes.h"
#include "platform/core/Reflection.h"
#include "vehicle/RegisterVehicleTypes.h"
#include "world/GameLayers.h"

namespace fw::game {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreTypes();
  GameLayers::RegisterGameLayers();
  RegisterBootstrapTypes();
  RegisterVehicleTypes();
  RegisterCameraTypes();
  RegisterLevelTypes();
  RegisterGameAudioTypes();
}

}  // namespace fw::game
