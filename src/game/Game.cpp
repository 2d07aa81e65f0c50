#include "game/Game.h"

namespace fw::game {

GameHooks MakeGameHooks() {
  GameHooks hooks;
  return hooks;
}

}  // namespace fw::game
