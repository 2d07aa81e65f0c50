#include "camera/SmoothFollow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LevelStandIn.h"
#include "platform/math/Quaternion.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

using testing::LevelStandIn;

// A static slab whose top face is at y = 0, on `layer`.
void Ground(int layer) {
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(layer);
  // The box is 1 high, so its centre goes half of that below zero to bring the top face to y = 0.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
}

// Whether a transform looks at a point (its forward is the direction to it).
void ExpectAimsAt(const Transform& eye, Vector3 at) {
  const Vector3 wanted = (at - eye.position()).normalized();
  // Only the direction is compared, to a tenth of a degree; roll about the line of sight would go
  // unnoticed.
  EXPECT_LT(Vector3::Angle(eye.forward(), wanted), 0.1f);
}

// The configure lambdas capture nothing, so they convert to plain function pointers and the cases
// can sit in a constant array.
struct HeightCase {
  const char* name;
  void (*configure)(SmoothFollow&);
  float expectedY;  ///< where the camera settles, with the car at y = 1
  // Added to the camera point's z to give the z the camera must reach; 0 where the depth is not
  // overridden.
  float depthOffset;
};

TEST(SmoothFollow, SettlesOnTheCameraPointAtTheHeightAndDepthItIsTold) {
  const HeightCase cases[] = {
      {"car height plus offsetY", [](SmoothFollow&) {}, 1 + 2, 0},
      {"fixed height", [](SmoothFollow& f) { f.isFixedHeight = true, f.fixedY = 7; }, 7, 0},
      {"height damping", [](SmoothFollow& f) { f.isHeightDamping = true, f.heightDamping = 0.5f; },
       1 + 2, 0},
      {"fixed depth", [](SmoothFollow& f) { f.isFixedZ = true, f.fixedZ = -4; }, 1 + 2, -4},
  };
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelStandIn level;
    level.PlaceCar({40, 1, 0});
    // Starts at height 5, which is neither of the expected heights, 3 and 7, so a camera that
    // never moved vertically would fail every case.
    SmoothFollow* follow = level.AddChaseCamera({30, 5, -14});
    c.configure(*follow);
    level.Seconds(20);

    const Vector3 point = level.cameraPoint()->position();
    const Vector3 camera = follow->transform()->position();
    EXPECT_NEAR(camera.x, point.x, 0.02f);
    EXPECT_NEAR(camera.y, c.expectedY, 0.02f);
    EXPECT_NEAR(camera.z, point.z + c.depthOffset, 0.02f);
    // fixedz is the depth the script works out, fixedZ the setting it is given; only the last
    // letter differs. With fixedZ = -4 the result must be the camera point's z minus 4.
    EXPECT_FLOAT_EQ(follow->fixedz, point.z + c.depthOffset);
    // The follow speed is itself eased, so after a long run it must have reached camSpeed.
    EXPECT_NEAR(follow->smooth, follow->camSpeed, 1e-3f);
    ExpectAimsAt(*follow->transform(), level.car->transform()->position());
  }
}

TEST(SmoothFollow, StoppedFollowStillKeepsOutOfTheGroundAndAims) {
  struct Case {
    const char* name;
    int groundLayer;
    bool lifted;
  } cases[] = {
      {"track ground lifts the camera", GameLayers::kTrack, true},
      {"ground outside the mask does not", GameLayers::kProps, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelStandIn level;
    Ground(c.groundLayer);
    level.PlaceCar({40, 2, 0});
    SmoothFollow* follow = level.AddChaseCamera({20, 1, -10});
    // With no follow speed x and z must stay at 20 and -10, so a change in height can come only
    // from the ground lift.
    follow->camSpeed = 0;
    level.Seconds(1);
    level.PlaceCar({60, 2, 0});  // the car drives on; the camera must not follow
    level.Seconds(2);

    const Vector3 camera = follow->transform()->position();
    EXPECT_FLOAT_EQ(camera.x, 20);
    EXPECT_FLOAT_EQ(camera.z, -10);
    if (c.lifted) {
      // Eased up to 2.01 above the hit; a slightly tilted camera's 2 m ray stops reaching
      // the ground a little before that.
      EXPECT_GT(camera.y, 1.95f);
      EXPECT_LE(camera.y, 2.01f + 1e-4f);
      // The hit lies on the slab's top face at y = 0, which is the level the 2.01 limit is
      // measured from.
      EXPECT_NEAR(follow->hit.point.y, 0, 1e-3f);
    } else {
      EXPECT_FLOAT_EQ(camera.y, 1);
    }
    EXPECT_EQ(follow->smooth, 0);
    ExpectAimsAt(*follow->transform(), {60, 2, 0});
  }
}

// A slow car well past the start, watched by a camera allowed to swing, for `seconds`.
SmoothFollow* SwingingCamera(LevelStandIn& level, Vector3 at, double seconds) {
  level.PlaceCar({50, 1, 0});
  SmoothFollow* follow = level.AddChaseCamera(at);
  // Has to be set before time runs; while it is true the angle stays at 0 and there is no swing to
  // test.
  follow->dontChangeAngle = false;
  level.Seconds(seconds);
  return follow;
}

TEST(SmoothFollow, CameraLockFreezesDepthTargetAndSwingButKeepsAiming) {
  LevelStandIn level;
  SmoothFollow* follow = SwingingCamera(level, {40, 4, -12}, 1);
  // Makes sure a swing is under way, or the frozen angle below could match merely by being zero.
  // One second of easing gives about 4.3 degrees.
  ASSERT_GT(follow->angleCam, 1);

  const float depth = follow->fixedz, angle = follow->angleCam;
  const Vector3 aim = follow->targetWithOffsetY, camera = follow->transform()->position();
  const Quaternion swing = follow->cameraOffSet->localRotation();
  follow->cameraLock = true;
  // The new depth setting and the moved car would both shift the camera's targets if the lock were
  // ignored.
  follow->isFixedZ = true;
  follow->fixedZ = -20;
  level.PlaceCar({90, 3, 0});
  level.Seconds(2);

  EXPECT_EQ(follow->fixedz, depth);
  EXPECT_EQ(follow->targetWithOffsetY, aim);
  EXPECT_EQ(follow->angleCam, angle);
  EXPECT_EQ(follow->cameraOffSet->localRotation(), swing);
  EXPECT_EQ(follow->transform()->position(), camera);
  ExpectAimsAt(*follow->transform(), {90, 3, 0});
}

// The cases at x = -50 and x = 5 belong together: the swing is held back in the first metres after
// the start, not everywhere short of some distance.
TEST(SmoothFollow, SwingsOnlyWhenSlowAwayFromTheStartAndAllowed) {
  struct Case {
    const char* name;
    float carX;
    float speed;
    bool dontChangeAngle;
    bool reverseCam;
    int sign;  ///< of the swing after two seconds; 0: none at all
  } cases[] = {
      {"standstill further on", 50, 0, false, false, 1},
      {"reversed", 50, 0, false, true, -1},
      {"before the start line", -50, 0, false, false, 1},
      {"standstill in the first metres", 5, 0, false, false, 0},
      {"at speed", 50, 20, false, false, 0},
      {"not allowed", 50, 0, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelStandIn level;
    level.PlaceCar({c.carX, 1, 0}, {c.speed, 0, 0});
    // Placed relative to the car, so every case begins with the same view whatever its x.
    SmoothFollow* follow = level.AddChaseCamera({c.carX - 4, 3, -10});
    follow->dontChangeAngle = c.dontChangeAngle;
    follow->reverseCam = c.reverseCam;
    // Two seconds are 120 frames, which bring the angle to about 7.3 degrees of the 15; the
    // reversed case reaches -7.3, and multiplying by the sign lets one formula check both.
    level.Seconds(2);

    if (c.sign == 0) {
      EXPECT_EQ(follow->angleCam, 0);
    } else {
      // Two seconds of easing towards 15 degrees by a third of the frame time.
      EXPECT_NEAR(follow->angleCam * c.sign, 15 * (1 - std::pow(1 - 1 / 180.0, 120)), 0.01f);
      EXPECT_FLOAT_EQ(follow->directionCamY, static_cast<float>(c.sign));
    }
    // The pivot must carry the angle as pure yaw. This also runs for the cases without a swing,
    // where it must stay unturned.
    EXPECT_LT(Quaternion::Angle(follow->cameraOffSet->localRotation(),
                                Quaternion::Euler(0, follow->angleCam, 0)),
              0.2f);
  }
}

TEST(SmoothFollow, SwingStraightensAgainOnceTheCarIsFast) {
  LevelStandIn level;
  SmoothFollow* follow = SwingingCamera(level, {46, 3, -10}, 2);
  const float swung = follow->angleCam;
  // Only the velocity changes, so the swing built up so far is kept and can be seen easing back.
  level.body->SetVelocity({30, 0, 0});
  // 300 frames, each removing 1/300 of the angle, leave about 0.37 of it: 7.3 degrees fall to
  // about 2.7, which is below half but not yet zero.
  level.Seconds(5);
  EXPECT_GT(follow->angleCam, 0);
  EXPECT_LT(follow->angleCam, swung * 0.5f);  // eased back by a fifth of the frame time
}

TEST(SmoothFollow, ResultsPanelsStopTheCameraEntirely) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win panel" : "game-over panel");
    LevelStandIn level;
    Ground(GameLayers::kTrack);
    level.PlaceCar({40, 1, 0});
    SmoothFollow* follow = level.AddChaseCamera({20, 1, -10});
    follow->dontChangeAngle = false;
    // One step lets the camera begin to move before its pose is recorded, so the panel has to stop
    // a camera that is already at work.
    level.Run(1);
    const Vector3 camera = follow->transform()->position();
    const Quaternion facing = follow->transform()->rotation();
    (win ? level.level->winUI : level.level->gameoverUI)->SetActive(true);
    // Moved along and upwards, so both following and aiming would show if either still ran.
    level.PlaceCar({70, 5, 0});
    level.Seconds(1);
    EXPECT_EQ(follow->transform()->position(), camera);  // no follow, no lift off the ground
    EXPECT_EQ(follow->transform()->rotation(), facing);  // no aim
  }
}

}  // namespace
}  // namespace fw::game
