#include "level/RegisterLevelTypes.h"

#include "level/AnimationTrigger.h"
#include "level/CanvasGameController.h"
#include "level/CarExplosionManager.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "level/DeadWater.h"
#include "level/EpicFinish.h"
#include "level/ExitTraining.h"
#include "level/FailedTrigger.h"
#include "level/FinishAnimator.h"
#include "level/FinishPlane.h"
#include "level/InGameMenuButtonsLogic.h"
#include "level/InGamePause.h"
#include "level/LavaWater.h"
#include "level/ObjectsManager.h"
#include "level/PauseTime.h"
#include "level/ScrollingTexture.h"
#include "level/SkipLevelButtons.h"
#include "level/SlowMotion.h"
#include "level/TrackSwitchZone.h"
#include "level/WaterLavaParticle.h"
#include "level/WebPauseMenuFix.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterLevelTypes() {
  RegisterType<AnimationTrigger>();
  RegisterType<CanvasGameController>();
  RegisterType<CarExplosionManager>();
  RegisterType<CheckPointManager>();
  RegisterType<CoinCanvasText>();
  RegisterType<DeadWater>();
  RegisterType<EpicFinish>();
  RegisterType<ExitTraining>();
  RegisterType<FailedTrigger>();
  RegisterType<FinishAnimator>();
  RegisterType<FinishPlane>();
  RegisterType<InGameMenuButtonsLogic>();
  RegisterType<InGamePause>();
  RegisterType<LavaWater>();
  RegisterType<ObjectsManager>();
  RegisterType<PauseTime>();
  RegisterType<ScrollingTexture>();
  RegisterType<SkipLevelButtons>();
  RegisterType<SlowMotion>();
  RegisterType<TrackSwitchZone>();
  RegisterType<WaterLavaParticle>();
  RegisterType<WebPauseMenuFix>();
}

}  // namespace fw::game
