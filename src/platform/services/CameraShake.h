#pragma once
// Camera shake: smooth noise that pushes and turns a camera node for a while, then lets it
// settle back.
//
// A shake has a magnitude (how far it moves: degrees of turn, and metres times the position
// influence), a roughness (how fast the noise wanders: low is a slow sway, high a rattle) and
// two fades. A shake started "once" rises over its fade-in, then falls over its fade-out and
// ends; a started (sustained) shake rises and holds until someone fades it out.
//
//   CameraShaker::Instance->ShakeOnce(8, 4, 1.0f, 0.3f);        // a blast
//   CameraShakeInstance* rumble = shaker->StartShake(2, 10, 0.5f);
//   ...
//   rumble->StartFadeOut(1.0f);                                  // it ends by itself
//
// The noise is gradient noise along time, seeded per shake from the shaker's own generator,
// so it is smooth (the view never jumps between frames) and a run repeats exactly; it never
// draws from the game's random numbers. The shaker advances its shakes by the frame's game
// time: a paused game holds its shake, a slow motion slows it.
//
// CameraShaker sits on the camera itself, below whatever moves and aims the camera, and owns
// that node's local pose: every frame after the frame routines it sets the local position to
// `restPosition` plus the shakes' push, and the local rotation to `restRotation` plus their
// turn. Several shakes at once add up.

#include <cstdint>
#include <list>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {

/// Smooth noise in [-1, 1] along one axis: gradients at whole numbers from a seed, blended
/// with a quintic fade, so the value and its slope are continuous.
class ShakeNoise {
 public:
  explicit ShakeNoise(uint64_t seed = 0) : seed_(seed) {}
  float Sample(double t) const;
  /// A bound on Sample's slope per unit of t: (1 + the fade's steepest slope, 15/8) doubled.
  static constexpr float kMaxSlope = 5.75f;

 private:
  float Gradient(int64_t i) const;
  uint64_t seed_;
};

class CameraShakeInstance {
 public:
  enum class State { FadingIn, Sustained, FadingOut, Finished };

  /// A shake that rises over `fadeIn` seconds and falls over `fadeOut` at once after: what
  /// ShakeOnce starts. Zero fades jump.
  static CameraShakeInstance Once(float magnitude, float roughness, float fadeIn, float fadeOut,
                                  uint64_t seed);
  /// A shake that rises over `fadeIn` and holds until StartFadeOut.
  static CameraShakeInstance Sustained(float magnitude, float roughness, float fadeIn,
                                       uint64_t seed);

  float magnitude = 0.0f;
  float roughness = 0.0f;
  /// How much of the shake moves the camera (metres per unit of magnitude) and turns it
  /// (degrees per unit), per axis.
  Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
  Vector3 rotationInfluence{1.0f, 1.0f, 1.0f};
  /// Set true to be removed from the shaker when finished (the default); false keeps the
  /// instance so it can be faded in again.
  bool deleteOnInactive = true;

  /// Falls to nothing over `seconds` (0: at once) from where it stands.
  void StartFadeOut(float seconds);
  /// Rises to full over `seconds` (0: at once) from where it stands, and holds.
  void StartFadeIn(float seconds);

  /// Advances by `dt` seconds; afterwards position() and rotation() are this step's push.
  void Step(float dt);

  State state() const { return state_; }
  bool finished() const { return state_ == State::Finished; }
  /// 0 (silent) to 1 (full magnitude).
  float fade() const { return fade_; }
  Vector3 position() const { return position_; }
  /// Degrees about x, y and z.
  Vector3 rotation() const { return rotation_; }

 private:
  CameraShakeInstance(float magnitude, float roughness, uint64_t seed);
  ShakeNoise noise_[3];
  double tick_ = 0.0;
  float fade_ = 0.0f;
  float fadeInTime_ = 0.0f;
  float fadeOutTime_ = 0.0f;
  bool sustain_ = false;
  State state_ = State::FadingIn;
  Vector3 position_;
  Vector3 rotation_;
};

class CameraShaker : public Behaviour {
 public:
  /// The most recently created shaker that is still alive: the one level camera.
  static inline Ref<CameraShaker> Instance;
  static void ResetStatics() { Instance = nullptr; }

  /// Given to new shakes.
  Vector3 defaultPositionInfluence{0.15f, 0.15f, 0.15f};
  Vector3 defaultRotationInfluence{1.0f, 1.0f, 1.0f};
  /// The node's local pose with no shake.
  Vector3 restPosition;
  Vector3 restRotation;
  /// Seeds the shakes' noise (the n-th shake of a run always looks the same).
  uint64_t seed = 0x5EEDCA3Eull;

  /// One shake: rises over fadeIn, falls over fadeOut, ends. The pointer lives until the
  /// shake ends (or the shaker goes).
  CameraShakeInstance* ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                 float fadeOutTime);
  /// A shake that holds until its StartFadeOut. The pointer lives until it has faded out.
  CameraShakeInstance* StartShake(float magnitude, float roughness, float fadeInTime);
  /// Fades every shake out over `seconds`.
  void FadeOutAll(float seconds);

  const std::list<CameraShakeInstance>& shakes() const { return shakes_; }
  /// This frame's summed push and turn.
  Vector3 position() const { return position_; }
  Vector3 rotation() const { return rotation_; }

  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

  /// Advances every shake by `dt` and sets the node's pose (LateUpdate, with the frame's time).
  void Advance(float dt);

 private:
  CameraShakeInstance& Add(CameraShakeInstance shake);
  // A list: the instances handed out stay where they are while others come and go.
  std::list<CameraShakeInstance> shakes_;
  RandomGenerator random_;
  bool seeded_ = false;
  Vector3 position_;
  Vector3 rotation_;
};

}  // namespace fw
