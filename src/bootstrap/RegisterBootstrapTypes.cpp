#include "bootstrap/RegisterBootstrapTypes.h"

#include "bootstrap/CarPrefs.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterBootstrapTypes() {
  RegisterType<CarPrefs>();
  RegisterType<PlayerPrefsHelper>();
  RegisterType<PlatformManager>();
}

}  // namespace fw::game
