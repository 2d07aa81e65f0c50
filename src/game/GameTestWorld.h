#pragma once
// The test world of game tests: an engine TestWorld that also puts the game's statics back to
// their start values (ResetGameStatics) when it starts and when it ends, so that nothing a
// test leaves in ObjectsManager::I, the checkpoint state or the profile helpers reaches the
// next one. Every game fixture builds on it; the hooks and templates a fixture adds are its
// own to set up and take down.

#include <string>
#include <utility>

#include "game/GameStatics.h"
#include "platform/core/TestWorld.h"

namespace fw::game {

class GameTestWorld : public TestWorld {
 public:
  explicit GameTestWorld(std::string sceneName = "Test") : TestWorld(std::move(sceneName)) {
    ResetAlongWith(&ResetGameStatics);
  }
};

}  // namespace fw::game
