#include "camera/CameraPoint.h"

#include <gtest/gtest.h>

#include <tuple>

#include "LevelStandIn.h"
#include "camera/SmoothFollow.h"

namespace fw::game {
namespace {

using testing::LevelStandIn;

// The chase camera's settings that zones write, to compare before and after.
auto ZoneSettings(const SmoothFollow& f) {
  // The values are copied, so a stored result does not follow later changes. Their order matters,
  // because the swing test unpacks the tuple by position. smooth is not among them and is checked
  // separately.
  return std::make_tuple(f.offsetY, f.isFixedZ, f.fixedZ, f.isHeightDamping, f.heightDamping,
                         f.isFixedHeight, f.fixedY, f.dontChangeAngle, f.reverseCam);
}

// A camera zone across the track from x = 25 to x = 35.
CameraPoint* Zone() {
  GameObject* zone = GameObject::Create("CameraZone");
  zone->transform()->SetPosition({30, 0, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({10, 20, 20});
  // As a trigger the box reports the car without stopping it, so the car can drive out at the
  // other side.
  box->SetIsTrigger(true);
  return zone->AddComponent<CameraPoint>();
}

// A zone with every entry and exit setting changed from the camera's defaults.
CameraPoint* FullZone() {
  CameraPoint* zone = Zone();
  zone->newPos = {12, 4, -6};
  zone->offsetY = 3.5f;
  zone->isFixedZ = true;
  zone->startHeightDamping = true;
  zone->startHeightDamper = 0.8f;
  zone->fixHeightOnStart = true;
  zone->fixedY = 6;
  zone->isSmoothEnter = true;
  zone->isSmoothExit = true;
  return zone;
}

class CameraZone : public ::testing::Test {
 protected:
  // The car starts with its centre at x = 10 and moves at 20 metres a second. Its nose, 1.8 metres
  // ahead, meets the box at 25 after about 0.66 seconds, and its centre passes 40 after 1.5, well
  // within RunUntil's limit.
  void SetUp() override {
    follow = level.AddChaseCamera({0, 4, -12});
    level.PlaceCar({10, 1, 0}, {20, 0, 0});
  }
  bool Inside() const {
    // The range ends two metres short of each face of the box. At about a third of a metre a
    // frame, the car cannot skip over it.
    const float x = level.car->transform()->position().x;
    return x > 27 && x < 33;
  }
  // Runs frame by frame until `done`, for at most five seconds.
  template <class Done>
  void RunUntil(Done done) {
    for (int i = 0; i < 300 && !done(); ++i)
      level.Run(1);
    // Fails when the frame limit ended the loop. The ASSERT returns from RunUntil only, not from
    // the test that called it.
    ASSERT_TRUE(done());
  }

  LevelStandIn level;
  SmoothFollow* follow = nullptr;
};

TEST_F(CameraZone, EntryAppliesTheZoneAndAStartPositionExitResetsThePoint) {
  CameraPoint* zone = FullZone();
  zone->isStartPosOnExit = true;
  RunUntil([&] { return level.cameraPoint()->localPosition() == zone->newPos; });
  EXPECT_LT(follow->smooth, 0.5f);  // restarted from 0.3, easing back up
  EXPECT_TRUE(follow->isFixedZ);
  // The fixed depth is taken from the z of the zone's newPos.
  EXPECT_EQ(follow->fixedZ, -6);
  EXPECT_EQ(follow->offsetY, 3.5f);
  EXPECT_TRUE(follow->isHeightDamping);
  EXPECT_EQ(follow->heightDamping, 0.8f);
  EXPECT_TRUE(follow->isFixedHeight);
  EXPECT_EQ(follow->fixedY, 6);

  // With its centre past 40 the car's tail is beyond 38, clear of the box that ends at 35, so the
  // exit has been handled.
  RunUntil([&] { return level.car->transform()->position().x > 40; });
  EXPECT_EQ(level.cameraPoint()->localPosition(), LevelStandIn::kStartPoint);
  EXPECT_EQ(follow->offsetY, 5);
  EXPECT_FALSE(follow->isFixedZ);
  EXPECT_FALSE(follow->isHeightDamping);
  EXPECT_FALSE(follow->isFixedHeight);
  EXPECT_LT(follow->smooth, 0.5f);         // stopped at the exit, easing back up since
  EXPECT_EQ(follow->heightDamping, 0.8f);  // only replaced when the exit damps too
}

TEST_F(CameraZone, ExitKeepsWhatItIsToldToKeep) {
  CameraPoint* zone = FullZone();
  zone->isFixedZ_after_extit = true;
  zone->exitHeightDamping = true;
  zone->exitHeightDamper = 0.25f;
  zone->fixHeightOnExit = true;
  zone->fixedY = 6;
  RunUntil([&] { return level.car->transform()->position().x > 40; });
  // isStartPosOnExit is left off here, so the camera point stays where the entry put it.
  EXPECT_EQ(level.cameraPoint()->localPosition(), zone->newPos);
  EXPECT_EQ(follow->offsetY, 3.5f);
  EXPECT_TRUE(follow->isFixedZ);
  EXPECT_TRUE(follow->isHeightDamping);
  EXPECT_EQ(follow->heightDamping, 0.25f);
  EXPECT_TRUE(follow->isFixedHeight);
  EXPECT_EQ(follow->fixedY, 6);
}

TEST_F(CameraZone, SwingZoneChangesOnlyTheSwing) {
  // Set on top of a full zone, so the test shows that the other entry and exit settings are
  // ignored in this mode.
  CameraPoint* zone = FullZone();
  zone->cameraDirection = true;
  zone->reverseCam = true;
  zone->isStartPosOnExit = true;
  auto expected = ZoneSettings(*follow);
  // The names are references into expected, so assigning to dontChangeAngle or reverseCam below
  // edits the tuple that is compared.
  auto& [offsetY, isFixedZ, fixedZ, isHeightDamping, heightDamping, isFixedHeight, fixedY,
         dontChangeAngle, reverseCam] = expected;

  RunUntil([&] { return Inside(); });
  dontChangeAngle = false;
  reverseCam = true;
  EXPECT_EQ(ZoneSettings(*follow), expected);
  EXPECT_EQ(level.cameraPoint()->localPosition(), LevelStandIn::kStartPoint);

  RunUntil([&] { return level.car->transform()->position().x > 40; });
  // Leaving restores only dontChangeAngle; reverseCam stays true from the entry.
  dontChangeAngle = true;
  EXPECT_EQ(ZoneSettings(*follow), expected);
  EXPECT_EQ(level.cameraPoint()->localPosition(), LevelStandIn::kStartPoint);
}

TEST_F(CameraZone, ADeadCarDrivesThroughWithoutEffect) {
  for (bool swingZone : {false, true}) {
    SCOPED_TRACE(swingZone ? "swing zone" : "full zone");
    CameraPoint* zone = FullZone();
    zone->cameraDirection = swingZone;
    zone->isStartPosOnExit = true;
    // Neither the start point nor newPos, so a write by the entry or by the exit would show.
    level.cameraPoint()->SetLocalPosition({1, 2, 3});
    level.controller->isDead = true;
    const auto before = ZoneSettings(*follow);
    RunUntil([&] { return level.car->transform()->position().x > 40; });
    EXPECT_EQ(ZoneSettings(*follow), before);
    EXPECT_EQ(level.cameraPoint()->localPosition(), Vector3(1, 2, 3));
    // The second pass builds its own zone at the same place, so the first must go or both would
    // react to the car.
    Destroy(zone->gameObject());
    level.PlaceCar({10, 1, 0}, {20, 0, 0});
  }
}

TEST_F(CameraZone, ActivateAppliesTheEntryWithoutACarEvenBeforeTheFirstFrame) {
  CameraPoint* zone = FullZone();
  zone->transform()->SetPosition({500, 0, 0});  // far from the car
  level.controller->isDead = true;              // and no checks at all
  zone->Activate();
  EXPECT_EQ(level.cameraPoint()->localPosition(), zone->newPos);
  EXPECT_EQ(follow->offsetY, 3.5f);
  EXPECT_TRUE(follow->isFixedZ);
  EXPECT_EQ(follow->fixedZ, -6);
  // Exactly 0.3, because no frame has run in which it could ease back up.
  EXPECT_EQ(follow->smooth, 0.3f);
  EXPECT_TRUE(follow->isFixedHeight);
}

}  // namespace
}  // namespace fw::game
