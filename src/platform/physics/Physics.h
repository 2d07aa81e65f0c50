#pragma once
// Physics: the scene-wide settings and queries of the physics world.
//
// Casts and overlap tests never hit triggers. Layer masks have bit n for layer n; the default
// ray mask leaves out layer 2, "Ignore Raycast". Hits name their collider, its body and a
// transform (the body's when there is one); the pointers are for the current call only.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw {

class Collider;
class FrameLoop;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
};

/// A hit to keep between frames (a component's "last hit"): the collider as a handle that
/// turns empty once it is destroyed.
struct KeptRaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> collider;

  KeptRaycastHit() = default;
  explicit KeptRaycastHit(const RaycastHit& hit);
};

class Physics {
 public:
  static constexpr int kDefaultRaycastLayers = LayerMatrix::kDefaultRaycastLayers;
  static constexpr int kAllLayers = LayerMatrix::kAllLayers;
  static constexpr int kIgnoreRaycastLayer = 1 << 2;

  /// (0, -9.81, 0) unless set; kept through scene loads.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);

  /// Layer pairs that pass through each other (and report nothing); kept through scene loads.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kPhysicsInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = kPhysicsInfinity, int layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kPhysicsInfinity,
                      int layerMask = kDefaultRaycastLayers);
  /// Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                            float maxDistance = kPhysicsInfinity,
                                            int layerMask = kDefaultRaycastLayers);
  /// A sphere swept along the ray; colliders it overlaps at the start are not hits.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kPhysicsInfinity,
                         int layerMask = kDefaultRaycastLayers);
  /// Colliders overlapping the sphere, in the order they were made.
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                              int layerMask = kAllLayers);

  /// Every collider's outline in world space (triggers yellow, static grey, on bodies green).
  static void DebugDraw(std::vector<PhysicsDebugLine>& lines);

  // ---- for the engine ----
  /// Adds the physics step, its callbacks, and the drawing poses of interpolated bodies to a
  /// frame loop, with a fresh world. Scene loads make a fresh world too.
  static void HookInto(FrameLoop& loop);
  /// Forgets every body, collider and joint and makes a fresh world (settings are kept).
  static void Reset();
  /// The world of the running scene.
  static PhysicsWorld& world();
};

}  // namespace fw
