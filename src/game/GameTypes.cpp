/*
 * Registers the engine's core types, the game's layer names and then the types of each game area,
 * in one fixed order. The whole list runs once per process, however many callers ask for it.
 */
#include "game/GameTypes.h"

#include "audio/RegisterGameAudioTypes.h"
#include "bootstrap/RegisterBootstrapTypes.h"
#include "camera/RegisterCameraTypes.h"
#include "cargen/CarTemplate.h"
#include "input/RegisterInputTypes.h"
#include "lang/RegisterLangTypes.h"
#include "level/RegisterLevelTypes.h"
#include "levelgen/Piece.h"
#include "mechanisms/RegisterMechanismTypes.h"
#include "menu/RegisterCarStandTypes.h"
#include "menu/RegisterMenuTypes.h"
#include "platform/core/Reflection.h"
#include "platform/core/TypeRegistry.h"
#include "settings/RegisterSettingsTypes.h"
#include "vehicle/RegisterVehicleTypes.h"
#include "world/GameLayers.h"

namespace fw::game {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a call made from inside one of them returns at once. Being
  // local, the flag is out of any reset's reach.
  done = true;
  RegisterCoreTypes();
  GameLayers::RegisterGameLayers();
  RegisterLangTypes();
  RegisterSettingsTypes();
  RegisterBootstrapTypes();
  RegisterInputTypes();
  RegisterVehicleTypes();
  // The level spawns its car with Resources::Load("CARS/" + name).
  RegisterCarTemplates();
  RegisterCameraTypes();
  RegisterLevelTypes();
  RegisterMechanismTypes();
  RegisterPieceTypes();
  RegisterGameAudioTypes();
  RegisterMenuTypes();
  RegisterCarStandTypes();
}

}  // namespace fw::game
