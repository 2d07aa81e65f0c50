/*
 * Turns a level number into its zero-padded file path and its unpadded scene name.
 */
#include "level/LevelScenes.h"

#include "platform/core/Log.h"

namespace fw::game {

std::string LevelFilePath(int number) {
  return fmt::format("levels/{:02}.json", number);
}

std::string LevelSceneName(int number) {
  return fmt::format("Level {}", number);
}

}  // namespace fw::game
