/*
 * Passes static calls on to the one PhysicsSystem and its world, and turns the world's answers
 * back into component pointers. The queries call Prepare first, then ask the world, then look up
 * each collider by the id stored with it. HookInto ties the step, its callbacks and the drawing
 * poses to the phases of a frame loop, and a scene-loaded listener to Recreate.
 */
#include "platform/physics/Physics.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

KeptRaycastHit::KeptRaycastHit(const RaycastHit& hit)
    : point(hit.point), normal(hit.normal), distance(hit.distance), collider(hit.collider) {}

namespace {

PhysicsSystem& S() {
  return PhysicsSystem::Get();
}

/// A world hit as the game sees it; false when its collider is gone.
bool ToHit(const WorldHit& w, RaycastHit& hit) {
  // w.user is a packed object id, not a pointer, so a collider that is gone comes back as null.
  Collider* collider = PhysicsSystem::ColliderOf(w.user);
  if (!collider) return false;
  hit.point = w.point;
  hit.normal = w.normal;
  hit.distance = w.distance;
  hit.collider = collider;
  hit.rigidbody = collider->attachedRigidbody();
  hit.transform = hit.rigidbody ? hit.rigidbody->transform() : collider->transform();
  return true;
}

// The listener HookInto added last, kept so that the next call can take it off.
int g_sceneListener = 0;

}  // namespace

Vector3 Physics::gravity() {
  return S().gravity();
}
void Physics::SetGravity(Vector3 gravity) {
  S().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Works on a copy and sets it back through SetLayers, because the world has to be given the new
  // matrix too.
  LayerMatrix m = S().layers();
  m.Ignore(layer1, layer2, ignore);
  S().SetLayers(m);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // A layer outside 0..31 collides with nothing, so such a pair reads as ignored.
  return !S().layers().Collides(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  // Settles colliders and joints whose bodies came or went since the last step, so the cast meets
  // them where they belong now.
  S().Prepare();
  WorldHit w;
  // On a miss, or when the collider is gone, hit is left as it was.
  return S().world().Raycast(origin, direction, maxDistance, layerMask, w) && ToHit(w, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
  S().Prepare();
  std::vector<WorldHit> found;
  S().world().RaycastAll(origin, direction, maxDistance, layerMask, found);
  std::vector<RaycastHit> hits;
  for (const WorldHit& w : found) {
    RaycastHit hit;
    if (ToHit(w, hit)) hits.push_back(hit);
  }
  return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
  S().Prepare();
  WorldHit w;
  return S().world().SphereCast(origin, radius, direction, maxDistance, layerMask, w) &&
         ToHit(w, hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
  S().Prepare();
  std::vector<ColliderHandle> found;
  S().world().OverlapSphere(position, radius, layerMask, found);
  std::vector<Collider*> out;
  for (ColliderHandle h : found) {
    // The world answers with handles; the id in each one's description leads back to the
    // component.
    if (Collider* c = PhysicsSystem::ColliderOf(S().world().GetColliderDesc(h).user)) {
      out.push_back(c);
    }
  }
  return out;
}

void Physics::DebugDraw(std::vector<PhysicsDebugLine>& lines) {
  S().world().DebugDraw(lines);
}

void Physics::HookInto(FrameLoop& loop) {
  S().Reset();
  loop.Add(FramePhase::PhysicsWorld, [] { S().Step(Time::fixedDeltaTime()); });
  loop.Add(FramePhase::PhysicsCallbacks, [] { S().Dispatch(); });
  loop.Add(FramePhase::Animation, [] { S().DrawBetweenSteps(); });
  loop.Add(FramePhase::SceneLoad, [] { S().RestoreTruePoses(); });
  // A scene load starts a fresh world, so a restart runs exactly like the first start.
  SceneManager::RemoveSceneLoadedListener(g_sceneListener);
  g_sceneListener = SceneManager::AddSceneLoadedListener([](Scene) { S().Recreate(); });
}

void Physics::Reset() {
  S().Reset();
}

PhysicsWorld& Physics::world() {
  return S().world();
}

}  // namespace fw
