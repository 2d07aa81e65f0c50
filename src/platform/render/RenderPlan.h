#pragma once
// The CPU half of drawing a camera: culling draw items against the view, grouping what is
// left into instanced runs (same mesh, sub-mesh and material), ordering transparent things
// back to front, fitting the sun's shadow cascades and picking their casters. Devices only
// execute a plan, and tests check batching and culling without a GPU.

#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/render/RenderFrame.h"

namespace fw {

/// The six planes of a view volume, normals pointing inwards.
struct Frustum {
  Plane planes[6];
  /// From a world-to-clip matrix (GL clip space: x, y, z in −w..w).
  static Frustum FromMatrix(const Matrix4x4& worldToClip);
  /// False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;
};

/// Consecutive instances of one mesh part drawn with one material: one draw call.
struct InstanceRun {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;  ///< null in shadow runs (depth only)
  uint32_t firstInstance = 0;          ///< into ViewPlan::instances
  uint32_t instanceCount = 0;
  bool receiveShadows = true;
  bool mirrored = false;  ///< negative scale: the winding is turned
};

/// Particles of one material, back to front: one draw call.
struct ParticleRun {
  const Material* material = nullptr;
  /// (batch index into RenderFrame::particles, particle index) in drawing order.
  std::vector<std::pair<uint32_t, uint32_t>> order;
};

/// Something transparent, in drawing order: a mesh run or a particle run.
struct TransparentEntry {
  bool particles = false;
  uint32_t index = 0;  ///< into ViewPlan::transparent or ViewPlan::particleRuns
  int queue = 0;
  float distance = 0.0f;
};

struct ShadowCascade {
  Matrix4x4 worldToClip;    ///< the light's view and projection
  float splitFar = 0.0f;    ///< view depth where this cascade ends
  float texelWorld = 0.0f;  ///< size of one shadow-map texel in metres
  std::vector<InstanceRun> casters;
};

struct ViewPlan {
  std::vector<Matrix4x4> instances;  ///< model matrices the runs point into
  std::vector<InstanceRun> opaque;   ///< by render queue, then material, then mesh
  std::vector<InstanceRun> transparent;
  std::vector<ParticleRun> particleRuns;
  std::vector<TransparentEntry> transparentOrder;  ///< far to near within each queue
  std::vector<ShadowCascade> cascades;             ///< empty when no shadows
  int shadowResolution = 0;                        ///< per cascade tile
  float shadowDistance = 0.0f;
  int visibleItems = 0;
  int culledItems = 0;
  int shadowCasters = 0;
  int particleCount = 0;

  void Clear();
};

/// Cascade ends as fractions of the shadow distance, for 1 to 4 cascades.
std::vector<float> CascadeSplits(int cascadeCount);

/// Plans one camera of the frame. aspect is the camera's width / height in pixels.
void PlanView(const RenderFrame& frame, const CameraView& camera, ViewPlan& plan);

}  // namespace fw
