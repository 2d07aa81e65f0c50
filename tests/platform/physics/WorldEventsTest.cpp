// Trigger and contact pairs of the world: enter, stay and exit, touching only at distance
// <= 0, pairs needing a body, and silent ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"

namespace fw {
namespace {

using testing::WorldFixture;

/// The world's events as short text: "TE" trigger enter, "TS" stay, "TX" exit, "CE", "CS",
/// "CX" the same for contacts; consecutive repeats folded into "*n".
std::string Record(const PhysicsWorld& world) {
  std::string out;
  for (const PairEvent& e : world.events()) {
    out += e.trigger ? "T" : "C";
    out += e.type == PairEventType::Enter ? "E" : (e.type == PairEventType::Stay ? "S" : "X");
    out += ' ';
  }
  return out;
}

struct Log {
  std::vector<std::string> steps;
  void Take(const PhysicsWorld& world) {
    std::string s = Record(world);
    if (!s.empty()) steps.push_back(s);
  }
  /// Repeated lines folded: "TS x3".
  std::string Folded() const {
    std::string out;
    for (size_t i = 0; i < steps.size();) {
      size_t j = i;
      while (j < steps.size() && steps[j] == steps[i])
        ++j;
      out += steps[i];
      if (j - i > 1) out += "x" + std::to_string(j - i) + " ";
      out += "| ";
      i = j;
    }
    return out;
  }
};

TEST(WorldEvents, BallFallingThroughATriggerEntersStaysAndLeaves) {
  WorldFixture f;
  f.Trigger({0, 0, 0}, {2, 0.5f, 2});
  BodyParams p;
  p.angularDrag = 0;
  BodyHandle ball = f.Body({0, 2, 0}, p, ShapeDesc::Sphere(0.25f));
  Log log;
  for (int i = 0; i < 150; ++i) {
    f.Steps(1);
    log.Take(f.world);
  }
  ASSERT_GE(log.steps.size(), 3u);
  EXPECT_EQ(log.steps.front(), "TE ");
  EXPECT_EQ(log.steps.back(), "TX ");
  for (size_t i = 1; i + 1 < log.steps.size(); ++i)
    EXPECT_EQ(log.steps[i], "TS ") << i;
  EXPECT_LT(f.world.BodyPose(ball).position.y, -1.0f);  // triggers do not hold anything up
}

TEST(WorldEvents, ContactsEnterStayAndExitWithPoints) {
  WorldFixture f;
  ColliderHandle floor = f.Floor();
  BodyHandle box = f.Body({0, 0.6f, 0}, {}, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  Log log;
  f.Steps(30);  // lands and settles
  bool sawPoints = false;
  for (const PairEvent& e : f.world.events()) {
    EXPECT_FALSE(e.trigger);
    EXPECT_EQ(e.type, PairEventType::Stay);
    ASSERT_GT(e.pointCount, 0u);
    // The floor was made first, so it is side a; normals point from b (the box) to a.
    EXPECT_EQ(e.a, floor);
    for (uint32_t i = 0; i < e.pointCount; ++i) {
      const ContactPointData& p = f.world.contactPoints()[e.firstPoint + i];
      EXPECT_NEAR(p.normal.y, -1.0f, 1e-3f);
      EXPECT_LE(p.separation, 0.0f);
      EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
      sawPoints = true;
    }
    // The floor carries the box's weight: about m g dt per step.
    EXPECT_NEAR(e.impulse.y, -9.81f * 0.01f, 0.03f);
  }
  EXPECT_TRUE(sawPoints);
  f.world.SetBodyPose(box, {{0, 3, 0}, Quaternion::identity()});
  f.Steps(1);
  EXPECT_EQ(Record(f.world), "CX ");
  f.Steps(1);
  EXPECT_EQ(Record(f.world), "");
}

TEST(WorldEvents, NearnessAloneIsNoTouch) {
  WorldFixture f;
  f.Floor();
  // Resting 2 cm above the floor, inside Bullet's contact margin.
  BodyParams p;
  p.useGravity = false;
  f.Body({0, 0.52f, 0}, p, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  f.Steps(5);
  EXPECT_TRUE(f.world.events().empty());
}

TEST(WorldEvents, PairsNeedABodyAndContactsAMovableOne) {
  WorldFixture f;
  // A static trigger over a static box: nothing moves, nothing reports.
  f.Floor();
  f.Trigger({0, 0, 0}, {1, 1, 1});
  // A kinematic body resting in a trigger reports; against the floor it does not.
  BodyParams kinematic;
  kinematic.isKinematic = true;
  f.Body({5, 0.4f, 0}, kinematic, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  f.Trigger({5, 0.5f, 0}, {1, 1, 1});
  f.Steps(2);
  std::string s = Record(f.world);
  EXPECT_EQ(s, "TS ");
}

TEST(WorldEvents, RemovingAColliderEndsItsPairsWithoutExit) {
  WorldFixture f;
  ColliderHandle trigger = f.Trigger({0, 0, 0}, {2, 2, 2});
  ColliderHandle floor = f.Floor(-1.0f);
  BodyHandle box = f.Body({0, -0.5f, 0}, {}, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  f.Steps(3);
  EXPECT_EQ(Record(f.world), "TS CS ");
  f.world.DestroyCollider(trigger);
  f.Steps(1);
  EXPECT_EQ(Record(f.world), "CS ");
  // A body removed takes its pairs with it, silently too.
  f.world.DestroyBody(box);
  f.Steps(1);
  EXPECT_EQ(Record(f.world), "");
  (void)floor;
}

TEST(WorldEvents, OrderFollowsCreationNotAddresses) {
  // Three balls in three triggers, made in an order that reuses freed slots: the events come
  // sorted by the colliders' creation order.
  WorldFixture f;
  std::vector<ColliderHandle> triggers;
  for (int i = 0; i < 3; ++i)
    triggers.push_back(f.Trigger({i * 5.0f, 0, 0}, {1, 1, 1}));
  f.world.DestroyCollider(triggers[0]);
  triggers[0] = f.Trigger({0, 0, 0}, {1, 1, 1});  // reuses slot 1, but is made last
  BodyParams p;
  p.useGravity = false;
  for (int i = 0; i < 3; ++i)
    f.Body({i * 5.0f, 0, 0}, p, ShapeDesc::Sphere(0.2f));
  f.Steps(1);
  ASSERT_EQ(f.world.events().size(), 3u);
  EXPECT_EQ(f.world.events()[0].a, triggers[1]);
  EXPECT_EQ(f.world.events()[1].a, triggers[2]);
  EXPECT_EQ(f.world.events()[2].a, triggers[0]);
}

TEST(WorldEvents, ChildCollidersOfABodyPairSeparately) {
  WorldFixture f;
  ColliderHandle floor = f.Floor();
  BodyHandle body = f.world.CreateBody({{0, 0.5f, 0}, Quaternion::identity()}, {});
  ColliderDesc left;
  left.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
  left.pose.position = {-2, 0, 0};
  ColliderDesc right = left;
  right.pose.position = {2, 0, 0};
  ColliderHandle l = f.world.CreateCollider(left, body);
  ColliderHandle r = f.world.CreateCollider(right, body);
  f.Steps(20);
  ASSERT_EQ(f.world.events().size(), 2u);
  EXPECT_EQ(f.world.events()[0].a, floor);
  EXPECT_EQ(f.world.events()[0].b, l);
  EXPECT_EQ(f.world.events()[1].b, r);
  for (const PairEvent& e : f.world.events())
    EXPECT_GT(e.pointCount, 0u);
}

TEST(WorldEvents, ContactsNameTheMeshPartOfAKinematicBody) {
  WorldFixture f;
  const WorldFixture::Platform platform = f.KinematicPlatform();
  ColliderDesc ballShape;
  ballShape.shape = ShapeDesc::Sphere(0.5f);
  BodyHandle ball = f.world.CreateBody({{3.5f, 1.5f, 0.5f}, Quaternion::identity()}, {});
  ColliderHandle ballCollider = f.world.CreateCollider(ballShape, ball);
  Log log;
  for (int i = 0; i < 50; ++i) {
    f.Steps(1);
    log.Take(f.world);
  }
  EXPECT_NEAR(f.world.BodyPose(ball).position.y, 1.0f, 0.02f);  // resting on the slab
  ASSERT_FALSE(log.steps.empty());
  EXPECT_EQ(log.steps.front(), "CE ");
  ASSERT_EQ(f.world.events().size(), 1u);
  const PairEvent& e = f.world.events()[0];
  EXPECT_EQ(e.type, PairEventType::Stay);
  EXPECT_EQ(e.a, platform.mesh);
  EXPECT_EQ(e.b, ballCollider);
  EXPECT_GT(e.pointCount, 0u);
}

TEST(WorldEvents, IgnoredLayersNeitherCollideNorReport) {
  WorldFixture f;
  LayerMatrix m;
  m.Ignore(3, 5);
  f.world.SetLayerMatrix(m);
  f.Floor(0.0f, {}, 5);
  BodyHandle ghost = f.Body({0, 1, 0}, {}, ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {}, 3);
  BodyHandle solid = f.Body({3, 1, 0}, {}, ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {}, 4);
  f.Seconds(1.0f);
  EXPECT_LT(f.world.BodyPose(ghost).position.y, -1.0f);
  EXPECT_NEAR(f.world.BodyPose(solid).position.y, 0.5f, 0.02f);
  ASSERT_EQ(f.world.events().size(), 1u);
  EXPECT_EQ(f.world.ColliderBody(f.world.events()[0].b), solid);
  // Ignoring a pair of layers in the middle of a contact ends it silently.
  m.Ignore(4, 5);
  f.world.SetLayerMatrix(m);
  f.Steps(1);
  EXPECT_TRUE(f.world.events().empty());
}

}  // namespace
}  // namespace fw
