// The same scripted scene run twice ends in bit-identical poses.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "SceneFixture.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/StaticMesh.h"

namespace fw {
namespace {

using testing::SceneFixture;

// Folds bytes into a running hash by xor, then multiply. Each result feeds the next byte, so order
// matters; unsigned overflow wraps by definition.
uint64_t Mix(uint64_t hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i)
    hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

// Hashes the raw bytes of each pose, so even 0.0 and -0.0 count as different. The list order
// affects the result, and each pointer must still refer to a live object.
uint64_t HashPoses(const std::vector<GameObject*>& objects) {
  uint64_t hash = 14695981039346656037ull;
  for (GameObject* go : objects) {
    const Vector3 p = go->transform()->position();
    const Quaternion q = go->transform()->rotation();
    hash = Mix(hash, &p, sizeof p);
    hash = Mix(hash, &q, sizeof q);
  }
  return hash;
}

/// A little level: a merged road with a ramp, a stack of boxes, a sprung two-wheeler driven
/// by forces, a kinematic pusher, and boxes made and removed on the way.
uint64_t RunScript() {
  SceneFixture f;
  std::vector<GameObject*> watched;
  StaticMeshBuilder road;
  for (int i = 0; i < 30; ++i)
    road.AddBox({{i * 2.0f, -0.5f, 0}, Quaternion::identity()}, {1, 0.5f, 3});
  road.AddBox({{40, 0, 0}, Quaternion::AngleAxis(15, Vector3::forward())}, {4, 0.3f, 3});
  GameObject* ground = f.Make("Road", {});
  ground->AddComponent<MeshCollider>()->SetMesh(road.Build());
  // The boxes are 1 m high and start 1 cm apart, each shifted a little sideways, so the stack has
  // to settle through many contacts.
  for (int i = 0; i < 5; ++i) {
    GameObject* box = f.Make("Box", {10.0f + 0.1f * i, 0.5f + i * 1.01f, 0.05f * i});
    f.Body(box, 2.0f);
    f.Box(box, {1, 1, 1});
    watched.push_back(box);
  }
  GameObject* bike = f.Make("Bike", {2, 1.2f, 0});
  Rigidbody* frame = f.Body(bike, 150);
  f.Box(bike, {2, 0.3f, 0.4f});
  watched.push_back(bike);
  for (float x : {-0.8f, 0.8f}) {
    GameObject* wheel = f.Make("Wheel", {}, bike);
    wheel->transform()->SetLocalPosition({x, -0.6f, 0});
    f.Body(wheel, 10)->SetMaxAngularVelocity(80);
    wheel->AddComponent<SphereCollider>()->SetRadius(0.35f);
    // The wheel has its own body, tied to the frame: x and z are locked, while y may travel within
    // the limit against the spring and damper.
    auto* j = wheel->AddComponent<ConfigurableJoint>();
    j->SetConnectedBody(frame);
    j->SetXMotion(ConfigurableJointMotion::Locked);
    j->SetZMotion(ConfigurableJointMotion::Locked);
    j->SetYMotion(ConfigurableJointMotion::Limited);
    j->SetLinearLimit({0.3f});
    j->SetYDrive({20000, 1500});
    watched.push_back(wheel);
  }
  GameObject* pusher = f.Make("Pusher", {20, 0.6f, 2});
  Rigidbody* push = f.Body(pusher);
  push->SetIsKinematic(true);
  f.Box(pusher, {1, 1, 1});
  watched.push_back(pusher);
  for (int step = 0; step < 600; ++step) {
    frame->AddForce({3000, 0, 0});
    // The torque changes sign every 50 steps, rocking the frame both ways.
    frame->AddTorque({0, 0, step % 100 < 50 ? 200.0f : -200.0f});
    // The target depends on the step number alone, sweeping z from 2 to -3.99 across the road.
    push->MovePosition({20, 0.6f, 2.0f - 0.01f * step});
    if (step == 100) {
      GameObject* extra = f.Make("Extra", {15, 3, 0});
      f.Body(extra);
      f.Box(extra, {0.5f, 0.5f, 0.5f});
      watched.push_back(extra);
    }
    if (step == 200) {
      // Index 1 is the second box of the stack. It must leave the list as well, or the final hash
      // would read a destroyed object.
      Destroy(watched[1]);  // its slots in the world are reused below
      watched.erase(watched.begin() + 1);
    }
    if (step == 250) {
      GameObject* late = f.Make("Late", {25, 2, 0});
      f.Body(late);
      late->AddComponent<SphereCollider>();
      watched.push_back(late);
    }
    f.Steps(1);
  }
  return HashPoses(watched);
}

TEST(Determinism, SameScriptSameBits) {
  // Each run builds its own fixture, gone before the next begins, so state left behind that alters
  // the second run shows up here. No fixed hash is stored: a change to the physics passes as long
  // as both runs agree.
  const uint64_t first = RunScript();
  const uint64_t second = RunScript();
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace fw
