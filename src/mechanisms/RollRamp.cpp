/*
 * Switches a ramp between running and stopped, and keeps its gears, sound, animator, clock hand
 * and belt texture in step with the active flag. On the timed path Update counts timer down, flips
 * active, draws a new length and then refreshes gears and clock. Collision callbacks only set
 * isForceActive; the push itself is applied in Update.
 */
#include "mechanisms/RollRamp.h"

#include "mechanisms/SimpleRotate.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

bool IsCar(const Collision& collision) {
  const Collider* other = collision.collider();
  return other && (other->CompareTag("Player") || other->CompareTag("Wheel"));
}

// The upper bound is exclusive, so 8 is never drawn.
float PhaseSeconds() {
  return static_cast<float>(Random::Range(5, 8));
}

}  // namespace

void RollRamp::OnStart() {
  if (LevelState::I) player = LevelState::I->playerRigidbody;
  _renderer = GetComponent<MeshRenderer>();
  // Under manual control no phase is drawn and the clock curve stays as the scene set it.
  if (manualControl) return;
  timer = PhaseSeconds();
  active = Random::Range(0, 2) == 0;
  ApplyGears();
  RefreshClock();
}

void RollRamp::Update() {
  const float dt = Time::deltaTime();
  TurnClock();
  if (active) Scroll();
  if (manualControl) {
    // Enable and Disable only flip active, so the change reaches the gears, sound and animator
    // here, on the next frame.
    ApplyGears();
  } else {
    timer -= dt;
    if (timer < 0.0f) {
      active = !active;
      // The new length must be drawn before RefreshClock, which uses timer as the end of its
      // curve.
      timer = PhaseSeconds();
      ApplyGears();
      RefreshClock();
    }
  }
  if (isForceActive && active && player) {
    const LevelState* level = LevelState::I.get();
    // Scaling by dt spreads the push over time: with power at -10 it adds 40 m/s per second
    // against the up axis, or 20 during a burnout.
    const float share = level && level->burnOut ? 2.0f : 4.0f;
    player->AddForce(transform()->up() * dt * power * share, ForceMode::VelocityChange);
  }
}

// Stay repeats while contact lasts, so if one wheel leaves and clears the flag, another still
// touching sets it again.
void RollRamp::OnCollisionStay(const Collision& collision) {
  if (IsCar(collision)) isForceActive = true;
}

void RollRamp::OnCollisionExit(const Collision& collision) {
  if (IsCar(collision)) isForceActive = false;
}

void RollRamp::ApplyGears() {
  for (const Ref<SimpleRotate>& gear : gears) {
    if (gear) gear->SetEnabled(active);
  }
  if (active) {
    // The isPlaying check matters under manual control, where this runs every frame and would keep
    // restarting the sound.
    if (sound && !sound->isPlaying()) sound->Play();
    if (ani) ani->SetBool("Active", true);
  } else {
    if (ani) ani->SetBool("Active", false);
    if (sound) sound->Stop();
  }
}

void RollRamp::RefreshClock() {
  if (active) {
    // The curve is read with the time left, so it runs from its last key to its first. A 6 second
    // running phase starts at minClockAngle and ends at maxClockAngle, where the stopped phase
    // picks the hand up.
    clockCurve = Curve({{0.0f, maxClockAngle}, {timer, minClockAngle}});
    if (ani) ani->SetTrigger("Enter");
  } else {
    clockCurve = Curve({{0.0f, minClockAngle}, {timer, maxClockAngle}});
    if (ani) ani->SetTrigger("Exit");
  }
}

void RollRamp::TurnClock() {
  if (!clock_Arrow) return;
  clock_Arrow->transform()->SetLocalRotation(
      Quaternion::AngleAxis(clockCurve.Evaluate(timer), Vector3::forward()));
}

void RollRamp::Scroll() {
  offset += Time::deltaTime() * speed;
  if (_renderer) _renderer->material()->mainTextureOffset = Vector2(0.0f, offset);
  // Kept small: a large offset loses precision on the GPU.
  if (offset >= 100.0f) offset = 1.0f;
  if (offset <= -100.0f) offset = -1.0f;
}

void RollRamp::Reflect(TypeBuilder<RollRamp>& t) {
  t.Field("player", &RollRamp::player);
  t.Field("power", &RollRamp::power);
  t.Field("offset", &RollRamp::offset);
  t.Field("_renderer", &RollRamp::_renderer);
  t.Field("speed", &RollRamp::speed);
  t.Field("timer", &RollRamp::timer);
  t.Field("active", &RollRamp::active);
  t.Field("gears", &RollRamp::gears);
  t.Field("manualControl", &RollRamp::manualControl);
  t.Field("sound", &RollRamp::sound);
  t.Field("ani", &RollRamp::ani);
  t.Field("isForceActive", &RollRamp::isForceActive);
  t.Field("minClockAngle", &RollRamp::minClockAngle);
  t.Field("maxClockAngle", &RollRamp::maxClockAngle);
  t.Field("clockCurve", &RollRamp::clockCurve);
  t.Field("clock_Arrow", &RollRamp::clock_Arrow);
  t.Field("vibroTimer", &RollRamp::vibroTimer);
  t.Operation("Enable", &RollRamp::Enable);
  t.Operation("Disable", &RollRamp::Disable);
}

}  // namespace fw::game
