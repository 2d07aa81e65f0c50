/*
 * Measures from this object to the car each frame and writes the result to the level's game text.
 */
#include "level/Distance.h"

#include <string>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {

void Distance::OnStart() {
  if (const LevelState* level = LevelState::I.get()) {
    player = level->playerTransform;
    text = level->GameText;
  }
}

void Distance::Update() {
  const LevelState* level = LevelState::I.get();
  // Sinking in DeadWater also sets this flag, so the read-out freezes there and resumes if the car
  // gets out.
  if (level && level->carController && level->carController->isDead) return;
  if (!player) return;
  // Height counts too, and the cast drops the fraction: 12.9 shows as 12.
  distance = static_cast<int>((player->position() - transform()->position()).magnitude());
  if (text) text->SetText(std::to_string(distance) + " m");
}

void Distance::Reflect(TypeBuilder<Distance>& t) {
  t.Field("player", &Distance::player);
  t.Field("distance", &Distance::distance);
  t.Field("text", &Distance::text);
}

}  // namespace fw::game
