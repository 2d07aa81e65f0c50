// Cost of one physics step of a car-like rig (a 300 kg body on four sprung ball wheels)
// driven along a track of 300 static boxes: through our physics layer (the behaviour that
// pushes, transform sync, our force rules, the step, poses back, reports) and the same rig
// on bare Bullet, with the ratio of the two at the end. The layer's goal is to add at most a
// quarter to Bullet's own cost.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/StaticMesh.h"

namespace fw {
namespace {

constexpr float kStep = 0.01f;
constexpr int kPieces = 300;
constexpr float kBodyMass = 300.0f;
constexpr float kWheelMass = 20.0f;
constexpr float kWheelRadius = 0.35f;
constexpr float kSpring = 30000.0f;
constexpr float kDamper = 2000.0f;
constexpr float kTravel = 0.3f;
constexpr float kThrust = 4000.0f;
const Vector3 kBodyHalf{1.2f, 0.25f, 0.6f};
const Vector3 kStart{2.0f, 1.6f, 0.0f};
const Vector3 kWheelPlaces[4] = {
    {1.0f, -0.55f, 0.6f}, {1.0f, -0.55f, -0.6f}, {-1.0f, -0.55f, 0.6f}, {-1.0f, -0.55f, -0.6f}};

struct Piece {
  Vector3 centre;
  Vector3 half;
  float tilt;  // degrees about Z
};

/// A bumpy road along +X: boxes of 1 to 3 m, their tops a few centimetres apart in height,
/// every tenth one a gentle ramp. Always the same (a fixed sequence, no seed from outside).
std::vector<Piece> Track() {
  std::vector<Piece> pieces;
  uint32_t state = 12345u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  float x = -2.0f;
  for (int i = 0; i < kPieces; ++i) {
    const float length = 1.0f + 2.0f * next();
    const float top = 0.04f * next();
    const float tilt = i % 10 == 9 ? 4.0f : 0.0f;
    pieces.push_back({{x + length * 0.5f, top - 0.5f, 0.0f}, {length * 0.5f, 0.5f, 2.0f}, tilt});
    x += length;
  }
  return pieces;
}

float TrackEnd(const std::vector<Piece>& track) {
  return track.back().centre.x + track.back().half.x;
}

// ---- through our layer ----

class Throttle : public Behaviour {
 public:
  Rigidbody* body = nullptr;
  void PhysicsUpdate() override { body->AddForce({kThrust, 0, 0}); }
};

struct OurRig {
  TestWorld world;
  GameObject* car = nullptr;
  std::vector<Rigidbody*> bodies;
  float end = 0.0f;

  explicit OurRig(bool mergedTrack) {
    Physics::HookInto(world.loop());
    world.AddTeardown([] { Physics::Reset(); });
    const std::vector<Piece> track = Track();
    end = TrackEnd(track);
    if (mergedTrack) {
      StaticMeshBuilder builder;
      for (const Piece& p : track) {
        builder.AddBox({p.centre, Quaternion::AngleAxis(p.tilt, Vector3::forward())}, p.half);
      }
      GameObject::Create("Track")->AddComponent<MeshCollider>()->SetMesh(builder.Build());
    } else {
      for (const Piece& p : track) {
        GameObject* go = GameObject::Create("Piece");
        go->transform()->SetPositionAndRotation(p.centre,
                                                Quaternion::AngleAxis(p.tilt, Vector3::forward()));
        go->AddComponent<BoxCollider>()->SetSize(p.half * 2.0f);
      }
    }
    car = GameObject::Create("Car");
    car->transform()->SetPosition(kStart);
    Rigidbody* body = car->AddComponent<Rigidbody>();
    body->SetMass(kBodyMass);
    body->SetConstraints(RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotationX |
                         RigidbodyConstraints::FreezeRotationY);
    car->AddComponent<BoxCollider>()->SetSize(kBodyHalf * 2.0f);
    car->AddComponent<Throttle>()->body = body;
    bodies.push_back(body);
    for (const Vector3& place : kWheelPlaces) {
      GameObject* wheel = GameObject::Create("Wheel");
      wheel->transform()->SetParent(car->transform(), false);
      wheel->transform()->SetLocalPosition(place);
      Rigidbody* rb = wheel->AddComponent<Rigidbody>();
      rb->SetMass(kWheelMass);
      rb->SetMaxAngularVelocity(100.0f);
      wheel->AddComponent<SphereCollider>()->SetRadius(kWheelRadius);
      auto* joint = wheel->AddComponent<ConfigurableJoint>();
      joint->SetConnectedBody(body);
      joint->SetXMotion(ConfigurableJointMotion::Locked);
      joint->SetZMotion(ConfigurableJointMotion::Locked);
      joint->SetYMotion(ConfigurableJointMotion::Limited);
      joint->SetLinearLimit({kTravel});
      joint->SetYDrive({kSpring, kDamper});
      bodies.push_back(rb);
    }
  }

  /// What a frame's physics phase does for one step: behaviours' physics-step routines, the
  /// step, the reports. (The rest of the frame is not physics.)
  void Step() {
    World::RunPhysicsUpdate();
    PhysicsSystem::Get().Step(kStep);
    PhysicsSystem::Get().Dispatch();
    if (car->transform()->position().x > end - 10.0f) {
      car->transform()->SetPositionAndRotation(kStart, Quaternion::identity());
      for (Rigidbody* rb : bodies) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
      }
    }
  }
};

// ---- the same on bare Bullet ----

btVector3 Bt(Vector3 v) {
  return {v.x, v.y, v.z};
}

struct BareRig {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
  float end = 0.0f;

  btRigidBody* AddBody(btCollisionShape* shape, float mass, Vector3 position) {
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(Bt(position));
    auto body = std::make_unique<btRigidBody>(info);
    body->setFlags(0);  // no gyroscopic terms, as in our layer
    body->forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
    return bodies.back().get();
  }

  BareRig() {
    world.setGravity({0, -9.81f, 0});
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    const std::vector<Piece> track = Track();
    end = TrackEnd(track);
    for (const Piece& p : track) {
      shapes.push_back(std::make_unique<btBoxShape>(Bt(p.half)));
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shapes.back().get());
      btTransform t(btQuaternion(btVector3(0, 0, 1), p.tilt * 3.14159265f / 180.0f), Bt(p.centre));
      o->setWorldTransform(t);
      world.addCollisionObject(o.get());
      o->forceActivationState(ISLAND_SLEEPING);
      statics.push_back(std::move(o));
    }
    shapes.push_back(std::make_unique<btBoxShape>(Bt(kBodyHalf)));
    btRigidBody* car = AddBody(shapes.back().get(), kBodyMass, kStart);
    car->setLinearFactor({1, 1, 0});
    car->setAngularFactor({0, 0, 1});
    shapes.push_back(std::make_unique<btSphereShape>(kWheelRadius));
    for (const Vector3& place : kWheelPlaces) {
      btRigidBody* wheel = AddBody(shapes.back().get(), kWheelMass, kStart + place);
      wheel->setCcdMotionThreshold(0.5f * kWheelRadius);
      wheel->setCcdSweptSphereRadius(0.8f * kWheelRadius);
      btTransform inCar;
      inCar.setIdentity();
      inCar.setOrigin(Bt(place));
      btTransform inWheel;
      inWheel.setIdentity();
      auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(*car, *wheel, inCar, inWheel);
      joint->setLimit(0, 0, 0);
      joint->setLimit(1, -kTravel, kTravel);
      joint->setLimit(2, 0, 0);
      for (int axis = 3; axis < 6; ++axis)
        joint->setLimit(axis, 1, -1);
      joint->enableSpring(1, true);
      joint->setStiffness(1, kSpring, false);
      joint->setDamping(1, kDamper, false);
      joint->setEquilibriumPoint(1, 0);
      world.addConstraint(joint.get(), true);
      joints.push_back(std::move(joint));
    }
  }

  void Step() {
    btRigidBody& car = *bodies.front();
    car.applyCentralForce({kThrust, 0, 0});
    world.stepSimulation(kStep, 0);
    if (car.getWorldTransform().getOrigin().x() > end - 10.0f) {
      for (size_t i = 0; i < bodies.size(); ++i) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(Bt(kStart + (i == 0 ? Vector3{} : kWheelPlaces[i - 1])));
        bodies[i]->setWorldTransform(t);
        bodies[i]->setInterpolationWorldTransform(t);
        bodies[i]->setLinearVelocity({0, 0, 0});
        bodies[i]->setAngularVelocity({0, 0, 0});
      }
    }
  }
};

template <class Rig>
void Drive(benchmark::State& state, Rig& rig) {
  for (int i = 0; i < 100; ++i)
    rig.Step();  // settle on the springs, get going
  for (auto _ : state)
    rig.Step();
  state.SetLabel("per physics step");
}

void BM_OurLayer(benchmark::State& state) {
  OurRig rig(false);
  Drive(state, rig);
}
BENCHMARK(BM_OurLayer);

void BM_BareBullet(benchmark::State& state) {
  BareRig rig;
  Drive(state, rig);
}
BENCHMARK(BM_BareBullet);

// For comparison: the same road merged into one mesh, as levels ship it.
void BM_OurLayerMergedTrack(benchmark::State& state) {
  OurRig rig(true);
  Drive(state, rig);
}
BENCHMARK(BM_OurLayerMergedTrack);

/// Prints the usual table, then what our layer adds to a step: the best time of each (the
/// least disturbed by whatever else the machine does), over repetitions when asked for.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      const double t = run.GetAdjustedRealTime();
      auto [it, added] = times_.emplace(name, t);
      if (!added && t < it->second) it->second = t;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto ours = times_.find("BM_OurLayer"), bare = times_.find("BM_BareBullet");
    if (ours == times_.end() || bare == times_.end() || bare->second <= 0) return;
    std::printf("our layer %.1f us a step, bare Bullet %.1f us: ratio %.2f (goal: at most 1.25)\n",
                ours->second / 1000.0, bare->second / 1000.0, ours->second / bare->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
  // Run as it is, several interleaved rounds of each, so that the ratio compares the best of
  // each under the same load of the machine.
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=5";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  if (argc == 1) {
    args.push_back(repetitions);
    args.push_back(interleave);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  fw::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
