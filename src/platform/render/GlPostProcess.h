#pragma once
// The image passes after the scene: depth of field, bloom, the composite (exposure, tone
// mapping, colour adjustments, vignette, display encoding), anti-aliasing and the scale-up
// to the output. Internal to the render module.

#include <string>

#include "platform/render/GlObjects.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/RenderSettings.h"

namespace fw::gl {

struct PostInputs {
  unsigned sceneColor = 0;
  unsigned sceneDepth = 0;  ///< 0 when the depth is not readable
  int width = 0, height = 0;
  bool linearScene = true;  ///< false: the scene target holds display-encoded colour
  const PostProcessProfile* profile = nullptr;
  AntialiasingMode antialiasing = AntialiasingMode::None;
  float nearClip = 0.3f, farClip = 1000.0f;
  bool orthographic = false;
  float projectionScaleY = 1.0f;  ///< the projection's (1, 1): pixels per metre on the sensor
  unsigned outputFramebuffer = 0;
  int outputWidth = 0, outputHeight = 0;
};

class PostProcess {
 public:
  PostProcess() = default;
  ~PostProcess();
  PostProcess(const PostProcess&) = delete;
  PostProcess& operator=(const PostProcess&) = delete;

  bool Init(std::string& error);
  /// Runs the passes; returns the draw calls made.
  int Run(const PostInputs& in);

 private:
  void Fullscreen();
  void BindOutput(const PostInputs& in);
  // The passes, in the order Run takes them. Each draws into the target it binds or, where
  // it says so, into the one bound before it; each returns the image it made, if others read it.
  unsigned DepthOfFieldPass(const PostInputs& in, const DepthOfField& dof, unsigned source);
  unsigned BloomPass(const PostInputs& in, const Bloom& bloom, unsigned source);
  int EnsureBloomLevels(const PostInputs& in, const Bloom& bloom);
  void BloomPrefilterPass(const PostInputs& in, const Bloom& bloom, unsigned source);
  void BloomDownPasses(int levels);
  unsigned BloomUpPasses(const Bloom& bloom, int levels);
  void CompositePass(const PostInputs& in, unsigned source, const Bloom* bloom,
                     unsigned bloomTexture, bool lumaInAlpha);
  void FxaaPass(const PostInputs& in, unsigned image);
  void EdgeDetectPass(const PostInputs& in, unsigned image);
  void EdgeBlendPass(const PostInputs& in, unsigned image);
  void ScalePass(unsigned image);

  static constexpr TargetFormat kHdrFormat = TargetFormat::Rgba16F;
  Program bloomPrefilter_, bloomDown_, bloomUp_, dof_, composite_, fxaa_, edges_, edgeBlend_, copy_;
  static constexpr int kBloomLevels = 6;
  Target bloom_[kBloomLevels];
  Target bloomRise_[kBloomLevels];
  Target dofTarget_;
  Target ldrA_, ldrB_, edgeTarget_;
  unsigned vao_ = 0;
  int calls_ = 0;
};

}  // namespace fw::gl
