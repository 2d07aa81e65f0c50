#pragma once
// The engine: a signed boost that winds up towards +3 or -3 while the throttle is held with
// the rear wheels down and winds back when it is let go or the car leaves the ground. Its size
// gives the engine power that multiplies the drive at low speed (LevelState::enginePower, read
// by the car controller) and the pitch of the revving sound. Throttle against the boost above
// 10 m/s raises the brake flag for half a second (tyres, smoke, rumble). The idle sound follows
// the car's speed and drops back when it has screamed too long, as if the gearbox shifted up;
// the rev limiter plays at the top of the boost. One lives in each level.
//
// The three sources are the sound manager's engine, engineIdle and maxRPM slots; whatever
// clips sit in them, this only sets their pitch and volume (and starts the rev limiter).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Curve.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class EngineSoundMaster : public Behaviour {
 public:
  /// The size the boost winds towards, either way.
  static constexpr float kMaxBoost = 3.0f;
  /// Below this speed the throttle winds the boost; a reversal above kBrakeSpeed brakes.
  static constexpr float kBoostSpeed = 20.0f;
  static constexpr float kBrakeSpeed = 10.0f;
  /// How long one raise of the brake flag lasts, game seconds.
  static constexpr float kBrakeTime = 0.5f;
  /// The idle pitch that counts as screaming, and how long it may before the gear changes.
  static constexpr float kGearPitch = 2.8f;
  static constexpr float kGearTime = 3.0f;

  Ref<AudioSource> carEngineBoost;
  Ref<AudioSource> idleEngine;
  Ref<AudioSource> maxRpm;
  /// Engine power by |boostTimer|: above 1 it multiplies the drive below 20 m/s.
  Curve engineBoost;
  /// Idle pitch by car speed under throttle, and without it.
  Curve engineCurve;
  Curve minPitch;

  float boostTimer = 0.0f;
  float input = 0.0f;
  bool brakeTemp = false;
  bool brake = false;
  bool burnOut = false;
  float engineTimer = 0.0f;

  EngineSoundMaster();

  void OnStart() override;
  void Update() override;

  /// The revving sound's pitch this frame (|boostTimer| x 1.2), and the idle sound's.
  float revPitch() const { return revPitch_; }
  float idlePitch() const { return idlePitch_; }
  float idleVolume() const { return idleVolume_; }

  static void Reflect(TypeBuilder<EngineSoundMaster>& t);

 private:
  Routine ReleaseBrake();
  void TakeSources();

  float revPitch_ = 0.0f;
  float idlePitch_ = 1.0f;
  float idleVolume_ = 0.5f;
};

}  // namespace fw::game
