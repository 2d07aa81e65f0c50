// The nitro can and the drift zone as a level builds them from their pieces, driven through by
// the starter car at full throttle: the can fires the nitro (cap 100, the flag on, the can
// gone for the burn and back after it), and the zone slides the car while it is inside.

#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/Nitro.h"
#include "vehicle/NitroSystem.h"

namespace fw::game::testing {
namespace {

class NitroDrivePieces : public ::testing::Test {
 protected:
  NitroDrivePieces() : w("Diziveru") {}
  ~NitroDrivePieces() override { InputSystem::Main().keyboardDevice().SetKey(Key::W, false); }

  bool LoadAndGo(std::string_view pieces) {
    if (!w.Load(LevelText(pieces))) return false;
    InputSystem::Main().keyboardDevice().SetKey(Key::W, true);
    return true;
  }
  float x() const { return w.carRoot()->position().x; }
  float cap() const { return w.level()->maxVelocity->maxVelocity; }

  LevelWorld w;
};

TEST_F(NitroDrivePieces, TheCanFiresTheNitroAndComesBackAfterTheBurn) {
  ASSERT_TRUE(LoadAndGo(
      R"({"type": "road", "id": "road", "x": -20, "length": 620},
         {"type": "nitro", "id": "can", "x": 60, "ForceTimer": 2, "nitroPower": 10},
         {"type": "finish", "id": "finish", "x": 580})"));
  Nitro* nitro = GameObject::FindObjectOfType<Nitro>(true);
  ASSERT_TRUE(nitro);
  w.RunUntil([&] { return x() > 55.0f; }, 20.0f);
  EXPECT_EQ(cap(), NitroSystem::kNormalCap);
  EXPECT_FALSE(w.level()->nitro);
  w.RunUntil([&] { return w.level()->nitro; }, 2.0f);
  ASSERT_TRUE(w.level()->nitro) << "driving through the can fires it";
  EXPECT_EQ(cap(), NitroSystem::kNitroCap);
  EXPECT_FALSE(nitro->nitroAni->activeSelf()) << "the can is gone while it burns";
  w.Seconds(2.2f);
  EXPECT_FALSE(w.level()->nitro);
  EXPECT_TRUE(nitro->nitroAni->activeSelf()) << "and back to be taken again";
  w.Seconds(2.0f);
  EXPECT_EQ(cap(), NitroSystem::kNormalCap);
}

TEST_F(NitroDrivePieces, TheZoneSlidesTheCarWhileItIsInside) {
  ASSERT_TRUE(LoadAndGo(
      R"({"type": "road", "id": "road", "x": -20, "length": 620},
         {"type": "drift", "id": "slide", "x": 150, "length": 60, "angle": 25},
         {"type": "finish", "id": "finish", "x": 580})"));
  const DriftSystem& drift = *w.level()->driftSystem;
  w.RunUntil([&] { return x() > 140.0f; }, 30.0f);
  ASSERT_GT(w.level()->magnitude, DriftSystem::kDriftSpeed) << "fast enough by then";
  EXPECT_FALSE(drift.isDrift);
  w.RunUntil([&] { return x() > 190.0f; }, 5.0f);
  EXPECT_TRUE(drift.isDrift);
  EXPECT_EQ(w.level()->frontWheelSteerAngle, 25.0f);
  EXPECT_GT(w.level()->realDrift, 10.0f) << "the body has turned towards the zone's angle";
  w.RunUntil([&] { return x() > 215.0f; }, 5.0f);
  EXPECT_FALSE(drift.isDrift) << "out of the zone";
  EXPECT_EQ(w.level()->frontWheelSteerAngle, 0.0f);
  w.Seconds(6.0f);
  EXPECT_EQ(w.level()->realDrift, 0.0f) << "straight again";
}

}  // namespace
}  // namespace fw::game::testing
