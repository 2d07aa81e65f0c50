/*
 * Turns a trigger entry, a trigger exit or a direct call into one batch of scene changes. Entries
 * are filtered by tag and go on to ActivateTrigger, which tests the car's speed and then a
 * one-second gate before it runs the batch; exits run a shorter batch of their own, past both
 * tests. Delayed effects live in routines, and member flags such as waitAndEnable, enableVibro and
 * jumpVibro_fix keep those from starting twice. `crushed` links the firings: releasing bodies sets
 * it, and a later pass through ActivateTrigger reads it to order the removal.
 */
#include "mechanisms/EnableDisable.h"

#include "input/RumbleManager.h"
#include "mechanisms/SimpleRotate.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/GravityCustom.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {

void EnableDisable::OnTriggerEnter(Collider& other) {
  // OnEnter governs the car's colliders only; "Event" props are let in whatever its value, unless
  // onlyPlayer is set.
  const bool accepted = (other.CompareTag("Player") && OnEnter) ||
                        (other.CompareTag("Event") && !onlyPlayer) ||
                        (other.CompareTag("Wheel") && OnEnter);
  if (accepted) ActivateTrigger();
}

// The tests come in a fixed order: a failed speed check ends everything, while the one-second gate
// holds back only the main batch. The delayed enable and destroyTrigger stand outside that gate.
void EnableDisable::ActivateTrigger() {
  if (speedCheck) {
    LevelState* level = LevelState::I.get();
    // Without a level or a player body the speed counts as 0, so a positive `speed` then refuses
    // the firing.
    const float carSpeed =
        level && level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0.0f;
    if (carSpeed < speed) return;
  }
  if (waitAndEnable) {
    // Cleared before the routine starts, so a second entry during the wait cannot start another.
    waitAndEnable = false;
    StartRoutine(EnableAfterWaiting());
  }
  const float now = static_cast<float>(Time::time());
  // The comparison is strict: a firing at 12.0 s sets lastTime to 13.0, an entry at 12.4 or at
  // exactly 13.0 is refused, and the next later one passes.
  if (now > lastTime) {
    lastTime = now + 1.0f;
    Rumble();
    for (const Ref<GameObject>& object : enable)
      SetShown(object, true);
    for (const Ref<GameObject>& object : disable)
      SetShown(object, false);
    for (const Ref<Animator>& animator : animationEnable) {
      if (animator) animator->SetEnabled(true);
    }
    for (const Ref<Animator>& animator : animationDisable) {
      if (animator) animator->SetEnabled(false);
    }
    for (const Ref<Transform>& t : unParent) {
      if (t) t->SetParent(nullptr, true);
    }
    // crushed is set only once props have been released, at the end of a firing: a trigger
    // that starts without it orders the removal at its second accepted firing.
    if (crushed && destroyProps) StartRoutine(RemoveProps());
    if (!rotators.empty()) {
      // The flag keeps later firings from switching the rotators on again, so one that has since
      // been stopped stays stopped.
      if (!rotatorsActivated) {
        for (const Ref<SimpleRotate>& rotator : rotators) {
          if (rotator) rotator->SetEnabled(true);
        }
      }
      rotatorsActivated = true;
    }
    for (const Ref<SimpleRotate>& rotator : disable_rotators) {
      if (rotator) rotator->SetEnabled(false);
    }
    if (!rigidbodyActivator.empty()) {
      for (const Ref<Rigidbody>& body : rigidbodyActivator) {
        if (!body) continue;
        // Must come before the throws: a kinematic body does not respond to impulses.
        body->SetIsKinematic(false);
        // Each throw its own share, between 0.1 and 1.1 of the force, so props scatter.
        if (addForce) {
          body->AddForce(Vector3::up() * force * (Random::value() + 0.1f), ForceMode::Impulse);
        }
        // Each direction draws its own random share and the impulses add up, so bodies with
        // several throws differ in direction as well as in strength.
        if (addExplosion) {
          body->AddForce(Vector3::forward() * exploForce * (Random::value() + 0.1f),
                         ForceMode::Impulse);
        }
        if (addExplosionRight) {
          body->AddForce(Vector3::right() * right_force * (Random::value() + 0.1f),
                         ForceMode::Impulse);
        }
        if (auto* gravity = body->GetComponent<GravityCustom>()) gravity->SetEnabled(true);
        // Reached only for a body that exists; a list of empty references leaves the box on,
        // though `crushed` is still set below. With the box off, ActivateTrigger can still be
        // called directly, since nothing in it looks at the collider.
        DisableOwnBox();
      }
      crushed = true;
    }
  }
  // Outside the one-second gate, so an entry that came too early for the batch still switches the
  // box off; one that failed the speed check does not get here.
  if (destroyTrigger) DisableOwnBox();
}

// Works only with OnEnter off, and only for colliders tagged "Player", so wheels leaving are
// ignored. Unlike an entry it tests neither speed nor lastTime, does not rumble, and throws bodies
// with the full force instead of a random share.
void EnableDisable::OnTriggerExit(Collider& other) {
  if (OnEnter || !other.CompareTag("Player")) return;
  for (const Ref<GameObject>& object : enable)
    SetShown(object, true);
  for (const Ref<GameObject>& object : disable)
    SetShown(object, false);
  for (const Ref<Rigidbody>& body : rigidbodyActivator) {
    if (!body) continue;
    body->SetIsKinematic(false);
    if (addForce) body->AddForce(Vector3::up() * force, ForceMode::Impulse);
    if (addExplosion) body->AddForce(Vector3::forward() * exploForce, ForceMode::Impulse);
    DisableOwnBox();
  }
  // The exit starts no removal itself, but with destroyProps on, the next batch run by
  // ActivateTrigger will.
  if (!rigidbodyActivator.empty()) crushed = true;
  for (const Ref<Animator>& animator : animationEnable) {
    if (animator) animator->SetEnabled(true);
  }
}

// The flags are tried in order and the first one set decides, so propWallVibroBig wins over
// exploVibro; with none set the light impact plays. Outside the jumper case enableVibro is spent
// at once, even when there is no RumbleManager to play it.
void EnableDisable::Rumble() {
  if (!enableVibro) return;
  RumbleManager* rumble = RumbleManager::I.get();
  if (propWallVibroBig) {
    if (rumble) {
      rumble->isLightImpact = false;
      rumble->PropWallImpulse();
    }
    enableVibro = false;
  } else if (exploVibro) {
    if (rumble) rumble->WorldExplosion();
    enableVibro = false;
  } else if (volcanoVibro) {
    if (rumble) rumble->VolcanoExplosion();
    enableVibro = false;
  } else if (detonatorVibro) {
    if (rumble) rumble->DetonatorExplosion();
    enableVibro = false;
  } else if (jumperVibro) {
    if (!jumpVibro_fix) StartRoutine(JumperVibro());
  } else {
    if (rumble) {
      rumble->isLightImpact = true;
      rumble->PropWallImpulse();
    }
    enableVibro = false;
  }
}

// The pad's kick comes a moment after the car reaches it.
Routine EnableDisable::JumperVibro() {
  // Marks the routine as running, because enableVibro stays on until the kick at 0.3 s and Rumble
  // could otherwise start a second one. The mark is lifted at 0.6 s, when enableVibro is already
  // off.
  jumpVibro_fix = true;
  co_await WaitForSeconds{0.3f};
  if (RumbleManager* rumble = RumbleManager::I.get()) {
    rumble->isLightImpact = false;
    rumble->PropWallImpulse();
  }
  enableVibro = false;
  co_await WaitForSeconds{0.3f};
  jumpVibro_fix = false;
}

Routine EnableDisable::EnableAfterWaiting() {
  co_await WaitForSeconds{waitTime};
  SetShown(enableAfterWaiting, true);
}

// Switches off this component's own object, and with it whatever is still parented below.
// Transforms that unParent has moved to the scene root are out of its reach and stay.
Routine EnableDisable::RemoveProps() {
  co_await WaitForSeconds{timer};
  gameObject()->SetActive(false);
}

void EnableDisable::DisableOwnBox() {
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

// Called by name, this and the next two operations act at once, with no tag, speed or time test,
// and leave the firing state untouched.
void EnableDisable::EnableItems() {
  for (const Ref<GameObject>& object : animationItems)
    SetShown(object, true);
}

void EnableDisable::DisableItems() {
  for (const Ref<GameObject>& object : animationItems)
    SetShown(object, false);
}

void EnableDisable::AnimatorEnable() {
  if (animatorEnable_script) animatorEnable_script->SetEnabled(true);
}

// Running state (crushed, lastTime, jumpVibro_fix, rotatorsActivated) is registered beside the
// settings. A trigger that begins with `crushed` on orders the removal at its first accepted
// firing, if destroyProps is on.
void EnableDisable::Reflect(TypeBuilder<EnableDisable>& t) {
  t.Field("enable", &EnableDisable::enable);
  t.Field("disable", &EnableDisable::disable);
  t.Field("rigidbodyActivator", &EnableDisable::rigidbodyActivator);
  t.Field("animationEnable", &EnableDisable::animationEnable);
  t.Field("animationDisable", &EnableDisable::animationDisable);
  t.Field("unParent", &EnableDisable::unParent);
  t.Field("addForce", &EnableDisable::addForce);
  t.Field("addExplosionRight", &EnableDisable::addExplosionRight);
  t.Field("addExplosion", &EnableDisable::addExplosion);
  t.Field("force", &EnableDisable::force);
  t.Field("right_force", &EnableDisable::right_force);
  t.Field("exploForce", &EnableDisable::exploForce);
  t.Field("crushed", &EnableDisable::crushed);
  t.Field("destroyProps", &EnableDisable::destroyProps);
  t.Field("timer", &EnableDisable::timer);
  t.Field("OnEnter", &EnableDisable::OnEnter);
  t.Field("enable_onCollision", &EnableDisable::enable_onCollision);
  t.Field("animationItems", &EnableDisable::animationItems);
  t.Field("gravityScript", &EnableDisable::gravityScript);
  t.Field("rotators", &EnableDisable::rotators);
  t.Field("disable_rotators", &EnableDisable::disable_rotators);
  t.Field("enableVibro", &EnableDisable::enableVibro);
  t.Field("jumperVibro", &EnableDisable::jumperVibro);
  t.Field("propWallVibroBig", &EnableDisable::propWallVibroBig);
  t.Field("exploVibro", &EnableDisable::exploVibro);
  t.Field("volcanoVibro", &EnableDisable::volcanoVibro);
  t.Field("detonatorVibro", &EnableDisable::detonatorVibro);
  t.Field("onlyPlayer", &EnableDisable::onlyPlayer);
  t.Field("lastTime", &EnableDisable::lastTime);
  t.Field("enableAfterWaiting", &EnableDisable::enableAfterWaiting);
  t.Field("waitAndEnable", &EnableDisable::waitAndEnable);
  t.Field("waitTime", &EnableDisable::waitTime);
  t.Field("animatorEnable_script", &EnableDisable::animatorEnable_script);
  t.Field("destroyTrigger", &EnableDisable::destroyTrigger);
  t.Field("speedCheck", &EnableDisable::speedCheck);
  t.Field("speed", &EnableDisable::speed);
  t.Field("jumpVibro_fix", &EnableDisable::jumpVibro_fix);
  t.Field("rotatorsActivated", &EnableDisable::rotatorsActivated);
  t.Operation("ActivateTrigger", &EnableDisable::ActivateTrigger);
  t.Operation("EnableItems", &EnableDisable::EnableItems);
  t.Operation("DisableItems", &EnableDisable::DisableItems);
  t.Operation("AnimatorEnable", &EnableDisable::AnimatorEnable);
}

}  // namespace fw::game
