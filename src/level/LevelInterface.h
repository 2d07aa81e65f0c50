#pragma once
// The level's interface as objects: the driving overlay (gold counter, level label, pause
// button), the pause menu, the win and game-over panels with their buttons, the controls
// tutorial, the fades and the frame counter. The panels come with their entrance and exit
// animations (real time: they play over a paused game), the focus their first button takes
// when they open, and the focus ring that shows which button Enter, Space or the pad's A
// would press. What the buttons do is bound by the level base (InGameMenuButtonsLogic).

#include <string>

#include "platform/core/Ref.h"

namespace fw {
class Animator;
class GameObject;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class CoinCanvasText;
class RevardCoins;

struct LevelInterface {
  GameObject* canvas = nullptr;
  GameObject* controls = nullptr;  ///< LevelState.controlsUI
  GameObject* win = nullptr;       ///< winUI
  GameObject* gameOver = nullptr;  ///< gameoverUI
  GameObject* pause = nullptr;     ///< the overlay's pause button
  GameObject* pauseMenu = nullptr;
  /// The controls tutorial panel (also the panel with the device pictures).
  GameObject* training = nullptr;
  GameObject* gamePadTraining = nullptr;
  GameObject* fadeOut = nullptr;  ///< black over the level before a scene change
  GameObject* fadeIn = nullptr;   ///< black lifting at the level's start
  GameObject* fps = nullptr;
  GameObject* starCoin = nullptr;
  ui::Text* flipText = nullptr;
  ui::Text* distance = nullptr;  ///< GameText
  CoinCanvasText* coins = nullptr;
  Animator* flipAnimator = nullptr;   ///< the flip caption's animation
  RevardCoins* winReward = nullptr;   ///< the win panel's reward read-out
  RevardCoins* loseReward = nullptr;  ///< the game-over panel's

  // The pause menu.
  ui::RectTransform* pauseCard = nullptr;
  GameObject* resume = nullptr;
  GameObject* restartPause = nullptr;
  GameObject* checkPointPause = nullptr;
  GameObject* controlsButton = nullptr;
  GameObject* menuPause = nullptr;
  // The win panel.
  GameObject* next = nullptr;
  GameObject* restartWin = nullptr;
  GameObject* menuWin = nullptr;
  // The game-over panel.
  GameObject* restartLose = nullptr;
  GameObject* menuLose = nullptr;
  // The checkpoint layouts of the panels (CheckPointTextActivator): the checkpoint button
  // and the small restart and menu buttons that replace the standard ones beside it.
  struct CheckpointRow {
    GameObject* checkPoint = nullptr;
    GameObject* restartSmall = nullptr;
    GameObject* menuSmall = nullptr;
  };
  CheckpointRow checkPointWin;
  CheckpointRow checkPointLose;
  GameObject* skipLevel = nullptr;  ///< the skip-level group
  GameObject* skipAd = nullptr;     ///< its advertisement offer
  // The tutorial.
  GameObject* closeTraining = nullptr;
  // The device prompts (GamepadStatus): the gamepad's connection message, and the pause
  // menu's hint for the pad and for the keys.
  GameObject* gamepadMessage = nullptr;
  GameObject* padPauseHint = nullptr;
  GameObject* keyPauseHint = nullptr;
};

/// Builds the interface of level `number`; its labels read "LEVEL 7" in the player's language
/// (`name` is the level strip's to show).
LevelInterface BuildLevelInterface(int number, const std::string& name);
/// Adds the checkpoint layouts to the results panels (a level with checkpoints); once.
void BuildCheckpointLayouts(LevelInterface& ui);

}  // namespace fw::game
