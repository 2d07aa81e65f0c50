#include "level/RegisterLevelTypes.h"

#include "level/CanvasGameController.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "level/DeadWater.h"
#include "level/EpicFinish.h"
#include "level/FailedTrigger.h"
#include "level/FinishAnimator.h"
#include "level/FinishPlane.h"
#include "level/InGamePause.h"
#include "level/LavaWater.h"
#include "level/ScrollingTexture.h"
#include "level/SlowMotion.h"
#include "level/TrackSwitchZone.h"
#include "level/WaterLavaParticle.h"
#include "levelgen/Piece.h"
#include "platform/core/Reflection.h"
#include "world/LevelState.h"

namespace fw::game {

void RegisterLevelTypes() {
  RegisterType<CanvasGameController>();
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
  RegisterPieceTypes();
}

}  // namespace fw::game
