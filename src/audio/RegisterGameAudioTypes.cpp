/*
 * Hands each audio component type included below to the type registry, one RegisterType call per
 * type.
 */
#include "audio/RegisterGameAudioTypes.h"

#include "audio/BridgeSoundDestroyer.h"
#include "audio/CollisionSound.h"
#include "audio/DistanceSound.h"
#include "audio/GameMusicList.h"
#include "audio/LandingThump.h"
#include "audio/RandomMusic.h"
#include "audio/SoundBridgeRemaster.h"
#include "audio/SoundDistanceEvent.h"
#include "audio/SoundManager.h"
#include "audio/SoundStartFrom.h"
#include "audio/StartEngine.h"
#include "audio/StartStop.h"
#include "platform/core/Reflection.h"

namespace fw::game {

// Nothing here finds the types by itself: a component added to the folder needs its header
// included above and its own line in this list.
void RegisterGameAudioTypes() {
  RegisterType<BridgeSoundDestroyer>();
  RegisterType<CollisionSound>();
  RegisterType<DistanceSound>();
  RegisterType<GameMusicList>();
  RegisterType<LandingThump>();
  RegisterType<RandomMusic>();
  RegisterType<SoundBridgeRemaster>();
  RegisterType<SoundDistanceEvent>();
  RegisterType<SoundManager>();
  RegisterType<SoundStartFrom>();
  RegisterType<StartEngine>();
  RegisterType<StartStop>();
}

}  // namespace fw::game
