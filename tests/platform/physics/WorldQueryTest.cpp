// Ray casts, sphere casts and overlap tests: nearest hits, layer masks, triggers ignored.

#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace fw {
namespace {

using testing::WorldFixture;

/// Three walls across the +X axis at x = 2, 4 and 6, on layers 0, 2 ("Ignore Raycast") and 3,
/// and a trigger in front of them all.
struct Walls : WorldFixture {
  ColliderHandle walls[3];
  Walls() {
    const int layers[3] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
      ColliderDesc d;
      d.shape = ShapeDesc::Box({0.25f, 2, 2});
      d.pose.position = {2.0f + 2.0f * i, 0, 0};
      d.layer = layers[i];
      walls[i] = world.CreateCollider(d);
    }
    Trigger({1, 0, 0}, {0.25f, 2, 2});
  }
  float FirstHit(int mask, float maxDistance = 100) {
    WorldHit hit;
    return world.Raycast({0, 0, 0}, {1, 0, 0}, maxDistance, mask, hit) ? hit.distance : -1.0f;
  }
};

struct MaskCase {
  int mask;
  float expected;  // distance to the first hit, -1 for none
};

class RayMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(RayMaskTest, HitsTheNearestColliderOfTheMask) {
  Walls w;
  EXPECT_NEAR(w.FirstHit(GetParam().mask), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Masks, RayMaskTest,
                         ::testing::Values(MaskCase{LayerMatrix::kAllLayers, 1.75f},
                                           MaskCase{1 << 2, 3.75f}, MaskCase{1 << 3, 5.75f},
                                           MaskCase{(1 << 2) | (1 << 3), 3.75f},
                                           MaskCase{1 << 7, -1.0f}, MaskCase{0, -1.0f}));

TEST(WorldQuery, DefaultMaskLeavesOutIgnoreRaycast) {
  Walls w;
  WorldHit hit;
  ASSERT_TRUE(w.world.Raycast({3, 0, 0}, {1, 0, 0}, 100, LayerMatrix::kDefaultRaycastLayers, hit));
  EXPECT_EQ(hit.collider, w.walls[2]);  // passes through the layer-2 wall at x = 4
}

TEST(WorldQuery, RayHitReportsPointNormalAndOwner) {
  Walls w;
  WorldHit hit;
  ASSERT_TRUE(w.world.Raycast({0, 0.5f, 0}, {2, 0, 0}, 100, 1, hit));
  EXPECT_EQ(hit.collider, w.walls[0]);
  EXPECT_FALSE(hit.body);
  EXPECT_NEAR(hit.point.x, 1.75f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_FALSE(w.world.Raycast({0, 0, 0}, {1, 0, 0}, 1.5f, 1, hit));  // too short
}

TEST(WorldQuery, RaycastAllListsEveryHitNearestFirst) {
  Walls w;
  std::vector<WorldHit> hits;
  w.world.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, LayerMatrix::kAllLayers, hits);
  ASSERT_EQ(hits.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(hits[i].collider, w.walls[i]);
}

TEST(WorldQuery, CollidersOfOneBodyAnswerByTheirOwnLayers) {
  WorldFixture f;
  BodyParams p;
  p.useGravity = false;
  BodyHandle body = f.world.CreateBody({}, p);
  ColliderDesc near;
  near.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
  near.pose.position = {2, 0, 0};
  near.layer = 6;
  ColliderDesc far = near;
  far.pose.position = {5, 0, 0};
  far.layer = 7;
  f.world.CreateCollider(near, body);
  ColliderHandle farHandle = f.world.CreateCollider(far, body);
  WorldHit hit;
  ASSERT_TRUE(f.world.Raycast({0, 0, 0}, {1, 0, 0}, 100, 1 << 7, hit));
  EXPECT_EQ(hit.collider, farHandle);
  EXPECT_EQ(hit.body, body);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

struct PartCase {
  float x;         ///< where the ray comes down
  bool hitsMesh;   ///< on the mesh part, or else on the box
  float distance;  ///< from y = 5
};

class PlatformPartTest : public ::testing::TestWithParam<PartCase> {};

// Every face of the mesh part is a triangle of its own: rays name the part they hit whichever
// triangle it is.
TEST_P(PlatformPartTest, RaysNameThePartOfAKinematicBodyTheyHit) {
  const PartCase c = GetParam();
  WorldFixture f;
  const WorldFixture::Platform platform = f.KinematicPlatform();
  WorldHit hit;
  ASSERT_TRUE(f.world.Raycast({c.x, 5, 0.3f}, {0, -1, 0}, 100, LayerMatrix::kAllLayers, hit));
  EXPECT_EQ(hit.collider, c.hitsMesh ? platform.mesh : platform.box);
  EXPECT_EQ(hit.body, platform.body);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Parts, PlatformPartTest,
                         ::testing::Values(PartCase{-3.0f, false, 4.5f}, PartCase{1.5f, true, 4.5f},
                                           PartCase{3.0f, true, 4.5f}, PartCase{4.5f, true, 4.5f}));

TEST(WorldQuery, SphereCastStopsWhereTheSphereTouches) {
  Walls w;
  WorldHit hit;
  ASSERT_TRUE(w.world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 100, 1 << 3, hit));
  EXPECT_EQ(hit.collider, w.walls[2]);
  EXPECT_NEAR(hit.distance, 5.25f, 0.02f);
  EXPECT_NEAR(hit.point.x, 5.75f, 0.02f);
}

TEST(WorldQuery, OverlapSphereFindsSolidCollidersInCreationOrder) {
  Walls w;
  std::vector<ColliderHandle> found;
  w.world.OverlapSphere({3, 0, 0}, 1.5f, LayerMatrix::kAllLayers, found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], w.walls[0]);
  EXPECT_EQ(found[1], w.walls[1]);
  w.world.OverlapSphere({1, 0, 0}, 0.3f, LayerMatrix::kAllLayers, found);  // only the trigger
  EXPECT_TRUE(found.empty());
}

TEST(WorldQuery, BadArgumentsFindNothing) {
  Walls w;
  WorldHit hit;
  EXPECT_FALSE(w.world.Raycast({0, 0, 0}, {0, 0, 0}, 100, -1, hit));
  EXPECT_FALSE(w.world.Raycast({0, 0, 0}, {1, 0, 0}, -5, -1, hit));
  EXPECT_FALSE(w.world.SphereCast({0, 0, 0}, 0, {1, 0, 0}, 100, -1, hit));
  // An infinite ray is fine.
  EXPECT_TRUE(w.world.Raycast({0, 0, 0}, {1, 0, 0}, kPhysicsInfinity, -1, hit));
}

}  // namespace
}  // namespace fw
