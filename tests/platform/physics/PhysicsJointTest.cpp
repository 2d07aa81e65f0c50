// Joint components: a car on sprung wheels, hinges that break, joints removed or re-connected
// while running.

#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"

namespace fw {
namespace {

using testing::SceneFixture;

constexpr float kG = 9.81f;

/// A car body with four wheels, each a ball on its own body hung from the car by a joint
/// whose Y is limited and sprung.
struct CarRig {
  GameObject* car;
  ConfigurableJoint* joints[4];
  GameObject* wheels[4];

  CarRig(float carMass, float spring, float damper, float height = 1.0f) {
    car = SceneFixture::Make("Car", {0, height, 0});
    Rigidbody* body = SceneFixture::Body(car, carMass);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    SceneFixture::Box(car, {3, 0.4f, 1.5f});
    const Vector3 places[4] = {
        {1.2f, -0.6f, 0.7f}, {1.2f, -0.6f, -0.7f}, {-1.2f, -0.6f, 0.7f}, {-1.2f, -0.6f, -0.7f}};
    for (int i = 0; i < 4; ++i) {
      wheels[i] = SceneFixture::Make("Wheel", {}, car);
      wheels[i]->transform()->SetLocalPosition(places[i]);
      SceneFixture::Body(wheels[i], 20.0f)->SetMaxAngularVelocity(100);
      wheels[i]->AddComponent<SphereCollider>()->SetRadius(0.4f);
      ConfigurableJoint* j = wheels[i]->AddComponent<ConfigurableJoint>();
      j->SetConnectedBody(body);
      j->SetXMotion(ConfigurableJointMotion::Locked);
      j->SetZMotion(ConfigurableJointMotion::Locked);
      j->SetYMotion(ConfigurableJointMotion::Limited);
      j->SetLinearLimit({0.5f});
      j->SetYDrive({spring, damper});
      joints[i] = j;
    }
  }
};

TEST(PhysicsJoint, CarOnSprungWheelsSinksByItsWeightOverTheSprings) {
  SceneFixture f;
  f.Floor();
  const float mass = 400.0f, k = 40000.0f;
  // The wheels start on the ground (0.4 up), the car at its unloaded height.
  CarRig rig(mass, k, 2.0f * std::sqrt(k * mass / 4.0f));
  f.Steps(300);
  // Each spring carries a quarter of the car: it gives by m g / 4k (2.45 cm).
  const float give = mass * kG / (4.0f * k);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(rig.wheels[i]->transform()->position().y, 0.4f, 0.01f) << i;
    EXPECT_NEAR(rig.joints[i]->offset().y, give, 0.003f) << i;
  }
  EXPECT_NEAR(rig.car->transform()->position().y, 1.0f - give, 0.01f);
}

TEST(PhysicsJoint, StiffSuspensionHoldsTheSameHeightInSlowMotion) {
  float settled[2];
  for (int run = 0; run < 2; ++run) {
    SceneFixture f;
    Time::SetFixedDeltaTime(run == 0 ? 0.01f : 0.001f);
    f.Floor();
    CarRig rig(400.0f, 80000.0f, 4000.0f);
    f.Steps(run == 0 ? 300 : 3000);
    settled[run] = rig.car->transform()->position().y;
  }
  EXPECT_NEAR(settled[0], settled[1], 0.003f);
  EXPECT_NEAR(settled[0], 1.0f - 400.0f * kG / (4 * 80000.0f), 0.005f);
}

/// Writes down the force that broke a joint on its object.
class BreakListener : public Behaviour, public JointBreakReceiver {
 public:
  float force = -1.0f;
  void OnJointBreak(float breakForce) override { force = breakForce; }
};

TEST(PhysicsJoint, HingeBreaksTellsItsObjectAndGoes) {
  SceneFixture f;
  GameObject* lamp = f.Make("Lamp", {0, -1, 0});
  f.Body(lamp, 10.0f);
  lamp->AddComponent<SphereCollider>()->SetRadius(0.2f);
  HingeJoint* hinge = lamp->AddComponent<HingeJoint>();
  hinge->SetAnchor({0, 1, 0});
  hinge->SetAxis({0, 0, 1});
  hinge->SetBreakForce(150.0f);  // holds the lamp's 98 N
  auto* listener = lamp->AddComponent<BreakListener>();
  f.Steps(20);
  EXPECT_NEAR(lamp->transform()->position().y, -1.0f, 1e-3f);
  EXPECT_NEAR(hinge->currentForce().magnitude(), 10.0f * kG, 1.0f);
  // Something heavy lands on it.
  lamp->GetComponent<Rigidbody>()->AddForce({0, -200, 0});
  f.Steps(1);
  EXPECT_GT(listener->force, 150.0f);
  f.Steps(1);
  EXPECT_EQ(lamp->GetComponent<HingeJoint>(), nullptr);  // removed at the end of the frame
  f.Steps(20);
  EXPECT_LT(lamp->transform()->position().y, -1.2f);
}

TEST(PhysicsJoint, DestroyingAJointLetsGo) {
  SceneFixture f;
  GameObject* weight = f.Make("Weight", {0, 0, 0});
  f.Body(weight);
  weight->AddComponent<SphereCollider>();
  weight->AddComponent<HingeJoint>()->SetAxis({0, 0, 1});
  f.Steps(10);
  EXPECT_NEAR(weight->transform()->position().y, 0.0f, 1e-3f);
  Destroy(weight->GetComponent<HingeJoint>());
  f.Steps(10);
  EXPECT_LT(weight->transform()->position().y, -0.01f);
}

TEST(PhysicsJoint, HingeSpringTurnsToItsTargetInDegrees) {
  SceneFixture f;
  Physics::SetGravity({0, 0, 0});
  GameObject* door = f.Make("Door", {1, 0, 0});
  f.Body(door, 5.0f)->SetAngularDrag(0);
  f.Box(door, {2, 0.2f, 0.2f});
  HingeJoint* hinge = door->AddComponent<HingeJoint>();
  hinge->SetAnchor({-1, 0, 0});
  hinge->SetAxis({0, 1, 0});
  hinge->SetUseSpring(true);
  hinge->SetSpring({100.0f, 20.0f, 45.0f});
  f.Steps(400);
  Physics::SetGravity({0, -9.81f, 0});
  EXPECT_NEAR(hinge->angle(), 45.0f, 1.0f);
  // Positive about +Y turns +X towards -Z.
  EXPECT_LT(door->transform()->position().z, -0.5f);
  EXPECT_NEAR(hinge->velocity(), 0.0f, 2.0f);
}

TEST(PhysicsJoint, NewConnectedBodyTakesOverAndAWaitingJointBindsWhenItsBodyComes) {
  SceneFixture f;
  Physics::SetGravity({0, 0, 0});
  GameObject* a = f.Make("A", {0, 0, 0});
  Rigidbody* ra = f.Body(a);
  a->AddComponent<SphereCollider>()->SetRadius(0.2f);
  GameObject* b = f.Make("B", {1, 0, 0});
  f.Body(b);
  b->AddComponent<SphereCollider>()->SetRadius(0.2f);
  GameObject* c = f.Make("C", {1, 5, 0});
  Rigidbody* rc = f.Body(c);
  c->AddComponent<SphereCollider>()->SetRadius(0.2f);
  auto* joint = b->AddComponent<ConfigurableJoint>();
  joint->SetXMotion(ConfigurableJointMotion::Locked);
  joint->SetYMotion(ConfigurableJointMotion::Locked);
  joint->SetZMotion(ConfigurableJointMotion::Locked);
  joint->SetConnectedBody(ra);
  ra->SetVelocity({-1, 0, 0});
  f.Steps(10);
  EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().x, -0.5f, 1e-3f);
  joint->SetConnectedBody(rc);
  ra->SetVelocity({-1, 0, 0});
  b->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  rc->SetVelocity({0, 0, 0});
  f.Steps(10);
  EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().x, 0.0f, 1e-3f);
  // C goes away and comes back: the joint holds again once it is back.
  c->SetActive(false);
  f.Steps(1);
  c->SetActive(true);
  rc->SetVelocity({0, 3, 0});  // along the line between them
  f.Steps(10);
  EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().y, 1.5f, 1e-2f);
  Physics::SetGravity({0, -9.81f, 0});
}

}  // namespace
}  // namespace fw
