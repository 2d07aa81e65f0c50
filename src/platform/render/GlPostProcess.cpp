/*
 * Turns the rendered scene image into the output image through a chain of full-screen passes. Run
 * drives them: depth of field, bloom and the composite work at the scene's size, then
 * anti-aliasing and scaling follow where asked for, with texture names handed from one pass to the
 * next. Some passes bind their own target and others draw into whatever is bound, so the order of
 * binds in Run matters. Init has to succeed first, because it builds the programs and the vertex
 * array the passes draw with.
 */
#include "platform/render/GlPostProcess.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/render/GlShaderSources.h"

namespace fw::gl {
namespace {

// Leaves `unit` active, so a glTexParameteri that follows changes the texture bound here; the edge
// passes depend on that.
void BindTexture(int unit, unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// The composite's uniforms, one effect at a time; an effect that is off sets its switch only.
void SetBloomUniforms(Program& composite, const Bloom* bloom) {
  // Null is the only "off" tested here: Run has already turned an inactive or zero-intensity bloom
  // into null.
  composite.Set("uBloomOn", bloom ? 1 : 0);
  if (bloom) {
    Color tint = bloom->tint.linear();
    composite.Set("uBloomIntensity", bloom->intensity);
    composite.Set("uBloomTint", tint.r, tint.g, tint.b);
  }
}

void SetColorUniforms(Program& composite, const ColorAdjustments* color) {
  const bool colorOn = color && color->active;
  // Exposure counts in stops: +1 doubles the light, -1 halves it. It has no switch of its own, so
  // the neutral 1 must be set when the adjustments are off, or the program would keep the last
  // value.
  composite.Set("uExposure", colorOn ? std::exp2(color->postExposure) : 1.0f);
  composite.Set("uColorOn", colorOn ? 1 : 0);
  if (colorOn) {
    Color filter = color->colorFilter.linear();
    // Percentages become factors around 1: 25 gives 1.25, -100 gives 0, and anything past ±100 is
    // clamped to 0..2.
    composite.Set("uContrast", std::clamp(1.0f + color->contrast / 100.0f, 0.0f, 2.0f));
    composite.Set("uSaturation", std::clamp(1.0f + color->saturation / 100.0f, 0.0f, 2.0f));
    composite.Set("uColorFilter", filter.r, filter.g, filter.b);
  }
}

void SetTonemapUniform(Program& composite, const Tonemapping* tone) {
  int toneMode = 0;
  // A missing or inactive override, like any mode besides Filmic and Neutral, ends as 0.
  if (tone && tone->active)
    toneMode = tone->mode == TonemappingMode::Filmic    ? 2
               : tone->mode == TonemappingMode::Neutral ? 1
                                                        : 0;
  composite.Set("uTonemap", toneMode);
}

void SetVignetteUniforms(Program& composite, const PostInputs& in, const Vignette* vignette) {
  const bool vignetteOn = vignette && vignette->active && vignette->intensity > 0.0f;
  composite.Set("uVignetteOn", vignetteOn ? 1 : 0);
  if (vignetteOn) {
    Color c = vignette->color.linear();
    composite.Set("uVignette", c.r, c.g, c.b, std::clamp(vignette->intensity, 0.0f, 1.0f));
    // A rounded vignette gets the image's proportions, 1920 × 1080 giving about 1.78; otherwise 1
    // leaves the shape to stretch with the image.
    const float aspect = vignette->rounded ? static_cast<float>(in.width) / in.height : 1.0f;
    composite.Set("uVignetteShape", vignette->center.x, vignette->center.y,
                  std::clamp(vignette->smoothness, 0.01f, 1.0f), aspect);
  }
}

}  // namespace

PostProcess::~PostProcess() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostProcess::Init(std::string& error) {
  using namespace shaders;
  const char* v = kFullscreenVertex;
  // The chain stops at the first program that fails, so `error` describes that one and the vertex
  // array is not made.
  if (!bloomPrefilter_.Build("bloom prefilter", v, kBloomPrefilterFragment, {}, error) ||
      !bloomDown_.Build("bloom down", v, kBloomDownFragment, {}, error) ||
      !bloomUp_.Build("bloom up", v, kBloomUpFragment, {}, error) ||
      !dof_.Build("depth of field", v, WithCommon(kDofFragment), {}, error) ||
      !composite_.Build("composite", v, kCompositeFragment, {}, error) ||
      !fxaa_.Build("fxaa", v, kFxaaFragment, {}, error) ||
      !edges_.Build("edges", v, kEdgeDetectFragment, {}, error) ||
      !edgeBlend_.Build("edge blend", v, kEdgeBlendFragment, {}, error) ||
      !copy_.Build("copy", v, kCopyFragment, {}, error)) {
    return false;
  }
  // A core context draws nothing without a vertex array, even one with no attributes.
  glGenVertexArrays(1, &vao_);
  return true;
}

// Draws one triangle with no vertex data, so the vertex shader must work out the corners itself.
// The caller has already set the program, its textures and the target; the count kept here is what
// Run returns.
void PostProcess::Fullscreen() {
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++calls_;
}

// Returns the number of draw calls: 1 for a bare composite, 3 with FXAA and scaling. The state
// switched off here is not restored, so whoever draws next must set its own, including the depth
// mask, without which a depth clear does nothing.
int PostProcess::Run(const PostInputs& in) {
  calls_ = 0;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  const PostProcessProfile* p = in.profile;
  unsigned source = in.sceneColor;

  // Depth of field, when the depth is readable.
  const DepthOfField* dof = p ? p->TryGet<DepthOfField>() : nullptr;
  // Replacing `source` makes bloom and the composite both read the blurred scene.
  if (dof && dof->active && in.sceneDepth) source = DepthOfFieldPass(in, *dof, source);

  const Bloom* bloom = p ? p->TryGet<Bloom>() : nullptr;
  if (bloom && !(bloom->active && bloom->intensity > 0.0f)) bloom = nullptr;
  const unsigned bloomTexture = bloom ? BloomPass(in, *bloom, source) : 0;

  // Composite into an image of the scene's size, or straight into the output.
  const bool scaled = in.width != in.outputWidth || in.height != in.outputHeight;
  const bool aa = in.antialiasing != AntialiasingMode::None;
  // A later pass has to sample the composite, which it could not do from the output, hence the
  // intermediate image.
  if (aa || scaled) {
    ldrA_.Ensure(in.width, in.height, TargetFormat::Rgba8, false, false);
    ldrA_.Bind();
  } else {
    BindOutput(in);
  }
  CompositePass(in, source, bloom, bloomTexture, aa);
  if (!aa && !scaled) return calls_;

  unsigned image = ldrA_.colorTexture();
  if (aa) {
    if (scaled) {
      // Needed only when scaling follows: the anti-aliasing pass reads ldrA_, so it cannot write
      // there too.
      ldrB_.Ensure(in.width, in.height, TargetFormat::Rgba8, false, false);
    }
    if (in.antialiasing == AntialiasingMode::Fxaa) {
      scaled ? ldrB_.Bind() : BindOutput(in);
      FxaaPass(in, image);
    } else {
      EdgeDetectPass(in, image);
      // Bound after edge detection, which binds a target of its own and would undo an earlier
      // bind.
      scaled ? ldrB_.Bind() : BindOutput(in);
      EdgeBlendPass(in, image);
    }
    if (!scaled) return calls_;
    image = ldrB_.colorTexture();
  }
  BindOutput(in);
  ScalePass(image);
  return calls_;
}

void PostProcess::BindOutput(const PostInputs& in) {
  // Binding a frame-buffer leaves the viewport as it was, so the output's size must be set along
  // with it.
  glBindFramebuffer(GL_FRAMEBUFFER, in.outputFramebuffer);
  glViewport(0, 0, in.outputWidth, in.outputHeight);
}

unsigned PostProcess::DepthOfFieldPass(const PostInputs& in, const DepthOfField& dof,
                                       unsigned source) {
  // The blurred copy must keep the scene's encoding, because bloom and the composite decide
  // whether to decode from linearScene, whichever image they are given.
  dofTarget_.Ensure(in.width, in.height, in.linearScene ? kHdrFormat : TargetFormat::Rgba8, false,
                    false);
  dofTarget_.Bind();
  dof_.Use();
  BindTexture(0, source);
  BindTexture(1, in.sceneDepth);
  dof_.Set("uSource", 0);
  dof_.Set("uDepth", 1);
  dof_.Set("uDepthParams", in.nearClip, in.farClip, 1.0f / in.width, 1.0f / in.height);
  dof_.Set("uOrtho", in.orthographic ? 1 : 0);
  // Thin lens: the blur circle on the sensor is A·f·|d − F| / (d·(F − f)), with the aperture
  // diameter A = f / N. The sensor is 24 mm tall, which maps to the image height.
  const float f = std::max(dof.focalLength, 1.0f) * 0.001f;
  // Keeping the focus at least 1% beyond the focal length keeps `focus - f` above zero in the
  // division below.
  const float focus = std::max(dof.focusDistance, f * 1.01f);
  const float aperture = f / std::max(dof.aperture, 0.5f);
  // The part of the formula that does not depend on d. A 50 mm lens at f/2 focused at 10 m gives
  // 0.025 · 0.05 / 9.95 ≈ 0.000126 m; at 1080 rows, 45000 pixels per metre, a very distant point
  // blurs to about 5.7 pixels.
  const float coefficient = aperture * f / (focus - f);
  const float pixelsPerMetre = in.height / 0.024f;
  dof_.Set("uLens", focus, coefficient, std::max(2.0f, in.height / 90.0f), pixelsPerMetre);
  Fullscreen();
  return dofTarget_.colorTexture();
}

// Bloom: bright pass, halvings, then back up with the scatter blend.
unsigned PostProcess::BloomPass(const PostInputs& in, const Bloom& bloom, unsigned source) {
  const int levels = EnsureBloomLevels(in, bloom);
  BloomPrefilterPass(in, bloom, source);
  BloomDownPasses(levels);
  return BloomUpPasses(bloom, levels);
}

// Returns how many levels are in use. The first is made however small the image is, so
// BloomUpPasses has a level to start from; further ones need a shorter side of at least 4. For
// 1920 × 1080 at Quarter the sizes run 480 × 270, 240 × 135 and on to 7 × 4, seven levels if
// kBloomLevels allows.
int PostProcess::EnsureBloomLevels(const PostInputs& in, const Bloom& bloom) {
  const int divisor = bloom.downscale == BloomDownscale::Quarter ? 4 : 2;
  int w = std::max(in.width / divisor, 1), h = std::max(in.height / divisor, 1);
  int levels = 0;
  for (; levels < kBloomLevels && (levels == 0 || std::min(w, h) >= 4); ++levels) {
    bloom_[levels].Ensure(w, h, kHdrFormat, false, false);
    w = std::max(w / 2, 1);
    h = std::max(h / 2, 1);
  }
  return levels;
}

void PostProcess::BloomPrefilterPass(const PostInputs& in, const Bloom& bloom, unsigned source) {
  bloom_[0].Bind();
  bloomPrefilter_.Use();
  BindTexture(0, source);
  bloomPrefilter_.Set("uSource", 0);
  bloomPrefilter_.Set("uTexel", 1.0f / in.width, 1.0f / in.height);
  bloomPrefilter_.Set("uThreshold", std::max(bloom.threshold, 0.0f), 0.5f);
  bloomPrefilter_.Set("uDecode", in.linearScene ? 0 : 1);
  Fullscreen();
}

void PostProcess::BloomDownPasses(int levels) {
  bloomDown_.Use();
  bloomDown_.Set("uSource", 0);
  // Level 0 already holds the prefiltered image; with a single level nothing is drawn here.
  for (int i = 1; i < levels; ++i) {
    bloom_[i].Bind();
    BindTexture(0, bloom_[i - 1].colorTexture());
    bloomDown_.Set("uTexel", 1.0f / bloom_[i - 1].width(), 1.0f / bloom_[i - 1].height());
    Fullscreen();
  }
}

// Climbs from the smallest level. With three, bloom_[2] and bloom_[1] make bloomRise_[1], which
// with bloom_[0] makes bloomRise_[0], the result. Separate targets are needed because bloom_[i] is
// sampled while its blend is drawn. With one level the prefiltered image is returned as it is.
unsigned PostProcess::BloomUpPasses(const Bloom& bloom, int levels) {
  unsigned low = bloom_[levels - 1].colorTexture();
  bloomUp_.Use();
  bloomUp_.Set("uLow", 0);
  bloomUp_.Set("uHigh", 1);
  bloomUp_.Set("uScatter", std::clamp(bloom.scatter, 0.0f, 1.0f));
  for (int i = levels - 2; i >= 0; --i) {
    bloomRise_[i].Ensure(bloom_[i].width(), bloom_[i].height(), kHdrFormat, false, false);
    bloomRise_[i].Bind();
    BindTexture(0, low);
    BindTexture(1, bloom_[i].colorTexture());
    // The texel size is that of `low`, which has the size of level i + 1 whether it comes from
    // bloom_ or bloomRise_.
    bloomUp_.Set("uTexel", 1.0f / bloom_[i + 1].width(), 1.0f / bloom_[i + 1].height());
    Fullscreen();
    low = bloomRise_[i].colorTexture();
  }
  return low;
}

// Into the bound target: the scene with its bloom, exposure, colour adjustments, tone mapping
// and vignette, display-encoded; with anti-aliasing after it, the luma goes into alpha for it.
void PostProcess::CompositePass(const PostInputs& in, unsigned source, const Bloom* bloom,
                                unsigned bloomTexture, bool lumaInAlpha) {
  const PostProcessProfile* p = in.profile;
  composite_.Use();
  BindTexture(0, source);
  // The name is 0 when bloom is off; uBloomOn is then 0 as well.
  BindTexture(1, bloomTexture);
  composite_.Set("uScene", 0);
  composite_.Set("uBloom", 1);
  composite_.Set("uDecodeScene", in.linearScene ? 0 : 1);
  SetBloomUniforms(composite_, bloom);
  SetColorUniforms(composite_, p ? p->TryGet<ColorAdjustments>() : nullptr);
  SetTonemapUniform(composite_, p ? p->TryGet<Tonemapping>() : nullptr);
  SetVignetteUniforms(composite_, in, p ? p->TryGet<Vignette>() : nullptr);
  composite_.Set("uLumaInAlpha", lumaInAlpha ? 1 : 0);
  Fullscreen();
}

// Into the bound target.
void PostProcess::FxaaPass(const PostInputs& in, unsigned image) {
  fxaa_.Use();
  BindTexture(0, image);
  fxaa_.Set("uSource", 0);
  fxaa_.Set("uTexel", 1.0f / in.width, 1.0f / in.height);
  Fullscreen();
}

void PostProcess::EdgeDetectPass(const PostInputs& in, unsigned image) {
  edgeTarget_.Ensure(in.width, in.height, TargetFormat::Rgba8, false, false);
  edgeTarget_.Bind();
  edges_.Use();
  BindTexture(0, image);
  // Edge flags must not blend between texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  // Filters belong to the texture, not to the pass, so the image stays on nearest sampling until
  // EdgeBlendPass sets it back; the two must run as a pair.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  edges_.Set("uSource", 0);
  edges_.Set("uTexel", 1.0f / in.width, 1.0f / in.height);
  Fullscreen();
}

// Into the bound target; leaves the image sampled smoothly again.
void PostProcess::EdgeBlendPass(const PostInputs& in, unsigned image) {
  edgeBlend_.Use();
  BindTexture(0, image);
  BindTexture(1, edgeTarget_.colorTexture());
  // Unit 1 is active now, so this changes the edge texture, not the image.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  edgeBlend_.Set("uSource", 0);
  edgeBlend_.Set("uEdges", 1);
  edgeBlend_.Set("uTexel", 1.0f / in.width, 1.0f / in.height);
  Fullscreen();
  // Makes unit 0 active again so the linear filter lands on the image. Its target is reused
  // between frames, and a later FXAA or scaling pass would otherwise sample it unsmoothed.
  BindTexture(0, image);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Scales the finished image up (or down) into the bound output.
void PostProcess::ScalePass(unsigned image) {
  // The stretch comes from the viewport BindOutput set; the triangle covers it whatever the
  // image's size.
  copy_.Use();
  BindTexture(0, image);
  copy_.Set("uSource", 0);
  Fullscreen();
}

}  // namespace fw::gl
