#pragma once
// The level's rumble: every vibration the game asks for goes through the one manager of the
// level, I, which keeps at most one running. A request names the strengths of the two motors
// of a pad (left heavy, right light, 0..1) and a duration; the haptics layer turns it into the
// pad's rumble on the desktop, or into one amplitude on a phone (Haptics::Amplitude).
//
// Most requests are refused while something vibrates (the wheels' landings, body hits,
// burnouts and brakes); the nitro, the finish and the explosions stop or replace what runs.
// Every frame the manager ends the running vibration when its time is up, when the game is
// paused, when what it belonged to (the nitro, a burnout or brake, a drift) is over, and when a
// results panel shows. The player's vibration setting ("sv" = 1 switches it off) is read once,
// when the level's manager is made. After one failure of the haptics device the manager starts
// nothing more in that level and only stops, through the pad's motors.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Curve.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class RumbleManager : public Behaviour {
 public:
  /// The manager of the running level.
  static inline Ref<RumbleManager> I;
  static void ResetStatics() { I = nullptr; }

  /// Vibration allowed by the device and the player's setting (decided on creation).
  bool is_vibro_enabled = false;
  /// A vibration has been started and not stopped.
  bool vibrating = false;
  /// Game time at which the running vibration is due to end.
  double realVibroTime = 0.0;
  /// The haptics device failed once: nothing more starts in this level.
  bool is_vibro_fail = false;
  /// The next prop-wall impulse is the light kind.
  bool isLightImpact = false;
  /// The car is destroyed: impulses, burnout and brake rumble stop for the rest of the level.
  bool isDead = false;
  /// The running vibration belongs to the nitro.
  bool nitroIsActive = false;
  /// The running vibration belongs to a burnout or a brake.
  bool brake_vibro = false;
  /// A drift rumble is being tracked.
  bool isDriftNow = false;
  /// A world explosion's rumble is in progress: no drift rumble starts meanwhile.
  bool exploBarrelInProgress = false;
  /// Burnout strength by engine power: 0 at rest rising to 0.3 at a power of 3, then held.
  Curve burnOutCurve;
  /// Seconds the current burnout and brake have lasted.
  float burnout_time = 0.0f;
  float brake_time = 0.0f;
  /// Game time before which the body-impact test does not run again.
  double deltaTimeImpulse = 0.0;
  /// The car's speed last frame and this frame, and their difference at a body impact.
  float previousMagnitude = 0.0f;
  float currentMagnitude = 0.0f;
  float delta = 0.0f;
  /// The car's body has struck something: the next body-impact test may rumble.
  bool isCarBodyFall_active = false;
  /// The nitro's rumble length as the nitro last wrote it.
  float nitro_vibro_duration = 5.0f;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  /// Vibration is allowed and the game is not paused.
  bool IsVibroAvailable() const;

  /// Starts a vibration of the two strengths for `duration` seconds of game time, replacing
  /// what runs. Refused while the level is being reset and after a failure.
  void VibroStartPC(float leftTrigger, float rightTrigger, float duration);
  /// Ends the running vibration (and forgets that it was a burnout's or brake's).
  void VibroStopPC();

  void StartNitro();
  void VibroCarExplosion();
  void FinishVibro();
  void VeryBigVibro();
  void WorldExplosion();
  void VolcanoExplosion();
  void DetonatorExplosion();
  void JumpPlatform();
  void PropWallImpulse();
  void ImpulseVibro(float lpower, float time);
  void CarWheelsImpulse(float power, float time);
  void Conveyor();

  /// The burnout curve: keys (0, 0) and (3, 0.3) with flat tangents.
  static Curve BurnOutCurve();

  static void Reflect(TypeBuilder<RumbleManager>& t);

 private:
  void RunTimers(float dt);
  void DriftTest();
  void BodyImpactTest(float dt);
  void BurnoutAndBrakeTest();
  void Supervise();
  // The requests that wait for the next frame, and the drift's tracking.
  Routine CarExplosionRoutine();
  Routine WorldExplosionRoutine();
  Routine DriftRoutine();
};

}  // namespace fw::game
