#pragma once
// The level's general-purpose event: a trigger volume on the track that, when the car reaches
// it, switches objects on and off, wakes animations, releases props (kinematic bodies made
// free and thrown), unparents objects, starts and stops rotators, rumbles once, and can take
// its props away some seconds later. Nearly every level is scripted with a number of these.
//
// It fires at most once a second: the car's body and its four wheels entering in one frame
// make one firing. With OnEnter off the car fires it by leaving the volume instead (its body
// only), while scripted props tagged "Event" still fire it on entry.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Animator;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class GravityCustom;
class SimpleRotate;

class EnableDisable : public Behaviour {
 public:
  std::vector<Ref<GameObject>> enable;   ///< activated on firing
  std::vector<Ref<GameObject>> disable;  ///< deactivated on firing
  /// Made non-kinematic (and thrown, as the flags below say) on firing.
  std::vector<Ref<Rigidbody>> rigidbodyActivator;
  std::vector<Ref<Animator>> animationEnable;
  std::vector<Ref<Animator>> animationDisable;
  /// Detached to the scene root on firing, keeping their world pose.
  std::vector<Ref<Transform>> unParent;
  bool addForce = false;           ///< throw released bodies up
  bool addExplosionRight = false;  ///< ... along world right
  bool addExplosion = false;       ///< ... along world forward
  float force = 0.0f;              ///< impulse of the upward throw
  float right_force = 0.0f;
  float exploForce = 0.0f;
  /// Set once bodies have been released; arms the removal of the props at the next firing.
  bool crushed = false;
  bool destroyProps = true;
  /// Seconds from the removal order to the deactivation of this object (and its props).
  float timer = 10.0f;
  /// Fire on the car's entry; off: fire when the car's body leaves.
  bool OnEnter = true;
  Ref<GameObject> enable_onCollision;  ///< kept for the scenes; not read
  /// Switched by EnableItems / DisableItems.
  std::vector<Ref<GameObject>> animationItems;
  Ref<GravityCustom> gravityScript;  ///< kept for the scenes; not read
  /// Enabled at the first firing only.
  std::vector<Ref<SimpleRotate>> rotators;
  /// Disabled at every firing.
  std::vector<Ref<SimpleRotate>> disable_rotators;
  bool enableVibro = false;  ///< rumble once, at the next firing
  bool jumperVibro = false;
  bool propWallVibroBig = false;
  bool exploVibro = false;
  bool volcanoVibro = false;
  bool detonatorVibro = false;
  bool onlyPlayer = false;  ///< ignore props tagged "Event"
  /// Game time before which a new firing is refused.
  float lastTime = 0.0f;
  Ref<GameObject> enableAfterWaiting;
  bool waitAndEnable = false;  ///< one-shot: activate enableAfterWaiting waitTime s after
  float waitTime = 0.0f;
  Ref<Animator> animatorEnable_script;
  /// Switch the own box collider off after an accepted entry.
  bool destroyTrigger = false;
  bool speedCheck = false;  ///< require the car to go at least `speed`
  float speed = 0.0f;
  bool jumpVibro_fix = false;  ///< a jump-pad rumble is pending
  bool rotatorsActivated = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// The entry firing without the tag test (a checkpoint restart replays passed triggers).
  void ActivateTrigger();
  void EnableItems();
  void DisableItems();
  void AnimatorEnable();

  Routine EnableAfterWaiting();
  Routine RemoveProps();
  Routine JumperVibro();

  static void Reflect(TypeBuilder<EnableDisable>& t);

 private:
  void Rumble();
  void DisableOwnBox();
};

}  // namespace fw::game
