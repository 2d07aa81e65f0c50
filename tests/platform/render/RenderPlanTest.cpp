/*
 * Builds small scenes of draw items and particles, runs PlanView on them and checks the resulting
 * ViewPlan without drawing anything. Scene owns the meshes and materials while its frame holds raw
 * pointers to them, so it has to outlive both the planning and the checks. PlanView takes the
 * frame, a camera from LookingAlongZ and an empty plan, and the tests read back instanced runs,
 * transparent order, cull counts and shadow cascades. Expected values follow from positions
 * relative to that camera.
 */
#include "platform/render/RenderPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace fw {
namespace {

// With the default position an object at z lies z + 20 ahead of the camera, so the far plane at
// 500 falls at z 480.
CameraView LookingAlongZ(Vector3 position = {0, 2, -20}) {
  CameraView v;
  v.position = position;
  v.forward = Vector3::forward();
  v.worldToCamera = Matrix4x4::LookAt(position, position + Vector3::forward()).inverse();
  v.projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 500);
  return v;
}

struct Scene {
  std::shared_ptr<Mesh> box = Mesh::Create(MeshBuilder::Box({1, 1, 1}));
  std::shared_ptr<Mesh> ball = Mesh::Create(MeshBuilder::Sphere(0.5f, 8, 6));
  std::shared_ptr<Material> red = Material::Create("red");
  std::shared_ptr<Material> blue = Material::Create("blue");
  std::shared_ptr<Material> glass = Material::Create("glass");
  RenderFrame frame;

  Scene() { glass->surface = SurfaceType::Transparent; }
  // The returned reference points into frame.items, and the next Add may reallocate that vector,
  // so use it at once and don't keep it.
  DrawItem& Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& m, Vector3 at) {
    DrawItem item;
    item.mesh = mesh.get();
    item.material = m.get();
    item.localToWorld = Matrix4x4::Translate(at);
    item.worldBounds = Bounds(at, Vector3::one());
    frame.items.push_back(item);
    return frame.items.back();
  }
};

TEST(RenderPlan, FourHundredObjectsOfFewKindsDrawInAHandfulOfInstancedRuns) {
  Scene s;
  for (int i = 0; i < 400; ++i) {
    // Remainders by 2 and by 3 vary independently, so all four pairs occur: i = 0 is ball and
    // blue, 1 box and red, 2 ball and red, 3 box and blue.
    const auto& mesh = i % 2 ? s.box : s.ball;
    const auto& material = i % 3 ? s.red : s.blue;
    // Forty columns and ten rows give every item its own position, which lets the check below
    // identify an item by position alone.
    s.Add(mesh, material, {static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40) * 3});
  }
  ViewPlan plan;
  PlanView(s.frame, LookingAlongZ(), plan);
  // Some of the grid may fall outside the view, so the sum is checked and not the visible count.
  EXPECT_EQ(plan.visibleItems + plan.culledItems, 400);
  EXPECT_EQ(plan.opaque.size(), 4u) << "mesh x material";
  uint32_t instances = 0;
  for (const InstanceRun& run : plan.opaque) {
    instances += run.instanceCount;
    for (uint32_t k = 0; k < run.instanceCount; ++k) {
      // Every instance matrix in a run belongs to an item of that mesh and material.
      const Vector3 p = plan.instances[run.firstInstance + k].position();
      bool found = false;
      for (const DrawItem& item : s.frame.items) {
        found |= item.localToWorld.position() == p && item.mesh == run.mesh &&
                 item.material == run.material;
      }
      EXPECT_TRUE(found);
    }
  }
  EXPECT_EQ(static_cast<int>(instances), plan.visibleItems);
}

TEST(RenderPlan, CullsWhatTheCameraCannotSeeAndHonoursTheCullingMask) {
  Scene s;
  s.Add(s.box, s.red, {0, 2, 0});            // ahead
  // The camera stands at z -20, so this box is 20 behind it.
  s.Add(s.box, s.red, {0, 2, -40});          // behind the camera
  s.Add(s.box, s.red, {200, 2, 0});          // far off to the side
  s.Add(s.box, s.red, {0, 2, 800});          // beyond the far plane
  s.Add(s.box, s.red, {0, 3, 5}).layer = 5;  // ahead, but on a layer the camera skips
  CameraView cam = LookingAlongZ();
  cam.cullingMask = ~(1u << 5);
  ViewPlan plan;
  PlanView(s.frame, cam, plan);
  EXPECT_EQ(plan.visibleItems, 1);
  // The box on layer 5 is counted neither as visible nor as culled: 1 + 3 accounts for four of the
  // five items.
  EXPECT_EQ(plan.culledItems, 3);
}

TEST(RenderPlan, TransparentThingsDrawFarToNearAfterTheirQueue) {
  Scene s;
  s.Add(s.box, s.glass, {0, 2, 5});
  s.Add(s.box, s.glass, {0, 2, 30});
  s.Add(s.box, s.glass, {0, 2, 15});
  auto overlay = Material::Create("overlay");
  overlay->surface = SurfaceType::Transparent;
  overlay->renderQueue = RenderQueue::kOverlay;
  s.Add(s.box, overlay, {0, 2, 50});  // farthest, but drawn last by its queue
  std::vector<ParticleVertex> smoke(3);
  smoke[0].position = {0, 2, 10};
  smoke[1].position = {0, 2, 40};
  smoke[2].position = {0, 2, 20};
  auto smokeMaterial = Material::Create("smoke", ShaderKind::Particles);
  ParticleBatch batch;
  batch.material = smokeMaterial.get();
  batch.particles = &smoke;
  // The bounds are centred at z 25, 45 from the camera. Sorting the batch by that centre would put
  // it behind the box at distance 50, whereas its particle at z 40 is 60 away and puts it first.
  batch.bounds = Bounds({0, 2, 25}, {2, 2, 40});
  s.frame.particles.push_back(batch);

  ViewPlan plan;
  PlanView(s.frame, LookingAlongZ(), plan);
  ASSERT_EQ(plan.transparentOrder.size(), 5u);
  std::vector<float> distances;
  for (const TransparentEntry& e : plan.transparentOrder)
    distances.push_back(e.distance);
  EXPECT_TRUE(plan.transparentOrder[0].particles) << "its farthest particle is the farthest thing";
  EXPECT_GT(distances[1], distances[2]);
  EXPECT_GT(distances[2], distances[3]);
  EXPECT_EQ(plan.transparentOrder[4].queue, RenderQueue::kOverlay);
  ASSERT_EQ(plan.particleRuns.size(), 1u);
  const auto& order = plan.particleRuns[0].order;
  ASSERT_EQ(order.size(), 3u);
  // The second member of each pair is the particle's index in the smoke vector.
  EXPECT_EQ(order[0].second, 1u);  // z 40, then 20, then 10
  EXPECT_EQ(order[1].second, 2u);
  EXPECT_EQ(order[2].second, 0u);
}

TEST(RenderPlan, ShadowCascadesCoverTheDistanceAndSkipWhatCastsNoShadow) {
  Scene s;
  s.Add(s.box, s.red, {0, 1, 0});
  s.Add(s.box, s.red, {3, 1, 0}).castShadows = false;
  s.Add(s.box, s.glass, {6, 1, 0});
  s.frame.sun.enabled = true;
  // The last: a distance that is not a number (a setting divided by zero) casts none.
  struct Case {
    int cascades;
    float distance;
    bool shadows;
    size_t expected;
  } cases[] = {{1, 50, true, 1},
               {2, 100, true, 2},
               {4, 250, true, 4},
               {2, 0, true, 0},
               {4, 100, false, 0},
               {9, 100, true, 4},
               {2, std::numeric_limits<float>::quiet_NaN(), true, 0}};
  // Each case plans into a fresh ViewPlan, so no cascades carry over. A request for nine cascades
  // is expected to yield four.
  for (const Case& c : cases) {
    s.frame.pipeline.shadowCascadeCount = c.cascades;
    s.frame.pipeline.shadowDistance = c.distance;
    s.frame.pipeline.shadows = c.shadows;
    ViewPlan plan;
    PlanView(s.frame, LookingAlongZ(), plan);
    ASSERT_EQ(plan.cascades.size(), c.expected) << c.cascades << " cascades, " << c.distance;
    if (c.expected == 0) continue;
    EXPECT_FLOAT_EQ(plan.cascades.back().splitFar, c.distance);
    for (size_t i = 1; i < plan.cascades.size(); ++i) {
      EXPECT_GT(plan.cascades[i].splitFar, plan.cascades[i - 1].splitFar);
      EXPECT_GT(plan.cascades[i].texelWorld, plan.cascades[i - 1].texelWorld)
          << "farther cascades cover more ground per texel";
    }
    bool castInItsSlice = false;
    float sliceStart = 0.0f;
    for (const ShadowCascade& cascade : plan.cascades) {
      SCOPED_TRACE(cascade.splitFar);
      // The caster is kept exactly where the cascade's light volume reaches it.
      Vector4 clip = cascade.worldToClip * Vector4(0, 1, 0, 1);
      // There is no division by w and no depth comparison; only the sideways extent of the light
      // volume decides.
      const bool inside = std::fabs(clip.x) <= 1.0f && std::fabs(clip.y) <= 1.0f;
      ASSERT_EQ(cascade.casters.size(), inside ? 1u : 0u) << "only the opaque box that casts";
      if (inside) {
        EXPECT_EQ(cascade.casters[0].instanceCount, 1u);
      }
      // The box is 20 m in front of the camera.
      if (sliceStart <= 20.0f && 20.0f <= cascade.splitFar) castInItsSlice |= inside;
      sliceStart = cascade.splitFar;
    }
    // Without this, cascades that all missed the box would pass, since each would rightly list no
    // casters.
    EXPECT_TRUE(castInItsSlice);
  }
}

}  // namespace
}  // namespace fw
