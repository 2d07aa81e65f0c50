// Transform math through the hierarchy, and the change count the renderer and physics read.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace fw {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
  EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

Transform* Make(const char* name, Transform* parent = nullptr) {
  Transform* t = GameObject::Create(name)->transform();
  if (parent) t->SetParent(parent, false);
  return t;
}

struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

TEST(Transform, WorldAndLocalRoundTripThroughTheHierarchy) {
  const Pose parents[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{3, -2, 5}, {0, 90, 0}, {1, 1, 1}},
      {{1, 2, 3}, {30, 45, 60}, {2, 2, 2}},
      {{-4, 0, 1}, {10, 200, 350}, {1, 3, 0.5f}},
  };
  for (const Pose& p : parents) {
    SCOPED_TRACE(testing::Message()
                 << "parent euler " << p.euler.x << "," << p.euler.y << "," << p.euler.z);
    TestWorld world;
    Transform* root = Make("Root");
    root->SetLocalPosition(p.position);
    root->SetLocalEulerAngles(p.euler);
    root->SetLocalScale(p.scale);
    Transform* mid = Make("Mid", root);
    mid->SetLocalPosition({0, 1, 0});
    mid->SetLocalEulerAngles({0, 0, 25});
    Transform* leaf = Make("Leaf", mid);

    const Vector3 target{7, -1, 2};
    leaf->SetPosition(target);
    ExpectNear(leaf->position(), target);
    ExpectNear(mid->TransformPoint(leaf->localPosition()), target);
    ExpectNear(leaf->InverseTransformPoint(leaf->TransformPoint({1, 2, 3})), {1, 2, 3});

    const Quaternion turn = Quaternion::Euler(15, 80, -40);
    leaf->SetRotation(turn);
    ExpectSameRotation(leaf->rotation(), turn);
    ExpectNear(leaf->forward(), turn * Vector3::forward());
    ExpectNear(leaf->InverseTransformDirection(leaf->TransformDirection({0, 0, 1})), {0, 0, 1});
    // Directions ignore scale, vectors do not.
    EXPECT_NEAR(leaf->TransformDirection({1, 0, 0}).magnitude(), 1.0f, 1e-5f);
    ExpectNear(leaf->InverseTransformVector(leaf->TransformVector({1, 2, 3})), {1, 2, 3}, 1e-3f);

    // The cached matrix follows every change up the chain.
    root->SetLocalPosition(p.position + Vector3{1, 0, 0});
    ExpectNear(leaf->position(), target + Vector3{1, 0, 0});
    ExpectNear(leaf->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), leaf->position());
    ExpectNear(leaf->worldToLocalMatrix().MultiplyPoint3x4(leaf->position()), Vector3::zero());
  }
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  for (bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays);
    TestWorld world;
    Transform* parent = Make("Parent");
    parent->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("Child");
    child->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 0, 30));
    child->SetParent(parent, worldPositionStays);
    if (worldPositionStays) {
      ExpectNear(child->position(), {1, 2, 3});
      ExpectSameRotation(child->rotation(), Quaternion::Euler(0, 0, 30));
      ExpectNear(child->lossyScale(), {1, 1, 1});
      ExpectNear(child->localScale(), {0.5f, 0.5f, 0.5f});
    } else {
      ExpectNear(child->localPosition(), {1, 2, 3});
      ExpectNear(child->position(), parent->TransformPoint({1, 2, 3}));
      ExpectNear(child->lossyScale(), {2, 2, 2});
    }
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(parent->GetChild(0), child);
    EXPECT_EQ(child->root(), parent);
    // An object cannot go under its own child.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    child->SetParent(nullptr);
    EXPECT_EQ(parent->childCount(), 0);
    ExpectNear(child->position(),
               worldPositionStays ? Vector3{1, 2, 3} : parent->TransformPoint({1, 2, 3}));
  }
}

TEST(Transform, LossyScaleMultipliesDownTheChain) {
  TestWorld world;
  Transform* a = Make("A");
  a->SetLocalScale({2, 3, 4});
  Transform* b = Make("B", a);
  b->SetLocalScale({0.5f, -1, 2});
  ExpectNear(b->lossyScale(), {1, -3, 8});
  // A parent turned 90 degrees about its own axis keeps a child aligned with it exact.
  a->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  ExpectNear(b->lossyScale(), {1, -3, 8});
}

TEST(Transform, AxesLookAtRotateAndTranslate) {
  TestWorld world;
  Transform* t = Make("T");
  // Turned to face world +X: its right axis is world -Z.
  t->SetRotation(Quaternion::Euler(0, 90, 0));
  ExpectNear(t->forward(), {1, 0, 0});
  ExpectNear(t->right(), {0, 0, -1});
  ExpectNear(t->up(), {0, 1, 0});

  t->SetPosition({1, 1, 1});
  t->LookAt(Vector3{1, 1, 5});
  ExpectNear(t->forward(), {0, 0, 1});
  t->LookAt(Vector3{1, 6, 1}, Vector3::forward());
  ExpectNear(t->forward(), {0, 1, 0});
  ExpectNear(t->up(), {0, 0, 1});

  t->SetRotation(Quaternion::identity());
  t->Translate({0, 0, 2});  // own space
  ExpectNear(t->position(), {1, 1, 3});
  t->Rotate({0, 90, 0});
  t->Translate({0, 0, 1});
  ExpectNear(t->position(), {2, 1, 3});
  t->Translate({0, 0, 1}, Space::World);
  ExpectNear(t->position(), {2, 1, 4});
  t->Rotate(Vector3::right(), 90, Space::World);
  ExpectNear(t->forward(), {1, 0, 0});
  t->RotateAround({0, 1, 4}, Vector3::up(), 180);
  ExpectNear(t->position(), {-2, 1, 4});
  ExpectNear(t->forward(), {-1, 0, 0});
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
  TestWorld world;
  Transform* parent = Make("P");
  parent->SetLocalEulerAngles({0, 30, 0});
  Transform* child = Make("C", parent);
  child->SetLocalEulerAngles({-10, -20, -30});
  ExpectNear(child->localEulerAngles(), {350, 340, 330}, 1e-3f);
  ExpectNear(child->eulerAngles(), {350, 10, 330}, 1e-3f);
  child->SetEulerAngles({0, 0, 0});
  ExpectNear(child->localEulerAngles(), {0, 330, 0}, 1e-3f);
}

// A car root turned to face world +X, pitched nose-down by theta about its own right axis. A
// child with local Euler (0, 90, 0) reads the pitch as its world Euler z through the whole
// circle; the root itself does not.
TEST(Transform, PitchNodeReadsTheNoseDownAngle) {
  TestWorld world;
  Transform* car = Make("Car");
  Transform* pitchNode = Make("PitchNode", car);
  pitchNode->SetLocalEulerAngles({0, 90, 0});
  const Quaternion facingX = Quaternion::Euler(0, 90, 0);
  for (float theta = -360.0f; theta <= 360.0f; theta += 7.5f) {
    SCOPED_TRACE(theta);
    const float expected = Mathf::Repeat(theta, 360.0f);
    // Twice: through the world rotation, and through a turn in the car's own space.
    car->SetRotation(Quaternion::AngleAxis(theta, facingX * Vector3::right()) * facingX);
    EXPECT_NEAR(Mathf::DeltaAngle(pitchNode->eulerAngles().z, expected), 0.0f, 1e-2f);
    car->SetRotation(facingX);
    car->Rotate(Vector3::right(), theta);
    EXPECT_NEAR(Mathf::DeltaAngle(pitchNode->eulerAngles().z, expected), 0.0f, 1e-2f);
    const float rootZ = car->eulerAngles().z;
    EXPECT_TRUE(std::fabs(Mathf::DeltaAngle(rootZ, 0)) < 1e-2f ||
                std::fabs(Mathf::DeltaAngle(rootZ, 180)) < 1e-2f);
    // Nose down is positive: at 90 the car's nose points straight down.
    if (expected == 90.0f) ExpectNear(car->forward(), {0, -1, 0});
  }
}

TEST(Transform, ChangeCountRisesWhenTheWorldPoseMayHaveChanged) {
  TestWorld world;
  Transform* root = Make("Root");
  Transform* child = Make("Child", root);
  Transform* other = Make("Other");
  uint64_t seen = child->changeCount();
  uint64_t otherSeen = other->changeCount();
  EXPECT_EQ(child->changeCount(), seen);  // reading does not change it

  root->SetLocalPosition({1, 0, 0});
  EXPECT_GT(child->changeCount(), seen);
  seen = child->changeCount();
  // Two moves between looks, with a look at the count but not the pose in between.
  root->SetLocalPosition({2, 0, 0});
  seen = child->changeCount();
  root->SetLocalPosition({3, 0, 0});
  EXPECT_GT(child->changeCount(), seen);
  seen = child->changeCount();
  child->SetParent(other);
  EXPECT_GT(child->changeCount(), seen);
  EXPECT_EQ(other->changeCount(), otherSeen);
}

// A transform type of its own (the interface's rectangles are one) takes the place of the
// plain transform; the children go with it and must follow it from then on.
class PanelTransform : public Transform {};

TEST(Transform, AReplacedTransformStillCarriesItsChildren) {
  TestWorld world;
  Transform* parent = Make("Panel");
  Transform* child = Make("Label", parent);
  child->SetLocalPosition({1, 0, 0});
  ExpectNear(child->position(), {1, 0, 0});  // the child's world pose is cached now
  const uint64_t seen = child->changeCount();

  auto* panel = parent->gameObject()->AddComponent<PanelTransform>();
  ASSERT_EQ(child->parent(), panel);
  panel->SetLocalPosition({0, 5, 0});
  ExpectNear(child->position(), {1, 5, 0});
  EXPECT_GT(child->changeCount(), seen);
}

TEST(Transform, SiblingOrderAndPaths) {
  TestWorld world;
  Transform* root = Make("Root");
  Transform* a = Make("A", root);
  Transform* b = Make("B", root);
  Transform* c = Make("C", root);
  Make("Deep", b);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetSiblingIndex(5);
  EXPECT_EQ(root->GetChild(2), a);
  EXPECT_EQ(root->Find("B/Deep")->name(), "Deep");
  EXPECT_EQ(root->Find("B/Nope"), nullptr);
  EXPECT_EQ(root->GetChild(3), nullptr);
  root->DetachChildren();
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_EQ(b->childCount(), 1);
}

}  // namespace
}  // namespace fw
