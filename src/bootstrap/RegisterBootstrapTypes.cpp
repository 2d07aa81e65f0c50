/*
 * Enters five component classes in the type registry, one RegisterType call per class; a further
 * component needs its own call here and its header included above.
 */
#include "bootstrap/RegisterBootstrapTypes.h"

#include "bootstrap/CarPrefs.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/RatePrompt.h"
#include "bootstrap/StarLogic.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterBootstrapTypes() {
  RegisterType<CarPrefs>();
  RegisterType<PlayerPrefsHelper>();
  RegisterType<PlatformManager>();
  RegisterType<StarLogic>();
  RegisterType<RatePrompt>();
}

}  // namespace fw::game
