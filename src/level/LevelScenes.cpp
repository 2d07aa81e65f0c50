#include "level/LevelScenes.h"

namespace fw::game {

void RegisterLevelScenes() {}

}  // namespace fw::game
