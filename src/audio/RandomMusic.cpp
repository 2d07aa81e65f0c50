#include "audio/RandomMusic.h"

#include "platform/core/Reflection.h"

namespace fw::game {

void RandomMusic::Reflect(TypeBuilder<RandomMusic>& t) {}

}  // namespace fw::game
