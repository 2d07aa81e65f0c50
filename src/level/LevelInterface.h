#pragma once
// The level's interface as objects: the driving overlay (gold counter, level label, pause
// button), the win and game-over panels with their buttons, and the objects that the pause
// menu, the tutorial, the fade and the frame counter will fill, for now empty and hidden.
// Restart reloads the level; Next opens the next one.

#include <string>

#include "platform/core/Ref.h"

namespace fw {
class GameObject;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class CoinCanvasText;

struct LevelInterface {
  GameObject* canvas = nullptr;
  GameObject* controls = nullptr;  ///< LevelState.controlsUI
  GameObject* win = nullptr;       ///< winUI
  GameObject* gameOver = nullptr;  ///< gameoverUI
  GameObject* restartWin = nullptr;
  GameObject* restartLose = nullptr;
  GameObject* next = nullptr;
  GameObject* pause = nullptr;
  GameObject* pauseMenu = nullptr;
  GameObject* training = nullptr;
  GameObject* gamePadTraining = nullptr;
  GameObject* fadeOut = nullptr;
  GameObject* fps = nullptr;
  GameObject* starCoin = nullptr;
  ui::Text* flipText = nullptr;
  ui::Text* distance = nullptr;  ///< GameText
  CoinCanvasText* coins = nullptr;
};

/// Builds the interface of level `number` (its label shows `name` when given).
LevelInterface BuildLevelInterface(int number, const std::string& name);

/// What the restart buttons do: the level starts again from the top.
void RestartLevel();
/// What the next button does: the next scene of the build list opens.
void OpenNextLevel();

}  // namespace fw::game
