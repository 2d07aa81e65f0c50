/*
 * Turns gameplay events into haptics calls and ends them on time. Requests from outside and the
 * tests run in Update both end in VibroStartPC, which notes the due time and sets vibrating;
 * Supervise, last in each normal Update, decides when VibroStopPC is called. Ownership flags such
 * as nitroIsActive and brake_vibro are set after the start and tell Supervise which level state
 * must still hold. The drift keeps its own routine, and the two larger explosions leave a frame
 * between stop and start.
 */
#include "input/RumbleManager.h"

#include <cmath>
#include <string_view>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "world/CarDrive.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// The player's vibration setting in the profile: 1 switches the rumble off.
constexpr std::string_view kVibroKey = "sv";

// Null when no level is loaded, so callers test the result before reading from it.
LevelState* Level() {
  return LevelState::I.get();
}

bool NitroOn() {
  const LevelState* level = Level();
  return level && level->nitro;
}

float CarSpeed() {
  const LevelState* level = Level();
  const Rigidbody* body = level ? level->playerRigidbody.get() : nullptr;
  return body ? body->velocity().magnitude() : 0.0f;
}

bool Paused() {
  return Time::timeScale() <= 0.0f;
}

}  // namespace

Curve RumbleManager::BurnOutCurve() {
  return Curve{{0.0f, 0.0f}, {3.0f, 0.3f}};
}

void RumbleManager::OnCreate() {
  if (!I) I = this;
  Haptics& haptics = Haptics::Main();
  is_vibro_enabled = haptics.canVibrate() && haptics.platformSupported() &&
                     haptics.meetsAdvancedRequirements() && Prefs::GetInt(kVibroKey) == 0;
  burnOutCurve = BurnOutCurve();
  if (IsVibroAvailable()) haptics.SetOutputEnabled(true);
}

void RumbleManager::OnDisable() {
  if (!IsVibroAvailable()) return;
  // The stop must go out while the output is still on, hence before SetOutputEnabled(false).
  VibroStopPC();
  try {
    Haptics::Main().SetOutputEnabled(false);
  } catch (const HapticsError&) {
    is_vibro_fail = true;
  }
}

void RumbleManager::OnDestroy() {
  if (I.get() == this) I = nullptr;
}

bool RumbleManager::IsVibroAvailable() const {
  return is_vibro_enabled && !Paused();
}

void RumbleManager::VibroStartPC(float leftTrigger, float rightTrigger, float duration) {
  const LevelState* level = Level();
  if ((level && level->resetScene) || is_vibro_fail) return;
  try {
    Haptics::Main().Play(leftTrigger, rightTrigger, duration);
  } catch (const HapticsError&) {
    is_vibro_fail = true;
  }
  // Also reached when Play has just failed: with vibrating set, the next VibroStopPC does its work
  // and takes the StopGamepad branch. A 0.4 s request at time 12 is due to end at 12.4.
  realVibroTime = Time::time() + duration;
  vibrating = true;
}

void RumbleManager::VibroStopPC() {
  // Cleared before the early return, so the flag cannot outlive a rumble that is already over.
  brake_vibro = false;
  if (!vibrating) return;
  if (is_vibro_fail) {
    Haptics::Main().StopGamepad();
  } else {
    try {
      Haptics::Main().Stop();
    } catch (const HapticsError&) {
      is_vibro_fail = true;
    }
  }
  realVibroTime = 0.0;
  vibrating = false;
}

// ---- Requests ----

void RumbleManager::StartNitro() {
  if (!IsVibroAvailable()) return;
  const LevelState* level = Level();
  // The length is what is left on the level's nitro timer; without a level it is zero, and
  // Supervise ends the rumble as soon as game time moves on.
  const float remaining = level ? level->nitroTimer : 0.0f;
  VibroStartPC(0.25f, 0.45f, remaining);
  nitroIsActive = true;
}

void RumbleManager::VibroCarExplosion() {
  if (!is_vibro_enabled) return;
  StartRoutine(CarExplosionRoutine());
}

Routine RumbleManager::CarExplosionRoutine() {
  VibroStopPC();
  // The frame between stop and start separates the blast from whatever was running.
  co_await NextFrame{};
  if (is_vibro_enabled) VibroStartPC(0.3f, 1.0f, 0.285f);
}

void RumbleManager::FinishVibro() {
  if (!is_vibro_enabled) return;
  VibroStopPC();
  VibroStartPC(1.0f, 1.0f, 0.2f);
}

void RumbleManager::VeryBigVibro() {
  if (is_vibro_enabled) VibroStartPC(1.0f, 1.0f, 0.4f);
}

void RumbleManager::WorldExplosion() {
  StartRoutine(WorldExplosionRoutine());
}

Routine RumbleManager::WorldExplosionRoutine() {
  VibroStopPC();
  // Raised before the wait and held about a second past it, longer than the 0.4 s rumble, so
  // DriftTest cannot start its hum over the blast. The flag is kept even when vibration is off.
  exploBarrelInProgress = true;
  co_await NextFrame{};
  if (is_vibro_enabled) VibroStartPC(0.5f, 0.5f, 0.4f);
  co_await WaitForSeconds{1.0f};
  exploBarrelInProgress = false;
}

void RumbleManager::VolcanoExplosion() {
  if (IsVibroAvailable()) VibroStartPC(0.5f, 0.5f, 0.4f);
}

void RumbleManager::DetonatorExplosion() {
  if (IsVibroAvailable()) VibroStartPC(0.5f, 0.5f, 0.3f);
}

void RumbleManager::JumpPlatform() {
  if (is_vibro_enabled) VibroStartPC(0.1f, 0.1f, 0.15f);
}

void RumbleManager::PropWallImpulse() {
  if (!IsVibroAvailable() || isDead) return;
  // isLightImpact stays as last set: a hard body impact makes it true, and an accepted wheel
  // impulse makes it false again.
  ImpulseVibro(isLightImpact ? 0.2f : 0.4f, 0.2f);
}

// Uses the right motor only. It does not look at vibrating, so a direct call replaces what runs;
// CarWheelsImpulse and BodyImpactTest check that themselves beforehand.
void RumbleManager::ImpulseVibro(float lpower, float time) {
  if (!IsVibroAvailable() || NitroOn() || isDead || isDriftNow) return;
  VibroStartPC(0.0f, lpower, time);
}

void RumbleManager::CarWheelsImpulse(float power, float time) {
  if (NitroOn() || vibrating || !IsVibroAvailable() || isDead) return;
  isLightImpact = false;
  ImpulseVibro(power, time);
}

void RumbleManager::Conveyor() {
  if (Paused() && !NitroOn()) VibroStopPC();
}

// ---- Every frame ----

void RumbleManager::Update() {
  const LevelState* level = Level();
  if (level && level->resetScene && vibrating) {
    VibroStopPC();
    return;
  }
  const float dt = Time::deltaTime();
  // The timers go first so that the burnout and brake test sees this frame's time, and Supervise
  // goes last so that it also judges a rumble started in this frame.
  RunTimers(dt);
  DriftTest();
  BodyImpactTest(dt);
  BurnoutAndBrakeTest();
  Supervise();
}

void RumbleManager::RunTimers(float dt) {
  const LevelState* level = Level();
  const bool brake = level && level->brake;
  const bool burnOut = level && level->burnOut;
  brake_time = brake ? brake_time + dt : 0.0f;
  burnout_time = burnOut ? burnout_time + dt : 0.0f;
}

void RumbleManager::DriftTest() {
  const LevelState* level = Level();
  if (!level || !level->carGrounded || !is_vibro_enabled || exploBarrelInProgress || isDriftNow ||
      !level->isDrift) {
    return;
  }
  const CarDrive* car = level->carDrive();
  if (!car || car->speedInput <= 0.0f || CarSpeed() < 15.0f) return;
  // Set before the routine runs; otherwise the next frame's test would start a second one for the
  // same drift.
  isDriftNow = true;
  StartRoutine(DriftRoutine());
}

Routine RumbleManager::DriftRoutine() {
  co_await NextFrame{};
  bool started = false;
  for (;;) {
    const LevelState* level = Level();
    if (!level || level->realDrift <= 0.0f || !isDriftNow) break;
    if (!level->isDrift || Paused() || !level->carGrounded) {
      isDriftNow = false;
      VibroStopPC();
      co_return;
    }
    if (!started) {
      // The hum starts once per drift. If another request replaces it, this loop does not start it
      // again.
      started = true;
      // A long faint hum at the floor amplitude, held until the drift ends.
      VibroStartPC(0.0f, 0.03f, 100.0f);
    }
    co_await NextFrame{};
  }
  VibroStopPC();
  isDriftNow = false;
}

void RumbleManager::BodyImpactTest(float dt) {
  const double now = Time::time();
  if (now <= deltaTimeImpulse || NitroOn() || vibrating || !IsVibroAvailable() || isDead) return;
  // Spaces the runs out: with 0.02 s frames, a run at 1.00 sets the gate to 1.02, and a frame at
  // exactly 1.02 is still refused.
  deltaTimeImpulse = now + dt;
  currentMagnitude = CarSpeed();
  // A previous speed of zero means no usable sample yet, so the armed flag waits for a later run.
  // Otherwise it is used up whatever the result: 30 to 18 gives 12 and rumbles, 30 to 22 gives 8
  // and does not.
  if (previousMagnitude != 0.0f && isCarBodyFall_active) {
    isCarBodyFall_active = false;
    delta = std::fabs(currentMagnitude - previousMagnitude);
    if (delta > 10.0f) {
      isLightImpact = true;
      ImpulseVibro(0.15f, 0.1f);
    }
  }
  previousMagnitude = currentMagnitude;
}

void RumbleManager::BurnoutAndBrakeTest() {
  const LevelState* level = Level();
  if (!level || !(level->burnOut || level->brake) || !IsVibroAvailable() || isDead) return;
  if (NitroOn()) return;
  if (Paused()) {
    VibroStopPC();
    return;
  }
  if (isDriftNow) return;
  // Negative means nothing to start; a strength of zero from the curve still counts as a start.
  float strength = -1.0f;
  // The hold time filters out short taps: at 0.016 s a frame the brake passes on its seventh frame
  // (0.112). Requiring that nothing vibrates keeps a held brake from restarting the rumble each
  // frame, and also fixes the burnout strength at the engine power of its start.
  if (level->brake && brake_time > 0.1f && !vibrating) {
    strength = 0.1f;
  } else if (level->burnOut && burnout_time > 0.2f && !vibrating) {
    strength = burnOutCurve.Evaluate(level->enginePower);
  }
  if (strength < 0.0f) return;
  // Ten seconds is only an upper limit; Supervise normally ends it when the brake or burnout is
  // released.
  VibroStartPC(0.0f, strength, 10.0f);
  brake_vibro = true;
}

void RumbleManager::Supervise() {
  if (!vibrating) return;
  const LevelState* level = Level();
  // Several of these conditions can hold in one frame; after the first stop, the later ones find
  // vibrating false and return early.
  if (Time::time() > realVibroTime || Paused()) VibroStopPC();
  if (nitroIsActive && (!level || level->nitroTimer <= 0.0f)) {
    nitroIsActive = false;
    VibroStopPC();
  }
  if (brake_vibro && !(level && (level->nitro || level->brake || level->burnOut))) VibroStopPC();
  if (level && level->over()) VibroStopPC();
}

void RumbleManager::Reflect(TypeBuilder<RumbleManager>& t) {
  t.Field("nitro_vibro_duration", &RumbleManager::nitro_vibro_duration);
  t.Operation("VibroStopPC", &RumbleManager::VibroStopPC);
  t.Operation("FinishVibro", &RumbleManager::FinishVibro);
  t.Operation("VeryBigVibro", &RumbleManager::VeryBigVibro);
  t.Operation("WorldExplosion", &RumbleManager::WorldExplosion);
  t.Operation("VolcanoExplosion", &RumbleManager::VolcanoExplosion);
  t.Operation("DetonatorExplosion", &RumbleManager::DetonatorExplosion);
  t.Operation("PropWallImpulse", &RumbleManager::PropWallImpulse);
  t.Operation("JumpPlatform", &RumbleManager::JumpPlatform);
}

}  // namespace fw::game
