#pragma once
// The handlers of the level's buttons: the pause button, the pause menu (resume, restart,
// checkpoint, controls, menu), the controls tutorial's close button and the buttons of the
// win and game-over panels. Each guards against a second press with a busy flag, plays the
// button sounds and the panels' exits, and hands the work to InGamePause. The busy flags are
// never cleared except where a handler says so: the scene load that ends every path clears
// them.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class FirstSelectedUI;
class InGamePause;

class InGameMenuButtonsLogic : public Behaviour {
 public:
  Ref<InGamePause> inGamePause;
  Ref<GameObject> pauseMenu;
  Ref<GameObject> pauseButton;
  /// The fade from black at the level's start, shown before the first frame.
  Ref<GameObject> FadeIN;
  Ref<AnimationTrigger> animationTrigger;  ///< the pause menu's
  Ref<AnimationTrigger> exitTrainingAni;   ///< the tutorial panel's
  Ref<AnimationTrigger> revardTriggger;    ///< the win panel's
  Ref<AnimationTrigger> loseTrigger;       ///< the game-over panel's
  Ref<AudioSource> enter;
  Ref<AudioSource> start;
  Ref<FirstSelectedUI> firstSelectedUI;
  /// The pause menu's buttons wait for the menu (true until it opens).
  bool inProgress = true;
  bool inProgressPause = false;
  bool inProgressTraining = false;
  bool loseWinProgress = false;
  bool isCheckPointButtonInProgress = false;

  void OnStart() override;

  void ActivateButtons();
  void PauseButton();
  void ResumeButton();
  void RestartButton();
  void CheckPointButton();
  void CheckPointPauseWindowActivate();
  void TrainingButton();
  void MenuButton();
  void SkipLevelButton();
  void ExitControls();
  void CheckPoint_WinLose();
  void CheckPointResultsWindowActivate();
  void Restart_WinLose();
  void Menu_WinLose();
  void Next_WinLose();

  static Routine WaitForRealSeconds(float time);

  static void Reflect(TypeBuilder<InGameMenuButtonsLogic>& t);

 private:
  Routine PauseRoutine();
  Routine ResumeRoutine();
  Routine ExitControlsRoutine();
  void Pressed();
  void Click();
  /// "Exit" on the panel that is shown.
  void PanelExit();
};

}  // namespace fw::game
