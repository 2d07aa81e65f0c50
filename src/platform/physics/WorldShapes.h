#pragma once
// Inside the physics world: making Bullet shapes for colliders, sharing a body's mass among
// its solid colliders, and the sweep test that keeps small fast bodies from passing through
// thin ones.

#include "platform/physics/WorldState.h"

class btTriangleIndexVertexArray;
struct btTriangleInfoMap;

namespace fw {

struct BulletMeshData {
  BulletMeshData();
  ~BulletMeshData();
  std::vector<float> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btTriangleInfoMap> edges;
};

/// Where a body's mass sits: Bullet's body frame (centre of mass and principal axes, in the
/// body's own space) and the principal moments of inertia.
struct MassLayout {
  Pose frame;
  Vector3 inertia{1, 1, 1};
};

/// The mass of the body shared among its solid colliders by volume. The centre of mass is
/// the colliders' (or the one set on the body), the inertia about it.
MassLayout LayoutMass(const PhysicsWorld::State& state, const BodyRecord& body);

/// Sphere bodies get Bullet's swept-sphere test against fast motion.
void ConfigureSweep(const PhysicsWorld::State& state, BodyRecord& body);

}  // namespace fw
