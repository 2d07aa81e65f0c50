#pragma once
// The level's pause controller: the pause itself (time frozen, the car and world sounds
// silenced while the interface stays audible), the player's own mixer levels to come back
// to, the fades that leave the level (restart, back to the menu, next level), the skip-level
// shortcut, the controls tutorial, and the window losing the focus or being minimised, which
// pauses the level as the pause button would.
//
// Fades and the menus run on real time: the pause freezes game time, and a fade must end
// whatever the time scale. Its object also carries InGameMenuButtonsLogic, the handlers of
// the buttons.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class InGameMenuButtonsLogic;

class InGamePause : public Behaviour {
 public:
  Ref<GameObject> pauseMenu;
  /// The controls tutorial panel, hidden before the first frame.
  Ref<GameObject> training;
  /// The skip-level group, shown before the first frame.
  Ref<GameObject> skipLevel;
  Ref<InGameMenuButtonsLogic> gameMenu;
  /// The full-screen fade played before a scene change (the level's fadeOut).
  Ref<GameObject> fadeout;
  bool paused = false;
  bool isPausedNow = false;
  /// The player's levels in decibels: the negated music and sound settings (0 audible, -80
  /// muted).
  int music = 0;
  int sound = 0;
  /// Show the controls tutorial again even when the player has seen it.
  bool showTraining = false;
  int sceneIndex = 0;

  void OnStart() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool pauseStatus) override;

  void Paused();
  void Resume();
  void Restart();
  void BackToMenu();
  void NextLevel();
  /// Counts the level as won without a reward and goes on to the next one.
  void SkipLevel();
  /// The advertisement that would pay for a skip: there is none on the desktop.
  void TRY_SkipLevel() {}
  void StartTraining();
  void ExitTraining();

  Routine Training();
  Routine FadeOutRestart();
  Routine FadeBackToMenu();
  Routine FadeNextLevel();
  /// Ends once `time` seconds of real time have passed, looked at every frame.
  static Routine WaitForRealSeconds(float time);

  static void Reflect(TypeBuilder<InGamePause>& t);

 private:
  /// Silences or restores a mixer parameter pair on the level's mixer.
  static void Mix(const char* parameter, float value);
  /// What every fade does before its wait: the level is being left, time runs again.
  void BeginFade();
  void LoseFocus();
};

}  // namespace fw::game
