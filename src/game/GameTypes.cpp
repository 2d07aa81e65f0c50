#include "game/GameTypes.h"

#include "audio/RegisterGameAudioTypes.h"
#include "bootstrap/RegisterBootstrapTypes.h"
#include "camera/RegisterCameraTypes.h"
#include "level/GameLayers.h"
#include "level/RegisterLevelTypes.h"
#include "platform/core/TypeRegistry.h"
#include "vehicle/RegisterVehicleTypes.h"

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
