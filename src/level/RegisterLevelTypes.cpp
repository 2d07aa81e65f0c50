/*
 * Hands the level's component classes to the type registry, one RegisterType call per class,
 * gathered in a single function so that a caller needs only this one entry point.
 */
#include "level/RegisterLevelTypes.h"

#include "level/AnimationTrigger.h"
#include "level/CanvasGameController.h"
#include "level/CarExplosionManager.h"
#include "level/PlayerExplosionRaycast.h"
#include "level/Sparcles.h"
#include "level/CheckPointManager.h"
#include "level/CheckPointTextActivator.h"
#include "level/CheckPointTrigger.h"
#include "level/CheckpointActivator.h"
#include "level/CoinCanvasText.h"
#include "level/Coins.h"
#include "level/DeactivateCheck.h"
#include "level/DeadWater.h"
#include "level/Distance.h"
#include "level/EpicFinish.h"
#include "level/EventZone.h"
#include "level/ExitTraining.h"
#include "level/FailedTrigger.h"
#include "level/FinishAnimator.h"
#include "level/FinishPlane.h"
#include "level/Gold_add_activator.h"
#include "level/InGameMenuButtonsLogic.h"
#include "level/InGamePause.h"
#include "level/LavaWater.h"
#include "level/ObjectsManager.h"
#include "level/PauseTime.h"
#include "level/RevardCoins.h"
#include "level/ScrollingTexture.h"
#include "level/SkipLevelButtons.h"
#include "level/SlowMoEvent.h"
#include "level/SlowMotion.h"
#include "level/SlowMotionTrigger.h"
#include "level/TrackSwitchZone.h"
#include "level/WaterLavaParticle.h"
#include "level/WebPauseMenuFix.h"
#include "level/lvl2SlowMoFix.h"
#include "level/PostProcessingControl.h"
#include "platform/core/Reflection.h"

namespace fw::game {

// The class itself is the template argument, so each type named here needs its header among the
// includes above. A new level component therefore takes two edits in this file: its include and
// its line in this list.
void RegisterLevelTypes() {
  RegisterType<AnimationTrigger>();
  RegisterType<CanvasGameController>();
  RegisterType<CarExplosionManager>();
  RegisterType<PlayerExplosionRaycast>();
  RegisterType<Sparcles>();
  RegisterType<CheckPointManager>();
  RegisterType<CheckPointTextActivator>();
  RegisterType<CheckPointTrigger>();
  // Spelled with a small p, unlike the CheckPoint classes beside it. C++ names are case-sensitive,
  // so the include, the class and this line must agree.
  RegisterType<CheckpointActivator>();
  RegisterType<CoinCanvasText>();
  RegisterType<Coins>();
  RegisterType<Distance>();
  RegisterType<Gold_add_activator>();
  RegisterType<RevardCoins>();
  RegisterType<DeactivateCheck>();
  RegisterType<DeadWater>();
  RegisterType<EpicFinish>();
  RegisterType<EventZone>();
  RegisterType<ExitTraining>();
  RegisterType<FailedTrigger>();
  RegisterType<FinishAnimator>();
  RegisterType<FinishPlane>();
  RegisterType<InGameMenuButtonsLogic>();
  RegisterType<InGamePause>();
  RegisterType<LavaWater>();
  RegisterType<lvl2SlowMoFix>();
  RegisterType<ObjectsManager>();
  RegisterType<PauseTime>();
  RegisterType<ScrollingTexture>();
  RegisterType<SkipLevelButtons>();
  // This type and the next two work as a chain at run time: the event can bar the trigger from
  // starting, and the trigger starts and ends the slow motion through SlowMotion.
  RegisterType<SlowMoEvent>();
  RegisterType<SlowMotion>();
  RegisterType<SlowMotionTrigger>();
  RegisterType<TrackSwitchZone>();
  RegisterType<WaterLavaParticle>();
  RegisterType<WebPauseMenuFix>();
  RegisterType<PostProcessingControl>();
}

}  // namespace fw::game
