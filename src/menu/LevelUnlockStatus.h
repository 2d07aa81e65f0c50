#pragma once
// One button of the level strip: which level it opens and whether that level is open. Level
// 1 is always open; level k+1 opens when level k has been won ("lvl" + (k-1) is 1). A level
// whose file is not there yet stays shut whatever the profile says: its button shows a
// "coming soon" mark, takes no click and never starts. The lock and the star icons follow on
// every enable, so a level won on the last visit shows as open on this one.

#include "lang/Language.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
}
}  // namespace fw

namespace fw::game {

// The level buttons tell their labels which level they start (LevelButtonNumber).
class LevelUnlockStatus : public Behaviour, public LevelButtonNumber {
 public:
  /// Zero-based level index, 0..49.
  int _levelID = 0;
  bool unlocked = false;
  Ref<ui::Button> _button;
  /// Shown while the level is shut.
  Ref<GameObject> lockIcon;
  /// Shown instead of the lock for a level that is not made yet.
  Ref<GameObject> comingSoon;
  /// Shown once the level's star has been earned.
  Ref<GameObject> starIcon;

  void OnCreate() override;
  void OnEnable() override;

  void CheckLevel();
  int LevelID() const { return _levelID; }
  int lvlNumber() const override { return _levelID + 1; }
  /// True when the level is open (the name says the opposite; callers rely on this sense).
  bool IsLocked() const { return unlocked; }
  /// True when the level's file is there to be played.
  bool LevelMade() const;

  static void Reflect(TypeBuilder<LevelUnlockStatus>& t);
};

}  // namespace fw::game
