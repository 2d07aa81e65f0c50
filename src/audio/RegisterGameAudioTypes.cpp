/*
 * Puts the folder's four component classes into the type registry in a single call; a new class
 * needs a line of its own.
 */
#include "audio/RegisterGameAudioTypes.h"

#include "audio/GameMusicList.h"
#include "audio/RandomMusic.h"
#include "audio/SoundManager.h"
#include "audio/StartStop.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterGameAudioTypes() {
  RegisterType<GameMusicList>();
  RegisterType<RandomMusic>();
  RegisterType<SoundManager>();
  RegisterType<StartStop>();
}

}  // namespace fw::game
