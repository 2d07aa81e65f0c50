#pragma once
// Everything one frame draws, gathered from the scene's components into plain data: the
// renderers' draw items, the cameras in drawing order, the lights, the particles, debug
// lines, and the settings in force. Devices (GL or null) draw a RenderFrame; nothing here
// points back into the scene, so a frame can also be built by hand (tests, tools).

#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/RenderSettings.h"

namespace fw {

class Mesh;
class Material;
class Texture;

/// One sub-mesh of one renderer with its material.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Matrix4x4 localToWorld = Matrix4x4::identity();
  Bounds worldBounds;
  bool castShadows = true;
  bool receiveShadows = true;
  int layer = 0;
};

enum class CameraClear : uint8_t {
  Skybox,      ///< the sky gradient
  SolidColor,  ///< the background colour
  Depth,       ///< keep the colour drawn so far, clear depth (a camera stacked on another)
  Nothing,
};

/// A camera as the device needs it.
struct CameraView {
  Matrix4x4 worldToCamera = Matrix4x4::identity();  ///< our left-handed view space
  Matrix4x4 projection = Matrix4x4::identity();     ///< view space to GL clip space
  Vector3 position;
  Vector3 forward = Vector3::forward();
  bool orthographic = false;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  /// Part of the output drawn into, in 0..1 with y up.
  Rect viewport = Rect(0, 0, 1, 1);
  CameraClear clear = CameraClear::Skybox;
  Color background = Color(0.19f, 0.30f, 0.47f, 1);
  uint32_t cullingMask = 0xFFFFFFFFu;
  AntialiasingMode antialiasing = AntialiasingMode::None;
  bool postProcessing = true;

  Matrix4x4 viewProjection() const { return projection * worldToCamera; }
};

struct SunLight {
  bool enabled = false;
  /// The way the light travels (from the sun towards the ground), unit length.
  Vector3 direction = Vector3(0.3f, -0.8f, 0.5f).normalized();
  Color color = Color(1.0f, 0.96f, 0.88f, 1);
  float intensity = 1.2f;
  bool shadows = true;
  float shadowStrength = 0.85f;   ///< 0: no darkening .. 1: only ambient in shadow
  float shadowBias = 1.0f;        ///< depth offset, in shadow-map texels
  float shadowNormalBias = 1.0f;  ///< offset along the surface normal, in shadow-map texels
};

struct PointLight {
  Vector3 position;
  float range = 10.0f;
  Color color = Color::white();
  float intensity = 1.0f;
};

/// One particle ready to draw: world position, size, rotation and colour.
struct ParticleVertex {
  Vector3 position;
  float size = 1.0f;
  float rotation = 0.0f;  ///< degrees, about the view axis
  Color color = Color::white();
  Vector3 velocity;  ///< for stretched particles
};

enum class ParticleRenderMode : uint8_t { Billboard, Stretched, HorizontalBillboard };

/// The particles of one system.
struct ParticleBatch {
  const Material* material = nullptr;
  const std::vector<ParticleVertex>* particles = nullptr;
  ParticleRenderMode mode = ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;  ///< stretched: length per size
  float speedScale = 0.0f;   ///< stretched: extra length per unit of speed
  Bounds bounds;             ///< for sorting against other transparent things
  int layer = 0;
};

struct DebugLine {
  Vector3 from, to;
  Color color = Color::white();
};

struct RenderFrame {
  std::vector<DrawItem> items;
  std::vector<CameraView> cameras;  ///< in drawing order (lowest depth first)
  SunLight sun;
  std::vector<PointLight> pointLights;
  std::vector<ParticleBatch> particles;
  std::vector<DebugLine> lines;
  RenderEnvironment environment;
  RenderPipelineSettings pipeline;
  /// The post-processing in force (null: none).
  const PostProcessProfile* post = nullptr;
};

/// What the last frame cost.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int batches = 0;       ///< instanced groups drawn (camera passes)
  int visibleItems = 0;  ///< draw items that passed culling
  int culledItems = 0;
  int shadowCasters = 0;  ///< draw items drawn into shadow maps (all cascades)
  int particles = 0;
  int cameras = 0;
  double cpuMilliseconds = 0.0;   ///< the whole Render call, driver work included
  double planMilliseconds = 0.0;  ///< culling, batching and shadow fitting alone
  int renderWidth = 0;            ///< the scene's size after the render scale
  int renderHeight = 0;
};

}  // namespace fw
