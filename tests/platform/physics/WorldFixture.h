#pragma once
// A small physics world for a test: bodies and colliders made in one line each, and stepping
// by steps or seconds.

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/StaticMesh.h"

namespace fw::testing {

struct WorldFixture {
  PhysicsWorld world;
  float dt = 0.01f;

  /// A static box whose top face is at y = top.
  ColliderHandle Floor(float top = 0.0f, PhysicMaterial material = {}, int layer = 0) {
    ColliderDesc d;
    d.shape = ShapeDesc::Box({50, 0.5f, 50});
    d.pose.position = {0, top - 0.5f, 0};
    d.material = material;
    d.layer = layer;
    return world.CreateCollider(d);
  }

  BodyHandle Body(Vector3 position, BodyParams params = {},
                  ShapeDesc shape = ShapeDesc::Sphere(0.5f), PhysicMaterial material = {},
                  int layer = 0) {
    BodyHandle b = world.CreateBody({position, Quaternion::identity()}, params);
    ColliderDesc d;
    d.shape = shape;
    d.material = material;
    d.layer = layer;
    world.CreateCollider(d, b);
    return b;
  }

  ColliderHandle Trigger(Vector3 position, Vector3 halfExtents, int layer = 0) {
    ColliderDesc d;
    d.shape = ShapeDesc::Box(halfExtents);
    d.pose.position = position;
    d.isTrigger = true;
    d.layer = layer;
    return world.CreateCollider(d);
  }

  /// A kinematic platform of two parts on one body: a 1 m box at x = -3 and a slab made as a
  /// mesh (4 m by 1 m by 4 m, top at y = 0.5) at x = +3.
  struct Platform {
    BodyHandle body;
    ColliderHandle box, mesh;
  };
  Platform KinematicPlatform() {
    BodyParams p;
    p.isKinematic = true;
    Platform out;
    out.body = world.CreateBody({}, p);
    ColliderDesc box;
    box.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
    box.pose.position = {-3, 0, 0};
    out.box = world.CreateCollider(box, out.body);
    StaticMeshBuilder slab;
    slab.AddBox({}, {2, 0.5f, 2});
    ColliderDesc mesh;
    mesh.shape = ShapeDesc::Mesh(slab.Build());
    mesh.pose.position = {3, 0, 0};
    out.mesh = world.CreateCollider(mesh, out.body);
    return out;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i)
      world.Step(dt);
  }
  void Seconds(float seconds) { Steps(static_cast<int>(std::lround(seconds / dt))); }

  static BodyParams Floating() {
    BodyParams p;
    p.useGravity = false;
    p.angularDrag = 0.0f;
    p.maxAngularVelocity = kPhysicsInfinity;
    return p;
  }
};

}  // namespace fw::testing
