#include "audio/StartStop.h"

#include "audio/RandomMusic.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// Only the pitch (the turn about world Z) is held: the car's own freezes that keep it in the
// side-view plane stay as they are.
constexpr uint32_t kHeldRotation = RigidbodyConstraints::FreezeRotationZ;

Rigidbody* CarBody() {
  LevelState* level = LevelState::I.get();
  return level ? level->playerRigidbody.get() : nullptr;
}

}  // namespace

void StartStop::OnStart() {
  if (!music) music = GetComponent<RandomMusic>();
  if (Rigidbody* body = CarBody()) body->SetConstraints(body->constraints() | kHeldRotation);
}

void StartStop::PhysicsUpdate() {
  // Without a music object nothing would ever start the level: let the car go at once.
  enableMusic = !music || music->enableMusic;
  Rigidbody* body = CarBody();
  if (!enableMusic) {
    if (body) body->SetVelocity({0.0f, body->velocity().y, 0.0f});
    return;
  }
  if (body) body->SetConstraints(body->constraints() & ~kHeldRotation);
  SetEnabled(false);
}

void StartStop::Reflect(TypeBuilder<StartStop>& t) {
  t.Field("music", &StartStop::music);
}

}  // namespace fw::game
