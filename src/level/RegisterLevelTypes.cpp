#include "level/RegisterLevelTypes.h"

#include "level/CanvasGameController.h"
#include "level/CarExplosionManager.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "level/DeadWater.h"
#include "level/EpicFinish.h"
#include "level/EventZone.h"
#include "level/FailedTrigger.h"
#include "level/FinishAnimator.h"
#include "level/FinishPlane.h"
#include "level/InGamePause.h"
#include "level/LavaWater.h"
#include "level/ObjectsManager.h"
#include "level/ScrollingTexture.h"
#include "level/SlowMoEvent.h"
#include "level/SlowMotion.h"
#include "level/SlowMotionTrigger.h"
#include "level/TrackSwitchZone.h"
#include "level/WaterLavaParticle.h"
#include "level/lvl2SlowMoFix.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterLevelTypes() {
  RegisterType<CanvasGameController>();
  RegisterType<CarExplosionManager>();
  RegisterType<CheckPointManager>();
  RegisterType<CoinCanvasText>();
  RegisterType<DeadWater>();
  RegisterType<EpicFinish>();
  RegisterType<FailedTrigger>();
  RegisterType<FinishAnimator>();
  RegisterType<FinishPlane>();
  RegisterType<InGamePause>();
  RegisterType<LavaWater>();
  RegisterType<ObjectsManager>();
  RegisterType<ScrollingTexture>();
  RegisterType<SlowMotion>();
  RegisterType<TrackSwitchZone>();
  RegisterType<WaterLavaParticle>();
  RegisterType<EventZone>();
  RegisterType<SlowMoEvent>();
  RegisterType<SlowMotionTrigger>();
  RegisterType<lvl2SlowMoFix>();
}

}  // namespace fw::game
