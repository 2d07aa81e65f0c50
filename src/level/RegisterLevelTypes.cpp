#include "level/RegisterLevelTypes.h"

#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "level/InGamePause.h"
#include "level/ObjectsManager.h"
#include "level/SlowMotion.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterLevelTypes() {
  RegisterType<CheckPointManager>();
  RegisterType<CoinCanvasText>();
  RegisterType<InGamePause>();
  RegisterType<ObjectsManager>();
  RegisterType<SlowMotion>();
}

}  // namespace fw::game
