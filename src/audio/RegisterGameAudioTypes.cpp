#include "audio/RegisterGameAudioTypes.h"

#include "audio/RandomMusic.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterGameAudioTypes() {
  RegisterType<RandomMusic>();
}

}  // namespace fw::game
