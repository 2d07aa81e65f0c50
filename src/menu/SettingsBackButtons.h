#pragma once
// The settings screen's Back: the camera flies back to the main menu, the screen leaves and
// the preference store is written to disk (the settings were stored as they changed; leaving
// is when they reach the disk). Locked until the screen's entrance ends, and by its own press.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FromCarToLevels;
class MainManuAnimator;

class SettingsBackButtons : public Behaviour {
 public:
  bool inProgress = true;
  Ref<FromCarToLevels> carToLevels;
  Ref<MainManuAnimator> animator;
  Ref<AudioSource> enterSound;

  void ActivateKeys();
  void BackButton();

  static void Reflect(TypeBuilder<SettingsBackButtons>& t);
};

}  // namespace fw::game
