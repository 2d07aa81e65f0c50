#pragma once
// Smoke and the skid sound at one wheel. Each wheel of the car carries one, on a node at its
// tyre that keeps the car's axes while the wheel rolls, with exactly one of FL, FR, RL, RR
// set. The rear wheels smoke while the car brakes, burns out or drifts with the wheel down;
// the front wheels only in a drift. What smokes depends on the ground the car's ray last
// found: sand throws sand, "Derbies" throws debris, anything else tyre smoke. With the
// nitro on and the car on the ground, the rear wheels show the nitro flame instead.
//
// The skid sound is the level's one skid source: it plays while any wheel of the car asks
// for it, the rear-right wheel deciding once a frame, so two wheels that disagree never
// start and stop it in turn. Its pitch follows the time scale, so slow motion slows it too.
// Every frame the car's drift flag is published: the front wheels are turned.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarController;

class SkidMarks : public Behaviour {
 public:
  /// Ground tags with a smoke of their own.
  static constexpr const char* kSandTag = "Sand";
  static constexpr const char* kDebrisTag = "Derbies";
  /// The slots of `particle`.
  enum Slot { kDust = 0, kSand = 1, kDebris = 2, kNitro = 3 };

  bool RR = false;
  bool RL = false;
  bool FL = false;
  bool FR = false;
  /// dust (the tyre smoke), sand, debris; the rear wheels also the nitro flame.
  std::vector<Ref<ParticleSystem>> particle;
  /// The smoke of the current surface, and last frame's.
  Ref<ParticleSystem> smoke;
  Ref<ParticleSystem> particleTemp;
  /// The level's skid sound.
  Ref<AudioSource> skid;
  bool isGrounded = false;
  /// The steering angle shown.
  float angle = 0.0f;
  /// The tag of the ground the car's ray last found.
  std::string groundTag;
  Ref<CarController> carController;

  bool rear() const { return RR || RL; }
  /// This wheel asked for the skid sound this frame.
  bool wantsSkid() const { return wantsSkid_; }

  void OnStart() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<SkidMarks>& t);

 private:
  ParticleSystem* Slot(int i) const;
  void StopSlot(int i) const;
  void ChooseSurface();
  void KeepCarAxes();

  bool wantsSkid_ = false;
  /// The car's four, found once by the wheel that speaks for them.
  std::vector<Ref<SkidMarks>> wheels_;
};

}  // namespace fw::game
