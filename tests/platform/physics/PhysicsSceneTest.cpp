// Bodies and transforms: game code moving transforms, poses written back, drawing between
// steps, kinematic moves, queries by object layer, and a fresh world on scene load.

#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/CapsuleCollider.h"

namespace fw {
namespace {

using testing::SceneFixture;

TEST(PhysicsScene, StepsWriteBodyPosesToTransforms) {
  SceneFixture f;
  f.Floor();
  GameObject* box = f.Make("Box", {0, 3, 0});
  f.Body(box);
  f.Box(box, {1, 1, 1});
  f.Steps(150);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
  EXPECT_EQ(box->transform()->position(), box->GetComponent<Rigidbody>()->position());
}

TEST(PhysicsScene, MovedTransformTeleportsTheBodyKeepingItsVelocity) {
  SceneFixture f;
  GameObject* ball = f.Make("Ball", {0, 0, 0});
  Rigidbody* rb = f.Body(ball);
  rb->SetUseGravity(false);
  ball->AddComponent<SphereCollider>();
  rb->SetVelocity({1, 0, 0});
  f.Steps(10);
  ball->transform()->SetPosition({50, 5, 0});
  f.Steps(1);
  EXPECT_NEAR(ball->transform()->position().x, 50.01f, 1e-4f);
  EXPECT_NEAR(ball->transform()->position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST(PhysicsScene, MovingAParentCarriesChildBodiesButPhysicsMovesDoNot) {
  SceneFixture f;
  GameObject* platform = f.Make("Platform", {0, 0, 0});
  GameObject* car = f.Make("Car", {0, 2, 0}, platform);
  Rigidbody* rb = f.Body(car);
  rb->SetUseGravity(false);
  f.Box(car, {1, 1, 1});
  // Physics writing the car's pose does not count as a move of the car.
  rb->SetVelocity({0, 1, 0});
  f.Steps(10);
  EXPECT_NEAR(car->transform()->position().y, 2.1f, 1e-4f);
  // Game code moving the parent moves the car with it.
  platform->transform()->SetPosition({10, 0, 0});
  f.Steps(1);
  EXPECT_NEAR(car->transform()->position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(car->transform()->position().y, 2.11f, 1e-4f);
}

TEST(PhysicsScene, InterpolatedBodiesAreDrawnBetweenStepsAndStepFromTheTruePose) {
  SceneFixture f;
  GameObject* ball = f.Make("Ball", {0, 0, 0});
  Rigidbody* rb = f.Body(ball);
  rb->SetUseGravity(false);
  rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
  ball->AddComponent<SphereCollider>();
  rb->SetVelocity({1, 0, 0});
  f.Steps(2);  // at 0.02
  // Frames of 15 ms against steps of 10 ms: the drawn pose runs from the step before the last
  // (time left over 0) to the last (a whole step left over).
  float drawnDuringLateUpdate = 0.0f;
  class Watcher : public Behaviour {
   public:
    float* out = nullptr;
    void LateUpdate() override { *out = transform()->position().x; }
  };
  ball->AddComponent<Watcher>()->out = &drawnDuringLateUpdate;
  f.world.Tick(0.015);  // one step (to 0.03), 5 ms left over
  EXPECT_NEAR(drawnDuringLateUpdate, 0.02f + 0.5f * 0.01f, 1e-5f);
  // After the frame the transform holds the true pose again.
  EXPECT_NEAR(ball->transform()->position().x, 0.03f, 1e-5f);
  f.world.Tick(0.015);  // two steps (to 0.05), nothing left over
  EXPECT_NEAR(drawnDuringLateUpdate, 0.04f, 1e-5f);
  EXPECT_NEAR(rb->position().x, 0.05f, 1e-5f);
}

TEST(PhysicsScene, KinematicMovePositionCarriesARider) {
  SceneFixture f;
  GameObject* platform = f.Make("Platform", {0, -0.25f, 0});
  Rigidbody* lift = f.Body(platform);
  lift->SetIsKinematic(true);
  f.Box(platform, {6, 0.5f, 6})->SetFriction(1.0f);
  GameObject* box = f.Make("Box", {0, 0.5f, 0});
  f.Body(box);
  f.Box(box, {1, 1, 1})->SetFriction(1.0f);
  f.Steps(20);
  for (int i = 1; i <= 100; ++i) {
    lift->MovePosition({0.01f * i, -0.25f, 0});
    f.Steps(1);
  }
  EXPECT_NEAR(platform->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(box->transform()->position().x, 1.0f, 0.05f);
}

// A belt: each step the body is set a step ahead and moved back to where it was. It stays
// put, but the move gives its surface a velocity, and what lies on it rides along.
TEST(PhysicsScene, ABodySetAheadAndMovedBackStaysPutAndCarriesARider) {
  SceneFixture f;
  GameObject* belt = f.Make("Belt", {0, -0.25f, 0});
  Rigidbody* rb = f.Body(belt);
  rb->SetIsKinematic(true);
  f.Box(belt, {20, 0.5f, 4})->SetFriction(1.0f);
  GameObject* box = f.Make("Box", {0, 0.5f, 0});
  f.Body(box);
  f.Box(box, {1, 1, 1})->SetFriction(1.0f);
  f.Steps(20);
  const float dt = Time::fixedDeltaTime();
  for (int i = 0; i < 100; ++i) {
    const Vector3 p = rb->position();
    rb->SetPosition(p + Vector3(-2.0f * dt, 0, 0));
    rb->MovePosition(p);
    f.Steps(1);
  }
  EXPECT_NEAR(belt->transform()->position().x, 0.0f, 1e-5f) << "the belt itself never moves";
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3f);
  // Friction 1 brings the box up to the belt's 2 m/s in about 0.2 s, then it rides along.
  EXPECT_NEAR(box->transform()->position().x, 1.8f, 0.05f);
  EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().x, 2.0f, 0.05f);
}

// A drum turned by rotation moves: its surface pushes what stands on it, and its angular
// velocity is the turn of the step.
TEST(PhysicsScene, KinematicMoveRotationTurnsAndCarriesARider) {
  SceneFixture f;
  GameObject* drum = f.Make("Drum", {0, -2, 0});
  Rigidbody* rb = f.Body(drum);
  rb->SetIsKinematic(true);
  f.Box(drum, {4, 4, 4})->SetFriction(1.0f);
  GameObject* box = f.Make("Box", {0, 0.5f, 0});
  f.Body(box);
  f.Box(box, {1, 1, 1})->SetFriction(1.0f);
  f.Steps(20);
  // 30 degrees a second about world +z: the top face moves towards -x.
  for (int i = 1; i <= 50; ++i) {
    rb->MoveRotation(Quaternion::AngleAxis(0.3f * i, {0, 0, 1}));
    f.Steps(1);
  }
  float degrees = 0;
  Vector3 axis;
  drum->transform()->rotation().ToAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 15.0f, 1e-3f);
  // Bullet reads the turn back off the rotation in single precision: about 1 % off at this
  // small a step, which no rider feels.
  EXPECT_NEAR(rb->angularVelocity().z, 30.0f * 3.14159265f / 180.0f, 0.015f);
  EXPECT_LT(box->transform()->position().x, -0.3f) << "carried along by the turning top";
}

TEST(PhysicsScene, AKeptHitLetsGoOfADestroyedCollider) {
  SceneFixture f;
  GameObject* wall = f.Make("Wall", {3, 0, 0});
  f.Box(wall, {0.5f, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  const KeptRaycastHit kept(hit);
  EXPECT_EQ(kept.collider.get(), hit.collider);
  EXPECT_EQ(kept.point, hit.point);
  EXPECT_EQ(kept.normal, hit.normal);
  EXPECT_EQ(kept.distance, hit.distance);
  DestroyImmediate(wall);
  EXPECT_FALSE(kept.collider) << "the hit's collider is gone, and the kept hit says so";
}

TEST(PhysicsScene, CastsUseObjectLayersAndTheCollisionMatrixHoldsAcrossLoads) {
  SceneFixture f;
  GameObject* near = f.Make("Near", {2, 0, 0});
  near->SetLayer(2);  // "Ignore Raycast"
  f.Box(near, {0.5f, 2, 2});
  GameObject* far = f.Make("Far", {5, 0, 0});
  far->SetLayer(8);
  f.Box(far, {0.5f, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Far");
  EXPECT_EQ(hit.transform, far->transform());
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::kIgnoreRaycastLayer));
  EXPECT_EQ(hit.collider->name(), "Near");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, 1 << 9));
  // A layer changed at run time counts from the next step.
  far->SetLayer(9);
  f.Steps(1);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, 1 << 9));

  Physics::IgnoreLayerCollision(8, 9);
  GameObject* floor = f.Make("Floor8", {0, -10.5f, 0});
  floor->SetLayer(8);
  f.Box(floor, {100, 1, 100});
  GameObject* ghost = f.Make("Ghost", {0, -9, 0});
  ghost->SetLayer(9);
  f.Body(ghost);
  f.Box(ghost, {1, 1, 1});
  f.Steps(60);
  EXPECT_LT(ghost->transform()->position().y, -10.5f);  // through the floor, not resting on it
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Physics::IgnoreLayerCollision(8, 9, false);
}

TEST(PhysicsScene, ASceneLoadStartsAFreshWorldWithTheSurvivors) {
  SceneFixture f;
  SceneManager::AddToBuild(1, "Level", [] {
    GameObject* floor = SceneFixture::Floor();
    (void)floor;
    return true;
  });
  SceneManager::LoadSceneNow(1);
  GameObject* keeper = f.Make("Keeper", {0, 5, 0});
  keeper->SurviveSceneLoads();
  Rigidbody* rb = f.Body(keeper);
  rb->SetUseGravity(false);
  keeper->AddComponent<CapsuleCollider>();
  rb->SetVelocity({0, 0, 2});
  f.Steps(3);
  const PhysicsWorld* before = &Physics::world();
  EXPECT_EQ(before->colliderCount(), 2);
  SceneManager::LoadSceneNow(1);
  EXPECT_NE(&Physics::world(), before);
  EXPECT_EQ(Physics::world().bodyCount(), 1);
  EXPECT_EQ(Physics::world().colliderCount(), 2);  // the new floor and the keeper's capsule
  EXPECT_NEAR(rb->velocity().z, 2.0f, 1e-5f);
  f.Steps(1);
  EXPECT_NEAR(keeper->transform()->position().z, 0.08f, 1e-4f);
}

TEST(PhysicsScene, AnInterpolatedSurvivorCrossesASceneLoadAtItsTruePose) {
  SceneFixture f;
  SceneManager::AddToBuild(1, "Level", [] { return true; });
  SceneManager::LoadSceneNow(1);
  GameObject* keeper = f.Make("Keeper", {0, 0, 0});
  keeper->SurviveSceneLoads();
  Rigidbody* rb = f.Body(keeper);
  rb->SetUseGravity(false);
  rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
  keeper->AddComponent<SphereCollider>();
  rb->SetVelocity({1, 0, 0});
  f.Steps(2);  // at 0.02
  // A frame of one step and half a step left over, drawn between steps, that asks for a load.
  SceneManager::LoadScene(1);
  f.world.Tick(0.015);
  EXPECT_NEAR(keeper->transform()->position().x, 0.03f, 1e-5f);
  EXPECT_NEAR(rb->position().x, 0.03f, 1e-5f);
  f.Steps(1);
  EXPECT_NEAR(rb->position().x, 0.04f, 1e-5f);
}

/// A transform of another kind (as the interface's panels have): adding it replaces the
/// object's own.
class PanelTransform : public Transform {};

TEST(PhysicsScene, ACollidersObjectGivenANewTransformKeepsItsColliderInStep) {
  SceneFixture f;
  GameObject* wall = f.Make("Wall", {3, 0, 0});
  f.Box(wall, {0.5f, 2, 2});
  f.Steps(1);
  wall->AddComponent<PanelTransform>();
  f.Steps(1);
  wall->transform()->SetPosition({6, 0, 0});
  f.Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 5.75f, 1e-4f);
}

TEST(PhysicsScene, ReleasedPropFliesWithTheImpulseOfTheSameFrame) {
  // A level event turns a held prop loose and throws it in one go.
  SceneFixture f;
  GameObject* prop = f.Make("Prop", {0, 5, 0});
  Rigidbody* rb = f.Body(prop, 2.0f);
  rb->SetIsKinematic(true);
  f.Box(prop, {1, 1, 1});
  f.Steps(5);
  EXPECT_EQ(prop->transform()->position().y, 5.0f);
  rb->SetIsKinematic(false);
  rb->AddForce({0, 10, 0}, ForceMode::Impulse);
  f.Steps(1);
  EXPECT_NEAR(rb->velocity().y, 5.0f - 9.81f * 0.01f, 1e-4f);
}

TEST(PhysicsScene, ABodyAddedLaterTakesOverTheCollidersBelowIt) {
  SceneFixture f;
  GameObject* crate = f.Make("Crate", {0, 3, 0});
  GameObject* lid = f.Make("Lid", {}, crate);
  lid->transform()->SetLocalPosition({0, 0.6f, 0});
  BoxCollider* lidBox = f.Box(lid, {1, 0.2f, 1});
  BoxCollider* crateBox = f.Box(crate, {1, 1, 1});
  EXPECT_EQ(lidBox->attachedRigidbody(), nullptr);
  Rigidbody* rb = f.Body(crate, 10);
  EXPECT_EQ(lidBox->attachedRigidbody(), rb);
  EXPECT_EQ(crateBox->attachedRigidbody(), rb);
  f.Steps(10);
  EXPECT_LT(crate->transform()->position().y, 3.0f);
  // Both fell together: the lid is still on the crate.
  EXPECT_NEAR(lid->transform()->position().y - crate->transform()->position().y, 0.6f, 1e-4f);
  Destroy(rb);
  f.Steps(2);
  EXPECT_EQ(lidBox->attachedRigidbody(), nullptr);
  const float y = crate->transform()->position().y;
  f.Steps(10);
  EXPECT_EQ(crate->transform()->position().y, y);  // static again
}

TEST(PhysicsScene, CollidersFollowScaleAndCentre) {
  SceneFixture f;
  GameObject* box = f.Make("Box", {0, 0, 0});
  box->transform()->SetLocalScale({2, 3, 4});
  BoxCollider* c = f.Box(box, {1, 1, 1});
  c->SetCenter({1, 0, 0});
  const Bounds b = c->bounds();
  EXPECT_NEAR(b.center.x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.extents.y, 1.5f, 1e-5f);
  EXPECT_NEAR(b.extents.z, 2.0f, 1e-5f);
  box->transform()->SetLocalScale({1, 1, 1});
  f.Steps(1);  // moved or scaled by game code: counted at the next step
  EXPECT_NEAR(c->bounds().extents.z, 0.5f, 1e-5f);
  EXPECT_NEAR(c->ClosestPoint({10, 0, 0}).x, 1.5f, 1e-5f);
}

}  // namespace
}  // namespace fw

namespace fw::testing {
namespace {

TEST(PhysicsScene, VelocitiesSetDirectlyKeepTheBodysFreezes) {
  SceneFixture f;
  Physics::SetGravity({0, 0, 0});
  GameObject* go = SceneFixture::Make("Held", {0, 5, 0});
  SceneFixture::Box(go, {1, 1, 1});
  Rigidbody* rb = SceneFixture::Body(go);
  rb->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezePositionZ);
  f.Steps(1);
  rb->SetAngularVelocity({5, 0, 2});
  rb->SetVelocity({1, 0, 3});
  f.Steps(10);
  EXPECT_EQ(rb->angularVelocity().x, 0.0f);
  EXPECT_GT(rb->angularVelocity().z, 1.9f);  // only its angular drag slows it
  EXPECT_EQ(rb->velocity().z, 0.0f);
  EXPECT_NEAR(go->transform()->position().z, 0.0f, 1e-6f);
  EXPECT_GT(go->transform()->position().x, 0.05f);
  // The unfrozen turn about Z went on; about X there was none.
  EXPECT_LT(Quaternion::Angle(go->transform()->rotation(),
                              Quaternion::AngleAxis(go->transform()->eulerAngles().z, {0, 0, 1})),
            0.01f);
}

}  // namespace
}  // namespace fw::testing
