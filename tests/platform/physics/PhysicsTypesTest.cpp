// The physics components in the type registry: files and clones carry their settings.

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RegisterPhysicsTypes.h"

namespace fw {
namespace {

using testing::SceneFixture;

// Writes mass and drag through descriptors found by name, then checks mass by reading it back and
// drag by the motion of one simulated step.
TEST(PhysicsTypes, SettingsWrittenByNameReachTheWorld) {
  SceneFixture f;
  RegisterPhysicsTypes();
  GameObject* car = f.Make("Car", {0, 0, 0});
  Rigidbody* rb = f.Body(car);
  f.Box(car, {1, 1, 1});
  const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(Rigidbody)));
  ASSERT_NE(type, nullptr);
  const FieldInfo* mass = type->FindField("mass");
  const FieldInfo* drag = type->FindField("drag");
  ASSERT_TRUE(mass && drag);
  // Set takes an untyped pointer, so the object must be of the type the descriptor was looked up
  // on.
  mass->Set(static_cast<void*>(rb), 250.0f);
  drag->Set(static_cast<void*>(rb), 2.0f);
  rb->SetUseGravity(false);
  rb->SetVelocity({10, 0, 0});
  f.Steps(1);
  EXPECT_EQ(rb->mass(), 250.0f);
  // Drag 2 over a 0.01 s step takes off 2%, so 10 becomes 9.8; this relies on the fixed step being
  // 0.01 s.
  EXPECT_NEAR(rb->velocity().x, 10.0f * (1 - 2.0f * 0.01f), 1e-4f);
  for (const char* name : {"constraints", "interpolation", "maxAngularVelocity", "isKinematic"}) {
    EXPECT_NE(type->FindField(name), nullptr) << name;
  }
}

TEST(PhysicsTypes, EveryComponentTypeIsListed) {
  // Both tests register, so repeated calls in one process must be harmless.
  RegisterPhysicsTypes();
  // Holds pointers because std::type_info cannot be copied; typeid objects live until the program
  // ends.
  const std::pair<const std::type_info*, const char*> expected[] = {
      {&typeid(BoxCollider), "size"},         {&typeid(SphereCollider), "radius"},
      {&typeid(ConfigurableJoint), "yDrive"}, {&typeid(HingeJoint), "spring"},
      {&typeid(HingeJoint), "connectedBody"}, {&typeid(BoxCollider), "isTrigger"}};
  for (const auto& [cpp, field] : expected) {
    const TypeInfo* type = TypeRegistry::Find(std::type_index(*cpp));
    // Stops the test here, since the next check dereferences type.
    ASSERT_NE(type, nullptr) << cpp->name();
    EXPECT_NE(type->FindField(field), nullptr) << field;
  }
}

}  // namespace
}  // namespace fw
