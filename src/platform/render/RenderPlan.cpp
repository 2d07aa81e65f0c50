/*
 * Turns a gathered frame into draw lists for one camera. PlanView clears the plan, culls items
 * against the frustum and splits the rest: opaque ones are sorted and merged into runs by
 * GroupRuns, transparent ones get a run each, particles are merged by material. PlanShadows then
 * culls and groups again for each cascade, from the light's side. All append matrices to the
 * shared plan.instances and runs refer to it by index, so its order must stay fixed.
 */
#include "platform/render/RenderPlan.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fw {
namespace {

// A unit normal makes GetDistanceToPoint a true distance, which Intersects compares with box
// extents. Coefficients with no direction give a default Plane instead of a division by zero.
Plane MakePlane(float a, float b, float c, float d) {
  float length = std::sqrt(a * a + b * b + c * c);
  Plane p;
  if (length <= 0.0f) return p;
  p.normal = Vector3(a, b, c) / length;
  p.distance = d / length;
  return p;
}

// Sorts items that can share a draw call next to each other. The item index comes last, so keys
// never tie and the order is repeatable although std::sort is not stable.
struct OpaqueKey {
  int queue;
  uint32_t material;
  uint32_t mesh;
  int subMesh;
  bool receive;
  bool mirrored;
  uint32_t item;
  bool operator<(const OpaqueKey& o) const {
    return std::tie(queue, material, mesh, subMesh, receive, mirrored, item) <
           std::tie(o.queue, o.material, o.mesh, o.subMesh, o.receive, o.mirrored, o.item);
  }
};

// Pointers are tested before use and the sub-mesh range before data().subMesh() is indexed, so the
// order matters.
bool Drawable(const DrawItem& item) {
  return item.mesh && item.material && item.mesh->valid() && item.subMesh >= 0 &&
         item.subMesh < item.mesh->subMeshCount() &&
         item.mesh->data().subMesh(item.subMesh).indexCount > 0;
}

bool Mirrored(const DrawItem& item) {
  return item.localToWorld.determinant() < 0.0f;
}

// Corners of the view volume between two view depths, in world space.
void SliceCorners(const CameraView& camera, float nearDepth, float farDepth, Vector3 out[8]) {
  const Matrix4x4 cameraToWorld = camera.worldToCamera.inverse();
  const Matrix4x4& p = camera.projection;
  int k = 0;
  for (float depth : {nearDepth, farDepth}) {
    float hx, hy;
    // The projection's diagonal holds inverse half-sizes. With p(1, 1) = 1 a perspective depth of
    // 10 gives hy = 10; with 0.2 an orthographic view gives 5 at both depths.
    if (camera.orthographic) {
      hx = 1.0f / p(0, 0);
      hy = 1.0f / p(1, 1);
    } else {
      hx = depth / p(0, 0);
      hy = depth / p(1, 1);
    }
    for (float sy : {-1.0f, 1.0f}) {
      for (float sx : {-1.0f, 1.0f}) {
        out[k++] = cameraToWorld.MultiplyPoint3x4(Vector3(sx * hx, sy * hy, depth));
      }
    }
  }
}

// Appends one matrix per key and opens a run whenever something one draw call must hold constant
// changes. Shadow runs drop the material, so copies of a mesh with different materials share a
// draw.
void GroupRuns(std::vector<OpaqueKey>& keys, const std::vector<DrawItem>& items, bool shadow,
               std::vector<Matrix4x4>& instances, std::vector<InstanceRun>& runs) {
  std::sort(keys.begin(), keys.end());
  for (const OpaqueKey& k : keys) {
    const DrawItem& item = items[k.item];
    const Material* material = shadow ? nullptr : item.material;
    InstanceRun* last = runs.empty() ? nullptr : &runs.back();
    // The last test keeps runs contiguous: one with firstInstance 4 and instanceCount 3 may grow
    // only if the next matrix lands at index 7.
    if (!last || last->mesh != item.mesh || last->subMesh != item.subMesh ||
        last->material != material || last->receiveShadows != k.receive ||
        last->mirrored != k.mirrored ||
        last->firstInstance + last->instanceCount != instances.size()) {
      runs.push_back({item.mesh, item.subMesh, material, static_cast<uint32_t>(instances.size()), 0,
                      k.receive, k.mirrored});
      last = &runs.back();
    }
    instances.push_back(item.localToWorld);
    ++last->instanceCount;
  }
}

void PlanShadows(const RenderFrame& frame, const CameraView& camera, ViewPlan& plan) {
  const RenderPipelineSettings& s = frame.pipeline;
  // Written so that a distance that is not a number casts no shadows.
  const float distance =
      s.shadowDistance > 0.0f ? std::min(s.shadowDistance, camera.farClip) : 0.0f;
  if (!s.shadows || !frame.sun.enabled || !frame.sun.shadows || distance <= camera.nearClip) {
    return;
  }
  const int count = std::clamp(s.shadowCascadeCount, 1, 4);
  const int resolution = std::clamp(static_cast<int>(s.shadowResolution), 256, 4096);
  plan.shadowResolution = resolution;
  plan.shadowDistance = distance;
  const std::vector<float> splits = CascadeSplits(count);
  Vector3 dir = frame.sun.direction.normalized();
  if (dir == Vector3::zero()) dir = Vector3::down();
  // The up vector must not be parallel to the light, so a nearly vertical sun uses forward.
  const Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up();

  float nearDepth = camera.nearClip;
  for (int c = 0; c < count; ++c) {
    // Distance 100, two cascades and a near plane of 0.3 give slices 0.3 to 25 and 25 to 100. When
    // the near plane lies beyond a split, the 0.01 keeps the slice from turning inside out.
    const float farDepth = std::max(distance * splits[c], nearDepth + 0.01f);
    Vector3 corners[8];
    SliceCorners(camera, nearDepth, farDepth, corners);
    // A bounding sphere keeps the cascade's size the same as the camera turns, and snapping
    // its centre to whole texels stops shadow edges from crawling as the camera moves.
    Vector3 centre;
    for (const Vector3& v : corners)
      centre += v;
    centre /= 8.0f;
    float radius = 0.0f;
    for (const Vector3& v : corners)
      radius = std::max(radius, (v - centre).magnitude());
    // Rounding up to sixteenths hides float noise that would change the texel size between frames:
    // 10.03 becomes 10.0625.
    radius = std::ceil(radius * 16.0f) / 16.0f;
    // Casters up to this far towards the sun still shade the slice.
    const float reach = std::max(100.0f, radius * 2.0f);
    // With radius 10 the reach is 100: the light's eye stands 110 before the centre and the depth
    // range of 120 ends 10 behind it, where the sphere ends.
    const Matrix4x4 lightToWorld = Matrix4x4::LookAt(centre - dir * (radius + reach), centre, up);
    const Matrix4x4 worldToLight = lightToWorld.inverse();
    Matrix4x4 projection =
        Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + reach);
    Matrix4x4 worldToClip = projection * worldToLight;
    // Clip space is 2 wide, so multiplying by half gives texels: at resolution 2048 an origin.x of
    // 0.25034 is texel 256.348 and is shifted to 256. An orthographic w is 1, so the translation
    // column moves each point equally.
    Vector4 origin = worldToClip * Vector4(0, 0, 0, 1);
    const float half = resolution * 0.5f;
    projection(0, 3) += (std::round(origin.x * half) - origin.x * half) / half;
    projection(1, 3) += (std::round(origin.y * half) - origin.y * half) / half;
    worldToClip = projection * worldToLight;

    ShadowCascade cascade;
    cascade.worldToClip = worldToClip;
    cascade.splitFar = farDepth;
    cascade.texelWorld = 2.0f * radius / resolution;
    const Frustum lightVolume = Frustum::FromMatrix(worldToClip);
    std::vector<OpaqueKey> keys;
    // All the frame's items are tried, not just those the camera sees, because something outside
    // the view can shade what is inside.
    for (uint32_t i = 0; i < frame.items.size(); ++i) {
      const DrawItem& item = frame.items[i];
      if (!item.castShadows || !Drawable(item) || item.material->transparent()) continue;
      if (!lightVolume.Intersects(item.worldBounds)) continue;
      keys.push_back({0, 0, item.mesh->id(), item.subMesh, false, Mirrored(item), i});
    }
    plan.shadowCasters += static_cast<int>(keys.size());
    GroupRuns(keys, frame.items, true, plan.instances, cascade.casters);
    plan.cascades.push_back(std::move(cascade));
    nearDepth = farDepth;
  }
}

}  // namespace

// Inside means -w <= x <= w, and the same for y and z. The lower bound becomes (r3 + r0) · p >= 0,
// so normals point inwards.
Frustum Frustum::FromMatrix(const Matrix4x4& m) {
  // Each clip plane is a sum or difference of the matrix's last row and another row.
  auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
  const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const Vector4 combos[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  Frustum f;
  for (int i = 0; i < 6; ++i) {
    f.planes[i] = MakePlane(combos[i].x, combos[i].y, combos[i].z, combos[i].w);
  }
  return f;
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Plane& p : planes) {
    // The corner furthest along the plane's normal.
    const Vector3 e = box.extents;
    // With normal (0.6, 0.8, 0) and extents (1, 2, 3) this is 2.2: a centre 2 outside the plane is
    // kept, one 3 outside is rejected.
    float reach =
        std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y + std::fabs(p.normal.z) * e.z;
    if (p.GetDistanceToPoint(box.center) + reach < 0.0f) return false;
  }
  return true;
}

void ViewPlan::Clear() {
  instances.clear();
  opaque.clear();
  transparent.clear();
  particleRuns.clear();
  transparentOrder.clear();
  cascades.clear();
  shadowResolution = 0;
  shadowDistance = 0.0f;
  visibleItems = culledItems = shadowCasters = particleCount = 0;
}

std::vector<float> CascadeSplits(int cascadeCount) {
  switch (std::clamp(cascadeCount, 1, 4)) {
    case 1:
      return {1.0f};
    case 2:
      return {0.25f, 1.0f};
    case 3:
      return {0.1f, 0.3f, 1.0f};
    // Only 4 gets here after the clamp. Over a distance of 100 the cascades end at 6.7, 20, 46.7
    // and 100.
    default:
      return {0.067f, 0.2f, 0.467f, 1.0f};
  }
}

void PlanView(const RenderFrame& frame, const CameraView& camera, ViewPlan& plan) {
  plan.Clear();
  const Frustum frustum = Frustum::FromMatrix(camera.viewProjection());
  std::vector<OpaqueKey> opaqueKeys;
  std::vector<uint32_t> transparentItems;
  for (uint32_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& item = frame.items[i];
    // The & 31 keeps the shift valid for a 32-bit mask. Items skipped here count as neither
    // visible nor culled.
    if (!Drawable(item) || !(camera.cullingMask & (1u << (item.layer & 31)))) continue;
    if (!frustum.Intersects(item.worldBounds)) {
      ++plan.culledItems;
      continue;
    }
    ++plan.visibleItems;
    if (item.material->transparent()) {
      transparentItems.push_back(i);
    } else {
      opaqueKeys.push_back({item.material->effectiveRenderQueue(), item.material->id(),
                            item.mesh->id(), item.subMesh, item.receiveShadows, Mirrored(item), i});
    }
  }
  GroupRuns(opaqueKeys, frame.items, false, plan.instances, plan.opaque);

  auto depthOf = [&](const Vector3& p) {
    // Distance along the view axis sorts the same for perspective and orthographic cameras.
    return camera.orthographic ? Vector3::Dot(p - camera.position, camera.forward)
                               : (p - camera.position).magnitude();
  };
  for (uint32_t i : transparentItems) {
    const DrawItem& item = frame.items[i];
    // Both indices are read before the pushes that fill them. Transparent meshes are not merged,
    // since that would break the back-to-front order.
    plan.transparentOrder.push_back({false, static_cast<uint32_t>(plan.transparent.size()),
                                     item.material->effectiveRenderQueue(),
                                     depthOf(item.worldBounds.center)});
    plan.transparent.push_back({item.mesh, item.subMesh, item.material,
                                static_cast<uint32_t>(plan.instances.size()), 1,
                                item.receiveShadows, Mirrored(item)});
    plan.instances.push_back(item.localToWorld);
  }

  // Particles: every visible particle of a material in one run, sorted far to near.
  std::vector<
      std::pair<const Material*, std::vector<std::pair<float, std::pair<uint32_t, uint32_t>>>>>
      groups;
  for (uint32_t b = 0; b < frame.particles.size(); ++b) {
    const ParticleBatch& batch = frame.particles[b];
    if (!batch.material || !batch.particles || batch.particles->empty()) continue;
    if (!(camera.cullingMask & (1u << (batch.layer & 31)))) continue;
    if (!frustum.Intersects(batch.bounds)) continue;
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const auto& g) { return g.first == batch.material; });
    if (it == groups.end()) {
      groups.push_back({batch.material, {}});
      it = groups.end() - 1;
    }
    for (uint32_t p = 0; p < batch.particles->size(); ++p) {
      it->second.push_back({depthOf((*batch.particles)[p].position), {b, p}});
    }
  }
  for (auto& [material, list] : groups) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    ParticleRun run;
    run.material = material;
    run.order.reserve(list.size());
    for (const auto& entry : list)
      run.order.push_back(entry.second);
    plan.particleCount += static_cast<int>(list.size());
    // Empty batches were skipped, so front() exists. The whole run is placed by its farthest
    // particle; a nearer mesh in the same queue is drawn after all of it.
    plan.transparentOrder.push_back({true, static_cast<uint32_t>(plan.particleRuns.size()),
                                     material->effectiveRenderQueue(), list.front().first});
    plan.particleRuns.push_back(std::move(run));
  }
  // Queue outranks distance: queue 3000 at 5 units comes before 3100 at 50. On a tie meshes
  // precede particles, having been added first.
  std::stable_sort(plan.transparentOrder.begin(), plan.transparentOrder.end(),
                   [](const TransparentEntry& a, const TransparentEntry& b) {
                     if (a.queue != b.queue) return a.queue < b.queue;
                     return a.distance > b.distance;
                   });
  PlanShadows(frame, camera, plan);
}

}  // namespace fw
