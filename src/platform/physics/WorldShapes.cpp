#include "platform/physics/WorldShapes.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/ShapeGeometry.h"

namespace fw {

BulletMeshData::BulletMeshData() = default;
BulletMeshData::~BulletMeshData() = default;

namespace {

constexpr float kSmallest = 1e-3f;  // shapes thinner than this are made this thick
constexpr float kMeshMargin = 0.004f;

std::unique_ptr<btCollisionShape> MakeMeshShape(const TriangleMesh* source,
                                                std::unique_ptr<BulletMeshData>& out) {
  auto data = std::make_unique<BulletMeshData>();
  if (source) {
    const size_t n = source->vertices.size();
    for (const Vector3& v : source->vertices)
      data->vertices.insert(data->vertices.end(), {v.x, v.y, v.z});
    for (size_t i = 0; i + 2 < source->indices.size(); i += 3) {
      const uint32_t a = source->indices[i], b = source->indices[i + 1], c = source->indices[i + 2];
      if (a >= n || b >= n || c >= n) continue;
      data->indices.insert(data->indices.end(),
                           {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
    }
    if (data->indices.size() != source->indices.size() / 3 * 3) {
      Log::Warning("mesh collider: {} triangles with vertex numbers out of range were left out",
                   (source->indices.size() / 3) - data->indices.size() / 3);
    }
  }
  if (data->indices.empty()) {
    out.reset();
    return std::make_unique<btEmptyShape>();
  }
  data->array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(data->indices.size() / 3), data->indices.data(),
      static_cast<int>(3 * sizeof(int)), static_cast<int>(data->vertices.size() / 3),
      data->vertices.data(), static_cast<int>(3 * sizeof(float)));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
  // Bullet looks for a body's triangles within the mesh's margin of the body's box: with none,
  // a wheel a hair above the road finds no triangle and drops for a step. Boxes rest this
  // little above the surface; balls are not affected.
  shape->setMargin(kMeshMargin);
  // Which edges are seams between neighbouring triangles, so contacts near them take the
  // surface's normal rather than the edge's.
  data->edges = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(shape.get(), data->edges.get());
  out = std::move(data);
  return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& s,
                                            std::unique_ptr<BulletMeshData>& mesh) {
  mesh.reset();
  switch (s.type) {
    case ShapeType::Box: {
      const Vector3 e = Vector3::Max(s.halfExtents, Vector3::one() * kSmallest);
      auto box = std::make_unique<btBoxShape>(ToBt(e));
      // The margin rounds the corners; keep it small against small boxes.
      box->setMargin(std::min(0.04f, 0.2f * std::min({e.x, e.y, e.z})));
      return box;
    }
    case ShapeType::Sphere:
      return std::make_unique<btSphereShape>(std::max(s.radius, kSmallest));
    case ShapeType::Capsule: {
      const float r = std::max(s.radius, kSmallest);
      const float cylinder = std::max(0.0f, s.height - 2.0f * r);
      if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ShapeType::Mesh:
      return MakeMeshShape(s.mesh.get(), mesh);
  }
  return std::make_unique<btEmptyShape>();
}

MassLayout LayoutMass(const PhysicsWorld::State& state, const BodyRecord& b) {
  MassLayout out;
  const float mass = b.params.mass;
  float volume = 0.0f;
  Vector3 weighted;
  for (uint32_t ci : b.solids) {
    const ColliderRecord& c = *state.colliders.At(ci);
    const float v = ShapeVolume(c.desc.shape);
    volume += v;
    weighted += c.desc.pose.position * v;
  }
  const bool automatic = b.params.automaticCenterOfMass;
  const Vector3 centre =
      automatic ? (volume > 0.0f ? weighted / volume : Vector3::zero()) : b.params.centerOfMass;
  if (volume <= 0.0f) {
    // No solid volume: the mass as a small even ball at the centre.
    out.frame = {centre, Quaternion::identity()};
    out.inertia = Vector3::one() * (mass / 6.0f);
    return out;
  }
  if (b.solids.size() == 1 && automatic) {
    const ColliderRecord& c = *state.colliders.At(b.solids.front());
    out.frame = c.desc.pose;
    out.inertia = ShapeInertia(c.desc.shape, mass);
    return out;
  }
  // The inertia tensor about the centre of mass: each collider's own, turned into the body's
  // axes, plus its share of mass at its offset (parallel axes); then its principal axes.
  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (uint32_t ci : b.solids) {
    const ColliderRecord& c = *state.colliders.At(ci);
    const float v = ShapeVolume(c.desc.shape);
    if (v <= 0.0f) continue;
    const float m = mass * v / volume;
    const btMatrix3x3 r(ToBt(c.desc.pose.rotation));
    tensor = tensor + r.scaled(ToBt(ShapeInertia(c.desc.shape, m))) * r.transpose();
    const btVector3 d = ToBt(c.desc.pose.position - centre);
    const btScalar dd = d.dot(d);
    tensor = tensor + btMatrix3x3(m * (dd - d.x() * d.x()), -m * d.x() * d.y(), -m * d.x() * d.z(),
                                  -m * d.y() * d.x(), m * (dd - d.y() * d.y()), -m * d.y() * d.z(),
                                  -m * d.z() * d.x(), -m * d.z() * d.y(), m * (dd - d.z() * d.z()));
  }
  btMatrix3x3 axes;
  axes.setIdentity();
  tensor.diagonalize(axes, btScalar(0.00001), 20);
  const float floor = 1e-7f * std::max(mass, 1e-7f);
  out.inertia = {std::max(tensor[0][0], floor), std::max(tensor[1][1], floor),
                 std::max(tensor[2][2], floor)};
  btQuaternion q;
  axes.getRotation(q);
  out.frame = {centre, Quaternion::Normalize(FromBt(q))};
  return out;
}

void ConfigureSweep(const PhysicsWorld::State& state, BodyRecord& b) {
  btRigidBody& rb = *b.rb;
  const btCollisionShape* shape = rb.getCollisionShape();
  if (!b.params.isKinematic && shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
    // Swept when it moves more than half its radius in a step; the swept sphere is a little
    // smaller than the ball so that rolling along the ground never counts as a hit.
    rb.setCcdMotionThreshold(0.5f * r);
    rb.setCcdSweptSphereRadius(0.8f * r);
  } else {
    rb.setCcdMotionThreshold(0);
    rb.setCcdSweptSphereRadius(0);
  }
}

}  // namespace fw
