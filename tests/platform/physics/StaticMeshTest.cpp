// Merging static track pieces into one mesh, and wheels rolling over its seams.

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "platform/physics/StaticMesh.h"

namespace fw {
namespace {

using testing::WorldFixture;

struct MergeCase {
  int boxes;
  float gap;  // between neighbours along X
  size_t expectedTriangles;
};

class MeshMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MeshMergeTest, FacesPressedTogetherAreDropped) {
  const MergeCase c = GetParam();
  StaticMeshBuilder builder;
  for (int i = 0; i < c.boxes; ++i) {
    builder.AddBox({{i * (1.0f + c.gap), 0, 0}, Quaternion::identity()}, {0.5f, 0.5f, 2});
  }
  auto mesh = builder.Build();
  EXPECT_EQ(mesh->triangleCount(), c.expectedTriangles);
  for (uint32_t index : mesh->indices)
    EXPECT_LT(index, mesh->vertices.size());
}

INSTANTIATE_TEST_SUITE_P(Rows, MeshMergeTest,
                         ::testing::Values(MergeCase{1, 0.0f, 12}, MergeCase{2, 0.0f, 20},
                                           MergeCase{3, 0.0f, 28}, MergeCase{2, 0.1f, 24}));

TEST(StaticMesh, TurnedPiecesAndMeshesJoinTheSameVertices) {
  StaticMeshBuilder builder;
  // The same unit box twice, once turned a quarter about Y: every corner is shared.
  builder.AddBox({{0, 0, 0}, Quaternion::identity()}, {0.5f, 0.5f, 0.5f});
  builder.AddBox({{0, 0, 0}, Quaternion::AngleAxis(90, Vector3::up())}, {0.5f, 0.5f, 0.5f});
  auto mesh = builder.Build();
  EXPECT_EQ(mesh->vertices.size(), 8u);
  TriangleMesh triangle;
  triangle.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  triangle.indices = {0, 1, 2, 0, 1, 7};  // the second triangle is broken and left out
  StaticMeshBuilder other;
  other.AddMesh(triangle, {{1, 2, 3}, Quaternion::identity()}, {2, 2, 2});
  auto placed = other.Build();
  ASSERT_EQ(placed->triangleCount(), 1u);
  EXPECT_EQ(placed->vertices[1], Vector3(3, 2, 3));
}

enum class Road { Merged, Floor };

struct Roll {
  float worstBump = 0.0f;  // the largest vertical speed on the way
  int steps = 0;
  int touchingSteps = 0;  // steps that report the ball's pair with the road (enter or stay)
};

/// A ball rolling at `speed` along a road of 1 m boxes merged into one mesh, or along one big
/// floor box.
Roll RollBall(Road road, float speed) {
  WorldFixture f;
  constexpr int kPieces = 40;
  if (road == Road::Floor) {
    f.Floor();
  } else {
    StaticMeshBuilder builder;
    for (int i = 0; i < kPieces; ++i) {
      builder.AddBox({{static_cast<float>(i), -0.5f, 0}, Quaternion::identity()}, {0.5f, 0.5f, 2});
    }
    ColliderDesc d;
    d.shape = ShapeDesc::Mesh(builder.Build());
    f.world.CreateCollider(d);
  }
  BodyParams p;
  p.mass = 20;
  p.maxAngularVelocity = 100;
  p.angularDrag = 0;
  BodyHandle wheel = f.Body({1, 0.4f, 0}, p, ShapeDesc::Sphere(0.4f));
  f.Seconds(0.3f);
  f.world.SetVelocity(wheel, {speed, 0, 0});
  f.world.SetAngularVelocity(wheel, {0, 0, -speed / 0.4f});
  Roll roll;
  for (int i = 0; i < 150 && f.world.BodyPose(wheel).position.x < kPieces - 3; ++i) {
    f.Steps(1);
    ++roll.steps;
    roll.worstBump = std::max(roll.worstBump, std::fabs(f.world.Velocity(wheel).y));
    bool touching = false;
    for (const PairEvent& e : f.world.events())
      touching |= e.type != PairEventType::Exit;
    roll.touchingSteps += touching;
  }
  return roll;
}

TEST(StaticMesh, WheelsRollOverMergedSeamsWithoutBumps) {
  EXPECT_LT(RollBall(Road::Merged, 15).worstBump, 0.05f);
}

struct RollCase {
  Road road;
  float speed;
};

class RollingContactTest : public ::testing::TestWithParam<RollCase> {};

// The solver leaves a rolling ball a hair above the road after each step; the pair must
// still touch in every step, or a wheel would flicker between grounded and airborne.
TEST_P(RollingContactTest, ARollingBallTouchesTheRoadInEveryStep) {
  const Roll roll = RollBall(GetParam().road, GetParam().speed);
  ASSERT_GT(roll.steps, 20);
  EXPECT_EQ(roll.touchingSteps, roll.steps);
}

INSTANTIATE_TEST_SUITE_P(Roads, RollingContactTest,
                         ::testing::Values(RollCase{Road::Floor, 0.5f}, RollCase{Road::Floor, 15},
                                           RollCase{Road::Merged, 0.5f}, RollCase{Road::Merged, 3},
                                           RollCase{Road::Merged, 15}));

}  // namespace
}  // namespace fw
