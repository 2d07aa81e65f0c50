// The car's destruction with a real car: the wreck that takes its place (the car's own pieces
// by their names, thrown apart), the blast and the camera's shake, the game-over panel 0.3 s
// of game time and 1.5 s of real time later (at once after a pause during the wait), and
// nothing after the finish. The roof landing in a trap is in FailureTest.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PauseWorld.h"
#include "camera/SmoothFollow.h"
#include "level/CarExplosionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/CameraShake.h"
#include "vehicle/CarController.h"
#include "vehicle/CarExplosion.h"
#include "world/Visibility.h"

namespace fw::game::testing {
namespace {

constexpr const char* kPieces[] = {"Body", "roof", "FL rb", "FR rb", "RL rb", "RR rb"};

// The starter car standing on a long road, settled on its springs.
void Standing(LevelWorld& w) {
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Seconds(0.5f);
}

void Destroy(LevelWorld& w) {
  w.level()->carExplosionManager->SetEnabled(true);
}

TEST(Explosion, SwapsTheCarForItsWreckWhosePiecesFlyApart) {
  LevelWorld w("Diziveru");
  Standing(w);
  const Vector3 car = w.carRoot()->position();
  GameObject* carObject = w.level()->player.get();
  Destroy(w);

  CarExplosionManager* manager = w.level()->carExplosionManager.get();
  ASSERT_TRUE(manager->CarBody) << "the wreck took the car's place";
  GameObject* wreck = manager->CarBody.get();
  EXPECT_EQ(wreck->name(), "Diziveru_destroy");
  EXPECT_FALSE(carObject->activeSelf()) << "the car itself is gone";
  EXPECT_EQ(wreck->transform()->position(), car);
  EXPECT_FALSE(w.level()->cameraFollow->enabled()) << "the chase stops";

  // Every piece is named as the car's own object it was, and stands where that stood.
  std::set<std::string> names;
  for (const char* name : kPieces) {
    Transform* piece = wreck->transform()->Find(name);
    ASSERT_TRUE(piece) << name;
    ASSERT_TRUE(piece->GetComponent<Rigidbody>()) << name << " is loose";
    EXPECT_FALSE(piece->gameObject()->CompareTag("Player"))
        << "zones never take a piece for the car";
    names.insert(name);
  }
  EXPECT_TRUE(carObject->transform()->Find("roof"));
  EXPECT_TRUE(carObject->transform()->Find("Drift/Body"));
  EXPECT_TRUE(carObject->transform()->Find("FL rb"));
  EXPECT_NEAR((wreck->transform()->Find("FL rb")->position() -
               carObject->transform()->Find("FL rb")->position())
                  .magnitude(),
              0.0f, 0.3f)
      << "the wheel comes off where the car's wheel was";

  // Thrown: every piece moves off, and they spread.
  auto spread = [&] {
    float sum = 0;
    const Vector3 middle = wreck->transform()->Find("Body")->position();
    for (const char* name : kPieces)
      sum += (wreck->transform()->Find(name)->position() - middle).magnitude();
    return sum;
  };
  const float before = spread();
  std::vector<Vector3> from;
  for (const char* name : kPieces)
    from.push_back(wreck->transform()->Find(name)->position());
  w.Seconds(0.25f);
  for (size_t i = 0; i < std::size(kPieces); ++i) {
    EXPECT_GT((wreck->transform()->Find(kPieces[i])->position() - from[i]).magnitude(), 0.5f)
        << kPieces[i] << " was thrown";
  }
  EXPECT_GT(spread(), before + 2.0f) << "the pieces fly apart";
  auto* blast = wreck->GetComponent<CarExplosion>();
  ASSERT_TRUE(blast);
  EXPECT_EQ(blast->overlapColliders.size(), std::size(kPieces));
  EXPECT_TRUE(GameObject::Find("Car explosion")) << "the fireball and smoke where the car was";
}

TEST(Explosion, ShakesTheCameraAndShowsTheGameOverPanelAfterTheDelays) {
  LevelWorld w("Diziveru");
  Standing(w);
  ASSERT_TRUE(CameraShaker::Instance) << "the level camera can shake";
  const double real = Time::unscaledTime(), game = Time::time();
  Destroy(w);
  ASSERT_EQ(CameraShaker::Instance->shakes().size(), 1u);
  EXPECT_EQ(CameraShaker::Instance->shakes().front().magnitude, 8.0f);
  EXPECT_EQ(CameraShaker::Instance->shakes().front().roughness, 4.0f);

  w.RunUntil([&] { return Time::timeScale() < 1.0f; }, 1.0f);
  EXPECT_NEAR(Time::time() - game, 0.3, 2 * kFrame) << "the deep slow motion after 0.3 s";
  EXPECT_EQ(Time::timeScale(), 0.05f);
  EXPECT_FALSE(w.GameOverShown());
  w.RunUntil([&] { return w.GameOverShown(); }, 3.0f);
  ASSERT_TRUE(w.GameOverShown());
  EXPECT_NEAR(Time::unscaledTime() - real, 0.3 + 1.5, 3 * kFrame);
  EXPECT_FALSE(Shown(w.level()->controlsUI));
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(Explosion, APauseDuringTheWaitBringsThePanelAtOnceOnResume) {
  PauseWorld w("Diziveru");
  Standing(w);
  Destroy(w);
  w.RunUntil([&] { return Time::timeScale() < 1.0f; }, 1.0f);  // the real-time wait begins
  const double waitFrom = Time::unscaledTime();
  w.Key(Key::P);
  ASSERT_TRUE(w.PauseMenuShown());
  w.Frames(30);  // the menu's entrance
  EXPECT_FALSE(w.GameOverShown()) << "not under the pause menu";
  w.Key(Key::P);
  EXPECT_FALSE(w.level()->paused);
  int frames = 0;
  for (; frames < 120 && !w.GameOverShown(); ++frames)
    w.Frames(1);
  ASSERT_TRUE(w.GameOverShown());
  // The panel comes as soon as the pause menu has gone, well before the wait would be over.
  EXPECT_LT(Time::unscaledTime() - waitFrom, 1.5 - 0.3) << frames << " frames after resuming";
}

TEST(Explosion, NothingHappensAfterTheFinish) {
  LevelWorld w("Diziveru");
  Standing(w);
  w.level()->finished = true;
  Destroy(w);
  w.Seconds(3.0f);
  EXPECT_FALSE(w.level()->carExplosionManager->CarBody) << "no wreck";
  EXPECT_TRUE(w.level()->player->activeSelf());
  EXPECT_FALSE(w.GameOverShown());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(Explosion, ACarWithoutAWreckStillBlowsUpAndLiesWhereItIs) {
  LevelWorld w;  // the stand-in car has no wreck template
  Standing(w);
  Destroy(w);
  EXPECT_TRUE(w.level()->player->activeSelf()) << "it does not vanish";
  EXPECT_TRUE(GameObject::Find("Car explosion"));
  w.RunUntil([&] { return w.GameOverShown(); }, 3.0f);
  EXPECT_TRUE(w.GameOverShown());
}

}  // namespace
}  // namespace fw::game::testing
