// The pits that take the car, in levels with the real car: the grinder's rollers and the
// shark's pool destroy a car that falls in, are handed its wreck and take it down out of
// sight; a car that jumps them lands beyond and drives on.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "audio/RandomMusic.h"
#include "level/CarExplosionManager.h"
#include "mechanisms/SharkSwim.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game::testing {
namespace {

// A road to x 40, the pit from there, and the road on beyond it.
std::string PitLevel(const std::string& pit) {
  return LevelText(R"({"type": "road", "id": "in", "x": -50, "y": 0, "length": 90}, )" + pit +
                   R"(, {"type": "road", "id": "out", "length": 100})");
}

void Ready(LevelWorld& w, const std::string& level) {
  ASSERT_TRUE(w.Load(level));
  if (auto* music = GameObject::FindObjectOfType<RandomMusic>()) music->enableMusic = true;
  w.Seconds(0.3f);
}

// The whole car, body and wheels, moved by the same offset and set moving at `velocity`.
void Throw(LevelWorld& w, Vector3 position, Vector3 velocity) {
  const Vector3 by = position - w.body()->position();
  for (Rigidbody* body : w.level()->player->GetComponentsInChildren<Rigidbody>()) {
    body->SetPosition(body->position() + by);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(Vector3::zero());
  }
}

GameObject* Wreck(LevelWorld& w) {
  return w.level()->carExplosionManager ? w.level()->carExplosionManager->CarBody.get() : nullptr;
}

// The highest point any piece of the wreck is at.
float WreckTop(LevelWorld& w) {
  float top = -1e9f;
  for (Rigidbody* piece : Wreck(w)->GetComponentsInChildren<Rigidbody>()) {
    top = std::max(top, piece->position().y);
  }
  return top;
}

struct PitCase {
  const char* name;
  const char* piece;
  const char* handedTo;  ///< the object the wreck is handed to
  float gone;            ///< every piece of the wreck ends below this height
};

class Pit : public ::testing::TestWithParam<PitCase> {};

TEST_P(Pit, TakesACarThatFallsInAndDrawsTheWreckDown) {
  const PitCase c = GetParam();
  LevelWorld w("Diziveru");
  Ready(w, PitLevel(c.piece));
  Throw(w, {44, 1.0f, 0}, Vector3::zero());
  w.RunUntil([&] { return w.ExplosionStarted(); }, 3.0f);
  ASSERT_TRUE(w.ExplosionStarted()) << "the car fell in and lived";
  w.RunUntil([&] { return static_cast<bool>(w.level()->Grinder); }, 3.0f);
  ASSERT_TRUE(w.level()->Grinder) << "the wreck was never handed over";
  EXPECT_EQ(w.level()->Grinder->gameObject()->name(), c.handedTo);
  EXPECT_TRUE(w.level()->carExplosionManager->isGrinder);
  ASSERT_TRUE(Wreck(w));
  EXPECT_EQ(Wreck(w)->transform()->parent(), w.level()->Grinder.get());
  w.RunUntil([&] { return WreckTop(w) < c.gone; }, 10.0f);
  EXPECT_LT(WreckTop(w), c.gone) << "the wreck was not taken down";
  EXPECT_TRUE(w.GameOverShown());
}

TEST_P(Pit, LetsACarThatJumpsItDriveOn) {
  LevelWorld w("Diziveru");
  Ready(w, PitLevel(GetParam().piece));
  // Thrown off a kicker's lip: in the air short of the pit, and carried well over it.
  Throw(w, {34, 6.0f, 0}, {36, 6, 0});
  w.RunUntil([&] { return w.carRoot()->position().x > 75.0f || w.ExplosionStarted(); }, 5.0f);
  EXPECT_FALSE(w.ExplosionStarted());
  EXPECT_GT(w.carRoot()->position().x, 75.0f);
  EXPECT_FALSE(w.level()->Grinder);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, Pit,
    // The grinder's crests are 2.5 m under the deck, the shark pool's floor 5 m.
    ::testing::Values(PitCase{"Grinder", R"({"type": "grinder", "id": "mill", "length": 10})",
                              "mill rollers", -3.2f},
                      PitCase{"Shark", R"({"type": "shark", "id": "pool", "length": 20})",
                              "pool zone", -3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The shark cruises its pool end to end until it has a wreck, then goes for it.
TEST(SharkPool, TheSharkCruisesTheLengthOfItsPool) {
  LevelWorld w;
  Ready(w, PitLevel(R"({"type": "shark", "id": "pool", "length": 20})"));
  auto* shark = GameObject::FindObjectOfType<SharkSwim>();
  ASSERT_TRUE(shark);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 60 * 16; ++i) {
    w.Frames(1);
    const Vector3 at = shark->transform()->position();
    lo = std::min(lo, at.x);
    hi = std::max(hi, at.x);
    EXPECT_LT(at.y, -0.8f) << "out of the water";
  }
  EXPECT_EQ(shark->phase, SharkSwim::kCruise);
  EXPECT_LT(lo, 44.0f);
  EXPECT_GT(hi, 56.0f);
}

}  // namespace
}  // namespace fw::game::testing
