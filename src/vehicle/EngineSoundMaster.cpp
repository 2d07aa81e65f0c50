#include "vehicle/EngineSoundMaster.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// x eased to y by f: a share f of the way there, f clamped to [0, 1].
float Ease(float x, float y, float f) {
  return Mathf::Lerp(x, y, f);
}

}  // namespace

EngineSoundMaster::EngineSoundMaster() {
  // A full boost gives the drive half as much again at low speed: enough to feel the car dig
  // in off the line and up a kicker's foot, not so much that it wheelies on flat ground. The
  // power passes 1 (where the drive starts to use it) half way up, and 0.7 (where the rear
  // tyres spin in a burnout below 15 m/s) a quarter of the way: a car coasting with the boost
  // run down neither pulls harder nor smokes.
  engineBoost = Curve::Linear(0.0f, 0.4f, kMaxBoost, 1.6f);
  // Under throttle the idle note climbs with speed and passes the gear-change pitch near the
  // cap; off the throttle it sits lower and climbs less.
  engineCurve = Curve::Linear(0.0f, 1.0f, 40.0f, 3.0f);
  minPitch = Curve::Linear(0.0f, 0.8f, 40.0f, 1.6f);
}

void EngineSoundMaster::TakeSources() {
  const SoundManager* sounds = SoundManager::Instance.get();
  if (!sounds) return;
  if (!carEngineBoost) carEngineBoost = sounds->engine;
  if (!idleEngine) idleEngine = sounds->engineIdle;
  if (!maxRpm) maxRpm = sounds->maxRPM;
  // The rev limiter is a burst each time the boost tops out, never a drone: nothing else
  // would ever stop a looping one.
  if (maxRpm) maxRpm->loop = false;
}

void EngineSoundMaster::OnStart() {
  TakeSources();
  if (idleEngine) idlePitch_ = idleEngine->pitch;
}

Routine EngineSoundMaster::ReleaseBrake() {
  co_await WaitForSeconds{kBrakeTime};
  brake = false;
}

void EngineSoundMaster::Update() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  // The car spawns after the level's components start: its slots fill late.
  if (!carEngineBoost || !idleEngine || !maxRpm) TakeSources();
  const float dt = Time::deltaTime();
  const CarController* drive = level->carController.get();
  const bool backGrounded = drive && drive->backGrounded;

  if (level->noEngineBoost) {
    // Frozen: power and brake keep their last values, the idle winds down.
    idlePitch_ = Ease(idlePitch_, 0.0f, dt);
  } else {
    burnOut = level->burnOut;
    input = drive ? drive->speedInput : 0.0f;
    level->enginePower = engineBoost.Evaluate(std::fabs(boostTimer));
    revPitch_ = std::fabs(boostTimer) * 1.2f;
    level->brake = brake;
    if (brakeTemp && !level->burnOut) {
      brake = true;
      StartRoutine(ReleaseBrake());
    }

    const float m = level->magnitude;
    const bool g = level->backWheelsGrounded;
    if (m < kBoostSpeed && g) {
      if (input > 0.0f) {
        if (boostTimer < 0.0f) {
          if (m > kBrakeSpeed) brakeTemp = true;
          boostTimer = Ease(boostTimer, kMaxBoost, dt * 3.0f);
        } else {
          boostTimer = Ease(boostTimer, kMaxBoost, dt);
          brakeTemp = false;
        }
      } else if (input < 0.0f) {
        if (boostTimer > 0.0f) {
          if (m > kBrakeSpeed) brakeTemp = true;
          boostTimer = Ease(boostTimer, -kMaxBoost, dt * 3.0f);
        } else {
          boostTimer = Ease(boostTimer, -kMaxBoost, dt);
          brakeTemp = false;
        }
      }
    }
    if (input == 0.0f || !g) boostTimer = Ease(boostTimer, 0.0f, dt);
    boostTimer = Mathf::Clamp(boostTimer, -kMaxBoost, kMaxBoost);
    if (input == 0.0f || !g) brake = false;

    if (carEngineBoost) carEngineBoost->pitch = revPitch_;
    if (maxRpm && revPitch_ > 2.95f && !maxRpm->isPlaying() && m < kBoostSpeed) maxRpm->Play();

    if (g && input != 0.0f) {
      idlePitch_ = Ease(idlePitch_, engineCurve.Evaluate(m), dt * 0.5f);
    } else {
      idlePitch_ = Ease(idlePitch_, minPitch.Evaluate(m), dt);
    }
    if (idlePitch_ > kGearPitch) {
      engineTimer += dt;
      if (engineTimer > kGearTime) {
        // Shifted up: the note drops at once and climbs again.
        idlePitch_ = 1.0f;
        engineTimer = 0.0f;
      }
    } else {
      engineTimer = 0.0f;
    }
  }
  idleVolume_ = Ease(idleVolume_, backGrounded && input != 0.0f ? 0.8f : 0.5f, dt);
  if (idleEngine) {
    idleEngine->pitch = idlePitch_;
    idleEngine->volume = idleVolume_;
  }
}

void EngineSoundMaster::Reflect(TypeBuilder<EngineSoundMaster>& t) {
  t.Field("carEngineBoost", &EngineSoundMaster::carEngineBoost);
  t.Field("idleEngine", &EngineSoundMaster::idleEngine);
  t.Field("maxRpm", &EngineSoundMaster::maxRpm);
  t.Field("engineBoost", &EngineSoundMaster::engineBoost);
  t.Field("engineCurve", &EngineSoundMaster::engineCurve);
  t.Field("minPitch", &EngineSoundMaster::minPitch);
  t.Field("boostTimer", &EngineSoundMaster::boostTimer);
}

}  // namespace fw::game
