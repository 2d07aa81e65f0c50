// The ground ray under the car: how often it looks, what it reports, and the tilting
// container it helps tip once the level has started. And the level's sound slots the car
// fills.

#include <gtest/gtest.h>

#include "CarWorld.h"
#include "vehicle/Car_Initialization.h"

namespace fw::game::testing {
namespace {

TEST(GroundRay, LooksFiveTimesASecondAndReportsOnlyInTheStepItLooks) {
  CarWorld w;
  w.Steps(10);
  int looked = 0;
  for (int i = 0; i < 100; ++i) {
    w.Steps(1);
    if (!w.car()->raycastTag.empty()) {
      ++looked;
      EXPECT_EQ(w.car()->raycastTag, "Untagged");
    }
  }
  EXPECT_GE(looked, 4);
  EXPECT_LE(looked, 6);
  EXPECT_NEAR(w.car()->normalDir.y, 1.0f, 1e-3f);
  EXPECT_NEAR(w.car()->hit.point.y, 0.0f, 0.01f);
}

/// A deck tagged "AirContainer" on a body that pivots about the track's cross axis, 3 m
/// behind the car, as a tilting container stands in a level.
Rigidbody* Container() {
  GameObject* container = GameObject::Create("Container");
  container->transform()->SetPosition({-3, -0.5f, 0});
  container->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // its x across the track
  auto* rb = container->AddComponent<Rigidbody>();
  rb->SetMass(3000);
  rb->SetUseGravity(false);
  rb->SetConstraints(RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationY);
  GameObject* deck = GameObject::Create("Deck");
  deck->transform()->SetParent(container->transform(), false);
  deck->SetTag("AirContainer");
  deck->SetLayer(GameLayers::kProps);
  deck->AddComponent<BoxCollider>()->SetSize({12, 1, 12});
  return rb;
}

TEST(GroundRay, OnceStartedTheCarLooksEveryStepAndTipsTheContainer) {
  for (const bool started : {false, true}) {
    SCOPED_TRACE(started ? "started" : "waiting");
    CarWorld w("Diziveru", false);
    RandomMusic* music = w.AddSounds();
    Rigidbody* container = Container();
    w.Steps(20);
    music->enableMusic = started;
    w.car()->rayDelay = 0;  // look in the next step
    int looked = 0;
    for (int i = 0; i < 8; ++i) {
      w.Steps(1);
      if (w.car()->raycastTag == "AirContainer") ++looked;
    }
    EXPECT_EQ(looked, started ? 8 : 1);
    // The car's weight alone tips it slowly; the push of a started level throws it over.
    EXPECT_EQ(container->angularVelocity().magnitude() > 1.0f, started)
        << container->angularVelocity().magnitude();
  }
}

TEST(SoundSlots, TheCarFillsTheEngineSlotsAndFindsTheMusic) {
  CarWorld w;
  RandomMusic* music = w.AddSounds();
  w.Steps(1);
  const SoundManager* sounds = SoundManager::Instance.get();
  ASSERT_NE(sounds, nullptr);
  const Car_Initialization* car = w.level->carComponents.get();
  EXPECT_EQ(sounds->engine, car->engineSound);
  EXPECT_EQ(sounds->maxRPM, car->maxRPM);
  EXPECT_EQ(sounds->engineIdle, car->engineIdle);
  EXPECT_TRUE(sounds->engine);
  EXPECT_EQ(w.car()->musicScript.get(), music);
}

}  // namespace
}  // namespace fw::game::testing
