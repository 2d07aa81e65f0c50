#include "input/RegisterInputTypes.h"

#include "input/FirstSelectedUI.h"
#include "input/GamepadStatus.h"
#include "input/TrackButtonsGamepad.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterInputTypes() {
  RegisterType<FirstSelectedUI>();
  RegisterType<GamepadStatus>();
  RegisterType<TrackButtonsGamepad>();
}

}  // namespace fw::game
