#pragma once
// The credits screen's Back: the camera flies back to the main menu and the credits leave.
// Locked until the credits' entrance ends.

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

class CreditsBackButton : public Behaviour {
 public:
  bool inProgress = true;
  Ref<FromCarToLevels> fromCarToLevels;
  Ref<MainManuAnimator> mainManuAnimator;
  Ref<AudioSource> enterSound;

  void BackButton();
  void ActivateKeys();

  static void Reflect(TypeBuilder<CreditsBackButton>& t);
};

}  // namespace fw::game
