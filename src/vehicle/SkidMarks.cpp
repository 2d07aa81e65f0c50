#include "vehicle/SkidMarks.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// The particles start this far above the tyre's lowest point, so they are not born inside
// the road.
constexpr float kAboveContact = 0.03f;

bool Over(const LevelState* level) {
  return level && level->over();
}

void PlayIfStopped(ParticleSystem* system) {
  if (system && !system->isPlaying()) system->Play();
}

void StopIfPlaying(ParticleSystem* system) {
  if (system && system->isPlaying()) system->Stop();
}

}  // namespace

ParticleSystem* SkidMarks::Slot(int i) const {
  return i < static_cast<int>(particle.size()) ? particle[static_cast<size_t>(i)].get() : nullptr;
}

void SkidMarks::StopSlot(int i) const {
  StopIfPlaying(Slot(i));
}

void SkidMarks::OnStart() {
  const LevelState* level = LevelState::I.get();
  carController = level && level->carController ? level->carController.get()
                                                : GetComponentInParent<CarController>();
  smoke = Slot(kDust);
  particleTemp = smoke;
  const Transform* wheel = transform()->parent();
  const auto* sphere = wheel ? wheel->GetComponent<SphereCollider>() : nullptr;
  const float r = sphere ? sphere->radius() : 0.0f;
  for (const Ref<ParticleSystem>& system : particle) {
    if (system) system->transform()->SetLocalPosition({0, kAboveContact - r, 0});
  }
  KeepCarAxes();
}

void SkidMarks::KeepCarAxes() {
  // The node rides on a rolling wheel body; turned against the roll it keeps the car's axes,
  // so the contact point stays under the tyre and the smoke blows backwards.
  const Transform* wheel = transform()->parent();
  if (wheel && wheel->GetComponent<Rigidbody>())
    transform()->SetLocalRotation(Quaternion::Inverse(wheel->localRotation()));
}

void SkidMarks::ChooseSurface() {
  if (carController && !carController->raycastTag.empty()) groundTag = carController->raycastTag;
  // No ground under the car this frame: the last surface's smoke stays.
  if (!carController || carController->raycastTag.empty()) return;
  if (groundTag == kSandTag) {
    smoke = Slot(kSand);
    StopSlot(kDust);
    StopSlot(kDebris);
  } else if (groundTag == kDebrisTag) {
    smoke = Slot(kDebris);
    StopSlot(kDust);
    StopSlot(kSand);
  } else {
    smoke = Slot(kDust);
    StopSlot(kSand);
    StopSlot(kDebris);
  }
}

void SkidMarks::Update() {
  LevelState* level = LevelState::I.get();
  const SoundManager* sounds = SoundManager::Instance.get();
  skid = sounds ? sounds->skid.get() : nullptr;
  if (Over(level) && skid && skid->isPlaying()) skid->Stop();
  angle = level ? level->frontWheelSteerAngle : 0.0f;
  KeepCarAxes();

  // The nitro flame burns at the rear wheels while the car is on the ground; in the air, or
  // at the front, the surface's smoke goes on as without nitro.
  const bool flame = level && level->nitro && rear() && carController && carController->grounded;
  if (flame) {
    PlayIfStopped(Slot(kNitro));
    StopSlot(kDust);
    StopSlot(kDebris);
    StopSlot(kSand);
  } else {
    StopSlot(kNitro);
    ChooseSurface();
  }
  if (smoke != particleTemp) {
    StopIfPlaying(particleTemp.get());
    particleTemp = smoke;
  }

  const bool drift = angle != 0.0f;
  if (level) level->isDrift = drift;
  if (carController) {
    isGrounded = RR   ? carController->isRRgrounded
                 : RL ? carController->isRLgrounded
                 : FL ? carController->isFLgrounded
                      : carController->isFRgrounded;
  }

  bool smokes = false;
  if (rear()) {
    smokes = !Over(level) && level && (level->brake || level->burnOut || (drift && isGrounded));
  } else {
    smokes = isGrounded && drift;
  }
  wantsSkid_ = smokes;
  if (smokes) {
    PlayIfStopped(smoke.get());
  } else {
    StopIfPlaying(smoke.get());
  }
}

void SkidMarks::LateUpdate() {
  // Again on the wheel's pose as it is drawn, which the particles are emitted from.
  KeepCarAxes();
  // One wheel speaks for the car, after all four have looked at their ground.
  if (!RR || !skid) return;
  skid->pitch = Time::timeScale();
  if (wheels_.empty()) {
    const Transform* car = carController ? carController->transform() : transform()->root();
    for (SkidMarks* wheel : car->GetComponentsInChildren<SkidMarks>())
      wheels_.push_back(wheel);
  }
  bool wanted = false;
  for (const Ref<SkidMarks>& wheel : wheels_)
    wanted = wanted || (wheel && wheel->wantsSkid());
  if (wanted && !Over(LevelState::I.get())) {
    if (!skid->isPlaying()) skid->Play();
  } else if (skid->isPlaying()) {
    skid->Stop();
  }
}

void SkidMarks::OnDisable() {
  // A car switched off (its wreck in its place, a restart) leaves no skid behind it.
  if (RR && skid && skid->isPlaying()) skid->Stop();
  wantsSkid_ = false;
}

void SkidMarks::Reflect(TypeBuilder<SkidMarks>& t) {
  t.Field("RR", &SkidMarks::RR);
  t.Field("RL", &SkidMarks::RL);
  t.Field("FL", &SkidMarks::FL);
  t.Field("FR", &SkidMarks::FR);
  t.Field("particle", &SkidMarks::particle);
}

}  // namespace fw::game
