/*
 * Passes six component classes to RegisterType in one call; a component added to this folder needs
 * its include and its own line in RegisterInputTypes.
 */
#include "input/RegisterInputTypes.h"

#include "input/FirstSelectedUI.h"
#include "input/GamepadStatus.h"
#include "input/RumbleManager.h"
#include "input/TrackButtonsGamepad.h"
#include "input/VibroCollision.h"
#include "input/lvl20Vibro_CutScene.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterInputTypes() {
  RegisterType<FirstSelectedUI>();
  RegisterType<GamepadStatus>();
  RegisterType<TrackButtonsGamepad>();
  RegisterType<RumbleManager>();
  RegisterType<VibroCollision>();
  RegisterType<lvl20Vibro_CutScene>();
}

}  // namespace fw::game
