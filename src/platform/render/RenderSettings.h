#pragma once
// The settings that shape a whole frame, each with one current instance the game changes at
// run time: the pipeline (what quality levels and the adaptive resolution change) and the
// environment of the scene (sky, ambient light, fog).

#include <cstdint>

#include "platform/math/Color.h"

namespace fw {

enum class AntialiasingMode : uint8_t {
  None,
  Fxaa,  ///< fast approximate: one pass over the finished image
  Smaa,  ///< morphological: finds stair-stepped edges and blends across them
};

enum class ShadowResolution : uint16_t { k512 = 512, k1024 = 1024, k2048 = 2048, k4096 = 4096 };

/// What quality levels and the adaptive resolution change. Values are checked when a frame
/// is drawn (out-of-range values are clamped there), so game code may write them freely.
struct RenderPipelineSettings {
  /// The scene is drawn at this fraction of the window and scaled up (0.1 .. 2).
  float renderScale = 1.0f;
  /// Keep the scene depth readable after the opaque pass (depth of field, soft particles).
  bool depthTexture = false;
  /// Keep a copy of the opaque scene for transparent surfaces that see through to it.
  bool opaqueTexture = false;
  /// Multisampling of the scene (1, 2, 4 or 8 samples).
  int msaaSampleCount = 1;
  /// Light values above 1 are kept until tone mapping (bright sun glints, bloom).
  bool hdr = true;
  /// The sun casts shadows.
  bool shadows = true;
  /// Shadows are drawn up to this distance from the camera (0: none).
  float shadowDistance = 100.0f;
  /// 1 to 4 cascades of shadow map over that distance.
  int shadowCascadeCount = 2;
  ShadowResolution shadowResolution = ShadowResolution::k2048;
  /// Filtered shadow edges; off gives hard edges.
  bool softShadows = true;

  /// The settings every frame uses.
  static RenderPipelineSettings& Current();
};

enum class FogMode : uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// The scene's sky, ambient light and fog. Colours as authored (display space).
struct RenderEnvironment {
  Color skyTop = Color(0.22f, 0.50f, 0.93f, 1);
  Color skyHorizon = Color(0.70f, 0.85f, 0.98f, 1);
  Color skyBottom = Color(0.62f, 0.74f, 0.86f, 1);
  /// Sun disc size in degrees and the strength of the glow around it.
  float sunSize = 2.5f;
  float sunGlow = 1.0f;
  // Ambient light from the sky above, the horizon and the ground below.
  Color ambientSky = Color(0.62f, 0.74f, 0.92f, 1);
  Color ambientEquator = Color(0.60f, 0.64f, 0.68f, 1);
  Color ambientGround = Color(0.42f, 0.40f, 0.36f, 1);
  float ambientIntensity = 1.0f;
  bool fog = true;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor =
      Color(0.70f, 0.85f, 0.98f, 1);  ///< the horizon's, so far things fade into the sky
  float fogDensity = 0.006f;
  float fogStart = 60.0f;
  float fogEnd = 400.0f;

  static RenderEnvironment& Current();
};

}  // namespace fw
