/*
 * Turns the rendered scene into the final image through a chain of fullscreen passes. Depth of
 * field and bloom run first when the profile enables them, then the composite pass applies bloom,
 * exposure, colour, tone mapping and vignette together, followed by optional antialiasing and a
 * scaling copy. Each stage hands its result on as a texture name, and whichever pass comes last
 * draws into the output frame-buffer. Init must succeed before Run, which needs the programs and
 * the empty vertex array.
 */
#include "platform/render/GlPostProcess.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/render/GlShaderSources.h"

namespace fw::gl {
namespace {

// Leaves the given unit active, so a glTexParameteri call right after it changes this texture. The
// edge passes in Run depend on that.
void BindTexture(int unit, unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

PostProcess::~PostProcess() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostProcess::Init(std::string& error) {
  using namespace shaders;
  const char* v = kFullscreenVertex;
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

// The vertex array has no attributes, so the vertex shader has to work out its three positions
// without any input buffers.
void PostProcess::Fullscreen() {
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++calls_;
}

// The depth, blend, cull and scissor state switched off here is not restored, so whoever draws
// next must set what it needs. A null profile turns the optional effects off, but the composite
// still runs.
int PostProcess::Run(const PostInputs& in) {
  calls_ = 0;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  const PostProcessProfile* p = in.profile;
  const TargetFormat hdrFormat = TargetFormat::Rgba16F;
  unsigned source = in.sceneColor;

  // Depth of field, when the depth is readable.
  const DepthOfField* dof = p ? p->TryGet<DepthOfField>() : nullptr;
  if (dof && dof->active && in.sceneDepth) {
    dofTarget_.Ensure(in.width, in.height, in.linearScene ? hdrFormat : TargetFormat::Rgba8, false,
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
    const float f = std::max(dof->focalLength, 1.0f) * 0.001f;
    // Keeps the focus distance just beyond the focal length, so that the division by focus - f
    // stays positive.
    const float focus = std::max(dof->focusDistance, f * 1.01f);
    const float aperture = f / std::max(dof->aperture, 0.5f);
    // With a 50 mm lens at f/2 focused at 10 m, this is 0.025 * 0.05 / 9.95, about 0.000126. For a
    // very distant point the formula then gives a circle of 0.126 mm, or 5.7 pixels in an image
    // 1080 high.
    const float coefficient = aperture * f / (focus - f);
    const float pixelsPerMetre = in.height / 0.024f;
    dof_.Set("uLens", focus, coefficient, std::max(2.0f, in.height / 90.0f), pixelsPerMetre);
    Fullscreen();
    source = dofTarget_.colorTexture();
  }

  // Bloom: bright pass, halvings, then back up with the scatter blend.
  const Bloom* bloom = p ? p->TryGet<Bloom>() : nullptr;
  const bool bloomOn = bloom && bloom->active && bloom->intensity > 0.0f;
  unsigned bloomTexture = 0;
  if (bloomOn) {
    const int divisor = bloom->downscale == BloomDownscale::Quarter ? 4 : 2;
    int w = std::max(in.width / divisor, 1), h = std::max(in.height / divisor, 1);
    int levels = 0;
    // The first level is made whatever its size; further ones need a shorter side of at least 4. A
    // 1920 x 1080 scene at half size starts at 960 x 540 and could go down to 7 x 4, the eighth
    // level, if kBloomLevels allows it.
    for (; levels < kBloomLevels && (levels == 0 || std::min(w, h) >= 4); ++levels) {
      bloom_[levels].Ensure(w, h, hdrFormat, false, false);
      w = std::max(w / 2, 1);
      h = std::max(h / 2, 1);
    }
    bloom_[0].Bind();
    bloomPrefilter_.Use();
    BindTexture(0, source);
    bloomPrefilter_.Set("uSource", 0);
    bloomPrefilter_.Set("uTexel", 1.0f / in.width, 1.0f / in.height);
    bloomPrefilter_.Set("uThreshold", std::max(bloom->threshold, 0.0f), 0.5f);
    bloomPrefilter_.Set("uDecode", in.linearScene ? 0 : 1);
    Fullscreen();
    bloomDown_.Use();
    bloomDown_.Set("uSource", 0);
    for (int i = 1; i < levels; ++i) {
      bloom_[i].Bind();
      BindTexture(0, bloom_[i - 1].colorTexture());
      // The texel size is that of the level being read, not the one being drawn.
      bloomDown_.Set("uTexel", 1.0f / bloom_[i - 1].width(), 1.0f / bloom_[i - 1].height());
      Fullscreen();
    }
    // With a single level, both loops are skipped and the prefiltered image itself becomes the
    // bloom.
    unsigned low = bloom_[levels - 1].colorTexture();
    bloomUp_.Use();
    bloomUp_.Set("uLow", 0);
    bloomUp_.Set("uHigh", 1);
    bloomUp_.Set("uScatter", std::clamp(bloom->scatter, 0.0f, 1.0f));
    for (int i = levels - 2; i >= 0; --i) {
      // The way up writes to separate targets, because bloom_[i] is being read in the same pass
      // and a texture must not be sampled while it is drawn into.
      bloomRise_[i].Ensure(bloom_[i].width(), bloom_[i].height(), hdrFormat, false, false);
      bloomRise_[i].Bind();
      BindTexture(0, low);
      BindTexture(1, bloom_[i].colorTexture());
      bloomUp_.Set("uTexel", 1.0f / bloom_[i + 1].width(), 1.0f / bloom_[i + 1].height());
      Fullscreen();
      low = bloomRise_[i].colorTexture();
    }
    bloomTexture = low;
  }

  const bool scaled = in.width != in.outputWidth || in.height != in.outputHeight;
  const bool aa = in.antialiasing != AntialiasingMode::None;
  auto bindOutput = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, in.outputFramebuffer);
    glViewport(0, 0, in.outputWidth, in.outputHeight);
  };

  // Composite into an image of the scene's size, or straight into the output.
  if (aa || scaled) {
    ldrA_.Ensure(in.width, in.height, TargetFormat::Rgba8, false, false);
    ldrA_.Bind();
  } else {
    bindOutput();
  }
  composite_.Use();
  BindTexture(0, source);
  // With bloom off this binds texture 0, and uBloomOn tells the shader so.
  BindTexture(1, bloomTexture);
  composite_.Set("uScene", 0);
  composite_.Set("uBloom", 1);
  composite_.Set("uDecodeScene", in.linearScene ? 0 : 1);
  composite_.Set("uBloomOn", bloomOn ? 1 : 0);
  if (bloomOn) {
    Color tint = bloom->tint.linear();
    composite_.Set("uBloomIntensity", bloom->intensity);
    composite_.Set("uBloomTint", tint.r, tint.g, tint.b);
  }
  const ColorAdjustments* color = p ? p->TryGet<ColorAdjustments>() : nullptr;
  const bool colorOn = color && color->active;
  // Exposure is in stops: +1 doubles the brightness, -1 halves it, and 1.0 leaves it alone.
  composite_.Set("uExposure", colorOn ? std::exp2(color->postExposure) : 1.0f);
  composite_.Set("uColorOn", colorOn ? 1 : 0);
  if (colorOn) {
    Color filter = color->colorFilter.linear();
    // Maps -100..100 to a factor of 0..2, so 25 becomes 1.25 and 0 changes nothing. Saturation
    // works the same way.
    composite_.Set("uContrast", std::clamp(1.0f + color->contrast / 100.0f, 0.0f, 2.0f));
    composite_.Set("uSaturation", std::clamp(1.0f + color->saturation / 100.0f, 0.0f, 2.0f));
    composite_.Set("uColorFilter", filter.r, filter.g, filter.b);
  }
  const Tonemapping* tone = p ? p->TryGet<Tonemapping>() : nullptr;
  int toneMode = 0;
  if (tone && tone->active)
    toneMode = tone->mode == TonemappingMode::Filmic    ? 2
               : tone->mode == TonemappingMode::Neutral ? 1
                                                        : 0;
  composite_.Set("uTonemap", toneMode);
  const Vignette* vignette = p ? p->TryGet<Vignette>() : nullptr;
  const bool vignetteOn = vignette && vignette->active && vignette->intensity > 0.0f;
  composite_.Set("uVignetteOn", vignetteOn ? 1 : 0);
  if (vignetteOn) {
    Color c = vignette->color.linear();
    composite_.Set("uVignette", c.r, c.g, c.b, std::clamp(vignette->intensity, 0.0f, 1.0f));
    // A rounded vignette passes the image's aspect, 1.78 for 1920 x 1080; otherwise 1 is passed.
    const float aspect = vignette->rounded ? static_cast<float>(in.width) / in.height : 1.0f;
    composite_.Set("uVignetteShape", vignette->center.x, vignette->center.y,
                   std::clamp(vignette->smoothness, 0.01f, 1.0f), aspect);
  }
  composite_.Set("uLumaInAlpha", aa ? 1 : 0);
  Fullscreen();
  if (!aa && !scaled) return calls_;

  unsigned image = ldrA_.colorTexture();
  if (aa) {
    if (scaled) {
      // The second image is needed only when the antialiased result still has to be scaled;
      // without scaling, antialiasing draws straight into the output.
      ldrB_.Ensure(in.width, in.height, TargetFormat::Rgba8, false, false);
    }
    const float tx = 1.0f / in.width, ty = 1.0f / in.height;
    if (in.antialiasing == AntialiasingMode::Fxaa) {
      scaled ? ldrB_.Bind() : bindOutput();
      fxaa_.Use();
      BindTexture(0, image);
      fxaa_.Set("uSource", 0);
      fxaa_.Set("uTexel", tx, ty);
      Fullscreen();
    } else {
      edgeTarget_.Ensure(in.width, in.height, TargetFormat::Rgba8, false, false);
      edgeTarget_.Bind();
      edges_.Use();
      BindTexture(0, image);
      // Edge flags must not blend between texels.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      edges_.Set("uSource", 0);
      edges_.Set("uTexel", tx, ty);
      Fullscreen();
      scaled ? ldrB_.Bind() : bindOutput();
      edgeBlend_.Use();
      BindTexture(0, image);
      BindTexture(1, edgeTarget_.colorTexture());
      // Unit 1 is active here, so this changes the edge texture. The scene image on unit 0 is
      // still set to nearest from the pass before.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      edgeBlend_.Set("uSource", 0);
      edgeBlend_.Set("uEdges", 1);
      edgeBlend_.Set("uTexel", tx, ty);
      Fullscreen();
      // Filters are stored in the texture and Ensure keeps an unchanged target, so without this
      // reset later passes and frames would sample the image unfiltered.
      BindTexture(0, image);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    if (!scaled) return calls_;
    image = ldrB_.colorTexture();
  }
  // Scale the finished image up (or down) to the output.
  bindOutput();
  copy_.Use();
  BindTexture(0, image);
  copy_.Set("uSource", 0);
  Fullscreen();
  return calls_;
}

}  // namespace fw::gl
