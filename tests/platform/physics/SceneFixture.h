#pragma once
// A test scene with physics hooked into its frame loop: one frame per physics step, and
// objects with bodies and colliders made in one line.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace fw::testing {

struct SceneFixture {
  TestWorld world;

  SceneFixture() {
    // Settings outlive scene loads, so each test starts them afresh.
    Physics::SetGravity({0, -9.81f, 0});
    for (int a = 0; a < 32; ++a) {
      for (int b = 0; b < 32; ++b)
        Physics::IgnoreLayerCollision(a, b, false);
    }
    Physics::HookInto(world.loop());
    world.AddTeardown([] { Physics::Reset(); });
  }

  /// Frames of one physics step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i)
      world.Tick(Time::fixedDeltaTime());
  }

  static GameObject* Make(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetPosition(position);
    return go;
  }
  static BoxCollider* Box(GameObject* go, Vector3 size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  /// A static floor whose top is at y = 0.
  static GameObject* Floor(const std::string& name = "Floor") {
    GameObject* go = Make(name, {0, -0.5f, 0});
    Box(go, {100, 1, 100});
    return go;
  }
  static Rigidbody* Body(GameObject* go, float mass = 1.0f) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }
};

}  // namespace fw::testing
