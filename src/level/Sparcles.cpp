#include "level/Sparcles.h"

#include "input/RumbleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"
#include "vehicle/FlipBonus.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// Spinning level parts and the car's own wheels never count as the body striking something.
bool Ignored(const Collider& other) {
  return other.CompareTag("rot") || other.CompareTag("Wheel");
}

}  // namespace

void Sparcles::OnStart() {
  const LevelState* level = LevelState::I.get();
  if (level && level->sparcles) audio = level->sparcles->GetComponent<AudioSource>();
}

void Sparcles::OnCollisionEnter(const Collision& collision) {
  const Collider* other = collision.collider();
  LevelState* level = LevelState::I.get();
  if (!other || Ignored(*other) || !level || level->over() || level->resetScene) return;
  const ContactPoint contact = collision.GetContact(0);
  if (!contact.thisCollider || !contact.thisCollider->CompareTag("Player")) return;

  if (GameObject* sparks = level->sparcles.get()) {
    if (!sparks->activeSelf()) sparks->SetActive(true);
    // One shower at a time: a body scraping along a wall sparks again once the sound is over.
    if (!audio || !audio->isPlaying()) {
      sparks->transform()->SetPositionAndRotation(
          contact.point, Quaternion::FromToRotation(Vector3::up(), contact.normal));
      if (auto* burst = sparks->GetComponentInChildren<ParticleSystem>()) burst->Play();
      if (audio) audio->Play();
    }
  }
  if (FlipBonus* flip = level->flipBonus.get()) {
    // The body struck something: whatever this jump turned does not count.
    flip->landingFail = true;
    flip->BadLanding();
    flip->isOnRoof = true;
  }
  if (RumbleManager* rumble = RumbleManager::I.get()) rumble->isCarBodyFall_active = true;
}

void Sparcles::OnCollisionExit(const Collision& collision) {
  const Collider* other = collision.collider();
  if (!other || Ignored(*other)) return;
  LevelState* level = LevelState::I.get();
  if (FlipBonus* flip = level ? level->flipBonus.get() : nullptr) {
    flip->landingFail = false;
    flip->isOnRoof = false;
  }
}

void Sparcles::Reflect(TypeBuilder<Sparcles>& t) {
  t.Field("audio", &Sparcles::audio);
}

}  // namespace fw::game
