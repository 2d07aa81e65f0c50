#pragma once
// Plain types shared by the physics world and the physics components: handles, force modes,
// body freezes, shapes and surface materials. Nothing here knows Bullet or scene objects.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {

/// A handle into one of the physics world's tables: index and generation, so a handle to
/// something removed reads as invalid instead of reaching its successor. Index 0 is null.
template <class Tag>
struct PhysicsHandle {
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr explicit operator bool() const { return index != 0; }
  constexpr bool operator==(const PhysicsHandle&) const = default;
};
using BodyHandle = PhysicsHandle<struct BodyHandleTag>;
using ColliderHandle = PhysicsHandle<struct ColliderHandleTag>;
using JointHandle = PhysicsHandle<struct JointHandleTag>;

/// How AddForce and AddTorque read their vector; all of them are gathered until the next
/// physics step and then cleared.
enum class ForceMode {
  Force,           ///< newtons: dv = F / m * dt
  Acceleration,    ///< dv = a * dt, whatever the mass
  Impulse,         ///< newton-seconds: dv = J / m
  VelocityChange,  ///< dv = v, whatever the mass
};

/// Per-axis freezes of a body, along and about the world axes (bit values as scene files
/// store them).
namespace RigidbodyConstraints {
constexpr uint32_t None = 0;
constexpr uint32_t FreezePositionX = 1u << 1;
constexpr uint32_t FreezePositionY = 1u << 2;
constexpr uint32_t FreezePositionZ = 1u << 3;
constexpr uint32_t FreezeRotationX = 1u << 4;
constexpr uint32_t FreezeRotationY = 1u << 5;
constexpr uint32_t FreezeRotationZ = 1u << 6;
constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

/// Friction and bounce of a collider's surface. Two touching surfaces use the average of
/// their values.
struct PhysicMaterial {
  float friction = 0.6f;    ///< Coulomb friction coefficient
  float bounciness = 0.0f;  ///< restitution, 0 (no bounce) to 1
  /// Resistance to rolling on the surface, as a lever in metres: a wheel's spin is held with
  /// up to this times its load. 0 lets balls and wheels roll freely; a belt that must carry
  /// a car on its free wheels needs about the wheels' radius or more.
  float rollingFriction = 0.0f;

  bool operator==(const PhysicMaterial&) const = default;
};

/// A triangle mesh in the space of the collider that uses it (indices: three per triangle).
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;

  size_t triangleCount() const { return indices.size() / 3; }
};

enum class ShapeType { Box, Sphere, Capsule, Mesh };

/// The geometry of one collider in its own space, already scaled.
struct ShapeDesc {
  ShapeType type = ShapeType::Box;
  Vector3 halfExtents = {0.5f, 0.5f, 0.5f};  ///< box
  float radius = 0.5f;                       ///< sphere, capsule
  float height = 2.0f;                       ///< capsule, end to end including both caps
  int direction = 1;                         ///< capsule axis: 0 X, 1 Y, 2 Z
  std::shared_ptr<const TriangleMesh> mesh;  ///< mesh (static colliders only)

  static ShapeDesc Box(Vector3 halfExtents) {
    ShapeDesc s;
    s.type = ShapeType::Box;
    s.halfExtents = halfExtents;
    return s;
  }
  static ShapeDesc Sphere(float radius) {
    ShapeDesc s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    return s;
  }
  static ShapeDesc Capsule(float radius, float height, int direction = 1) {
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
  static ShapeDesc Mesh(std::shared_ptr<const TriangleMesh> mesh) {
    ShapeDesc s;
    s.type = ShapeType::Mesh;
    s.mesh = std::move(mesh);
    return s;
  }
};

/// A position and a rotation.
struct Pose {
  Vector3 position;
  Quaternion rotation;

  bool operator==(const Pose&) const = default;

  /// A point given in this pose's space, in the outer space.
  Vector3 TransformPoint(Vector3 p) const { return position + rotation * p; }
  Vector3 InverseTransformPoint(Vector3 p) const {
    return Quaternion::Inverse(rotation) * (p - position);
  }
  /// `inner` given in this pose's space, in the outer space.
  Pose operator*(const Pose& inner) const {
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  Pose Inverse() const {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    return {inverse * -position, inverse};
  }
};

inline constexpr float kPhysicsInfinity = std::numeric_limits<float>::infinity();

}  // namespace fw
