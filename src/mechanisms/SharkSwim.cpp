#include "mechanisms/SharkSwim.h"

#include <algorithm>
#include <cmath>

#include "level/CarExplosionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// Within this distance of the wreck's body the jaws close.
constexpr float kBite = 1.3f;
// How far over its cruising height the shark reaches: a wreck lying on the edge or still in
// the air is not in its water yet, and it never leaves the water for one.
constexpr float kReach = 0.8f;
// The furthest from the jaws a piece it holds is.
constexpr float kMouthful = 0.9f;

GameObject* Wreck(const Transform* pool) {
  const LevelState* level = LevelState::I.get();
  if (!level || !pool || level->Grinder.get() != pool || !level->carExplosionManager) {
    return nullptr;
  }
  return level->carExplosionManager->CarBody.get();
}

}  // namespace

void SharkSwim::Face(Vector3 direction) {
  if (direction.sqrMagnitude() < 1e-6f) return;
  transform()->SetRotation(Quaternion::LookRotation(direction.normalized()));
}

void SharkSwim::Cruise(float dt) {
  Vector3 at = transform()->position();
  at.x += heading * speed * dt;
  if (at.x > to) heading = -1.0f;
  if (at.x < from) heading = 1.0f;
  // A slow rise and fall, so the fin cuts the surface and dips again.
  wave_ += dt;
  at.y = cruiseY + 0.12f * std::sin(wave_ * 1.7f);
  transform()->SetPosition(at);
  Face({heading, 0.0f, 0.0f});
}

Rigidbody* SharkSwim::WreckBody() const {
  GameObject* wreck = Wreck(pool.get());
  if (!wreck) return nullptr;
  Rigidbody* heaviest = nullptr;
  for (Rigidbody* piece : wreck->GetComponentsInChildren<Rigidbody>()) {
    if (!heaviest || piece->mass() > heaviest->mass()) heaviest = piece;
  }
  return heaviest;
}

void SharkSwim::Capture() {
  GameObject* wreck = Wreck(pool.get());
  if (!wreck) return;
  const Vector3 jaws = transform()->position();
  for (Rigidbody* piece : wreck->GetComponentsInChildren<Rigidbody>()) {
    piece->SetVelocity(Vector3::zero());
    piece->SetAngularVelocity(Vector3::zero());
    piece->SetIsKinematic(true);
    held_.push_back(piece);
    // The pieces close in round the jaws, so they go down as one mouthful.
    Vector3 offset = (piece->position() - jaws) * 0.5f;
    if (offset.magnitude() > kMouthful) offset = offset.normalized() * kMouthful;
    offsets_.push_back(offset);
  }
  phase = kDive;
}

void SharkSwim::Update() {
  const float dt = Time::deltaTime();
  if (dt <= 0.0f) return;
  switch (phase) {
    case kCruise:
      Cruise(dt);
      if (Rigidbody* body = WreckBody(); body && body->position().y < cruiseY + kReach) {
        phase = kLunge;
      }
      break;
    case kLunge: {
      Rigidbody* body = WreckBody();
      if (!body) {
        phase = kCruise;
        break;
      }
      const Vector3 at = transform()->position();
      const Vector3 to_wreck = body->position() - at;
      const float distance = to_wreck.magnitude();
      Face(to_wreck);
      if (distance <= kBite && body->position().y < cruiseY + kReach) {
        Capture();
        break;
      }
      Vector3 next = at + to_wreck * std::min(1.0f, lungeSpeed * dt / distance);
      next.y = std::min(next.y, cruiseY + kReach * 0.5f);
      next.x = std::clamp(next.x, from, to);
      transform()->SetPosition(next);
      break;
    }
    case kDive: {
      Vector3 at = transform()->position();
      const float bottom = floorY + 0.8f;
      at.y = std::max(bottom, at.y - diveSpeed * dt);
      at.x += heading * speed * 0.5f * dt;
      at.x = std::clamp(at.x, from, to);
      transform()->SetPosition(at);
      Face({heading, -0.6f, 0.0f});
      for (size_t i = 0; i < held_.size(); ++i) {
        held_[i]->SetPosition(at + offsets_[i]);
      }
      if (at.y <= bottom) phase = kDone;
      break;
    }
    default:
      break;
  }
}

void SharkSwim::Reflect(TypeBuilder<SharkSwim>& t) {
  t.Field("pool", &SharkSwim::pool);
  t.Field("from", &SharkSwim::from);
  t.Field("to", &SharkSwim::to);
  t.Field("cruiseY", &SharkSwim::cruiseY);
  t.Field("floorY", &SharkSwim::floorY);
  t.Field("speed", &SharkSwim::speed);
  t.Field("lungeSpeed", &SharkSwim::lungeSpeed);
  t.Field("diveSpeed", &SharkSwim::diveSpeed);
  t.Field("heading", &SharkSwim::heading);
  t.Field("phase", &SharkSwim::phase);
}

}  // namespace fw::game
