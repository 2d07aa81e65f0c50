#pragma once
// The level strip's buttons: Start (and a level button's own press), which starts the
// selected level and fades the music and sounds away as the camera leaves, and Back to the
// car stand. Locked until the strip's entrance ends and again after a press.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class AnimationTrigger;
class CanvasSwap;
class FromCarToLevels;
class MenuLevels;

class MenuLevelSelectButtons : public Behaviour {
 public:
  Ref<MenuLevels> menuLevels;
  Ref<FromCarToLevels> fromCarToLevels;
  Ref<AudioSource> sound;
  Ref<AudioSource> enterSound;
  Ref<CanvasSwap> canvasSwap;
  /// The car stand's screen and the strip's own.
  Ref<AnimationTrigger> triger1;
  Ref<AnimationTrigger> triger2;
  bool gameStarted = false;
  float lerpedMusic = 0.0f;
  float lerpedSounds = 0.0f;
  bool inProgress = true;
  bool startSuccess = false;

  void OnEnable() override;
  void Update() override;

  void ActivateKeys();
  void StartLevel();
  void BackToCarSelect();

  static void Reflect(TypeBuilder<MenuLevelSelectButtons>& t);
};

}  // namespace fw::game
