// The GL device: shadows, the scene passes of every camera, then the image passes, into the
// window's back buffer or an off-screen image. Each camera is planned on the CPU
// (RenderPlan.h); this file only turns plans into GL calls.

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/GlBatch2D.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlObjects.h"
#include "platform/render/GlPostProcess.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderPlan.h"

namespace fw {
namespace {

using gl::Target;
using gl::TargetFormat;

// One corner of a particle quad as it lies in particleVbo_. Init describes this layout to GL
// through offsetof and sizeof as attributes 0, 1 and 2, so a change to the fields needs the
// matching glVertexAttribPointer call changed too. A particle takes four of these.
struct ParticleGpuVertex {
  float position[3];
  float uv[2];
  uint8_t color[4];
};

// Turns a 0..1 channel into a byte, rounding to nearest: 0.5 gives 127.5 and so 128. Values
// outside the range are clamped first, so 1.2 gives 255 rather than wrapping round.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Brings a colour given by the scene into the linear space the shading works in. Callers that also
// need the alpha take it from the original colour, not from this result.
Color Linear(const Color& c) {
  return c.linear();
}

// The view used when no camera is enabled: a plain look at the horizon, so the window shows
// the sky rather than garbage.
CameraView DefaultCamera(float aspect) {
  CameraView v;
  v.position = Vector3(0, 1, -10);
  v.forward = Vector3::forward();
  // LookAt yields the camera's placement in the world; the view wants the opposite direction,
  // world to camera, hence the inverse.
  v.worldToCamera = Matrix4x4::LookAt(v.position, v.position + v.forward).inverse();
  v.projection = Matrix4x4::Perspective(60.0f, aspect, v.nearClip, v.farClip);
  return v;
}

// Render draws each camera into one shared scene target, then hands that image to post_ once. For
// each camera, RenderCamera fills plan_, uploads its instances, draws the shadow map, then the
// opaque runs, the sky, the transparent entries and the debug lines. The helpers pass much through
// GL state and through plan_, so their order matters: DrawShadows fixes the tile layout that
// SetFrameUniforms reads, and DrawMeshRun expects mesh_ to be the program in use.
class GlRenderDevice final : public RenderDevice, public Draw2DOutput {
 public:
  // The GL context must still be current here. Names that are still 0 are ignored by the glDelete
  // calls, so a device whose Init stopped early can be destroyed as well.
  ~GlRenderDevice() override;
  bool Init(std::string& error);

  bool isNull() const override { return false; }
  void Render(const RenderFrame& frame, int width, int height) override;
  // Takes effect with the next Render, which is where output_ gets its size. After switching to
  // off-screen, call Render before ReadOutput or DrawBatch.
  void SetOffscreen(bool offscreen) override { offscreen_ = offscreen; }
  bool ReadOutput(Image& image) override;
  Draw2DOutput* draw2DOutput() override { return this; }
  void Finish() override { glFinish(); }
  std::string deviceName() const override { return name_; }
  void DrawBatch(const Draw2DBatch& batch, const Draw2D& owner) override;

 private:
  // Framebuffer 0 is the window's own. The image passes, the 2D batches and ReadOutput all ask
  // here, so they agree on where the finished image lies.
  unsigned outputFramebuffer() const { return offscreen_ ? output_.framebuffer() : 0; }
  void RenderCamera(const RenderFrame& frame, const CameraView& camera, Target& target);
  void DrawShadows(const RenderFrame& frame);
  void SetFrameUniforms(const RenderFrame& frame, const CameraView& camera);
  void DrawRuns(const std::vector<InstanceRun>& runs, const std::vector<uint32_t>* only);
  void DrawMeshRun(const InstanceRun& run);
  void DrawParticles(const RenderFrame& frame, const CameraView& camera, const ParticleRun& run);
  void DrawSky(const RenderFrame& frame, const CameraView& camera);
  void DrawLines(const RenderFrame& frame, const CameraView& camera);
  void EnsureQuadIndices(size_t quads);
  void SetFogAndEncoding(gl::Program& program, const RenderEnvironment& env);
  void SetBlend(BlendMode mode, bool premultiplied);

  gl::Program mesh_, shadow_, sky_, particle_, line_;
  // sceneMs_ takes the drawing when multisampling is on and is resolved into scene_, which the
  // image passes read in either case. The two copies are snapshots of a camera's target, taken
  // between its opaque and transparent draws.
  Target sceneMs_, scene_, depthCopy_, opaqueCopy_, shadowMap_, output_;
  gl::TextureCache textures_;
  gl::MeshCache meshes_;
  gl::Batch2D batch2d_;
  gl::PostProcess post_;
  unsigned white_ = 0, softDot_ = 0, emptyVao_ = 0;
  uint32_t warmedThrough_ = 0;  ///< the newest texture id when the scene's textures were uploaded
  unsigned particleVao_ = 0, particleVbo_ = 0, quadIbo_ = 0;
  // Capacities of the GPU buffers, in quads and in bytes, not the amount in use. They grow and do
  // not shrink.
  size_t quadIboQuads_ = 0, particleVboBytes_ = 0;
  unsigned lineVao_ = 0, lineVbo_ = 0;
  std::vector<ParticleGpuVertex> particleVertices_;
  // Refilled by PlanView for each camera, so runs and cascades taken from it are good only until
  // the next camera begins.
  ViewPlan plan_;
  std::string name_;
  bool offscreen_ = false;
  // Chooses the format of the scene targets and, with it, who encodes for display: the scene
  // shaders when this is false, the image passes when it is true.
  bool hdr_ = true;
  int renderWidth_ = 1, renderHeight_ = 1;
  int outputWidth_ = 1, outputHeight_ = 1;
  int maxSamples_ = 1;
  // Shadow map layout of the camera being drawn.
  int shadowCols_ = 1, shadowRows_ = 1;
};

GlRenderDevice::~GlRenderDevice() {
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &softDot_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleVbo_);
  glDeleteBuffers(1, &quadIbo_);
  glDeleteVertexArrays(1, &lineVao_);
  glDeleteBuffers(1, &lineVbo_);
}

bool GlRenderDevice::Init(std::string& error) {
  using namespace gl::shaders;
  if (!epoxy_has_gl_extension("GL_ARB_instanced_arrays") && epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed";
    return false;
  }
  name_ = gl::RendererName();
  if (name_.empty()) name_ = "OpenGL";
  // The chain stops at the first step that fails, so later programs are not built and error is
  // left as that step set it.
  if (!mesh_.Build("mesh", kMeshVertex, WithCommon(kMeshFragment), {}, error) ||
      !shadow_.Build("shadow", kShadowVertex, kShadowFragment, {}, error) ||
      !sky_.Build("sky", kSkyVertex, kSkyFragment, {}, error) ||
      !particle_.Build("particles", kParticleVertex, WithCommon(kParticleFragment), {}, error) ||
      !line_.Build("lines", kLineVertex, kLineFragment, {}, error) || !post_.Init(error) ||
      !batch2d_.Init(error)) {
    return false;
  }
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  gl::SetSampling(false, true, false);

  // The default particle: a soft round dot, white, alpha falling off to the rim.
  const int n = 64;
  std::vector<uint8_t> dot(n * n * 4);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Measures from the texel's centre, mapped to -1..1. With n = 64, x = 0 gives 0.5 / 64 * 2 -
      // 1, about -0.984, and x = 63 gives +0.984, so the dot is symmetric.
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp(1.0f - r, 0.0f, 1.0f);
      uint8_t* p = &dot[(y * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // A smooth step instead of a straight ramp, flat at both the centre and the rim. Halfway
      // out, a = 0.5 gives 0.25 * 2 = 0.5, stored as 128; the corners, beyond radius 1, get 0.
      p[3] = Byte(a * a * (3 - 2 * a));
    }
  }
  glGenTextures(1, &softDot_);
  glBindTexture(GL_TEXTURE_2D, softDot_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  gl::SetSampling(true, false, true);

  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glGenBuffers(1, &quadIbo_);
  // The vertex array records the index buffer binding and, at each glVertexAttribPointer, the
  // array buffer bound at that moment. Both buffers must therefore be bound before the attributes
  // are described.
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleGpuVertex), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleGpuVertex),
                        reinterpret_cast<void*>(offsetof(ParticleGpuVertex, uv)));
  // GL_TRUE has the bytes read as fractions, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleGpuVertex),
                        reinterpret_cast<void*>(offsetof(ParticleGpuVertex, color)));
  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineVbo_);
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // A line vertex is seven tightly packed floats, position then RGBA, in the order DrawLines
  // writes them.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return gl::CheckErrors("render device start");
}

void GlRenderDevice::Render(const RenderFrame& frame, int width, int height) {
  const auto start = std::chrono::steady_clock::now();
  // Starts the counters afresh. DrawBatch adds to the same counters, so 2D drawing counts towards
  // the Render that came before it.
  stats_ = {};
  textures_.Collect();
  meshes_.Collect();
  // Every texture the scene could draw is made and uploaded now rather than when its first
  // renderer comes into view: a level pays for its textures in its first frame, not mid-run.
  // Only new textures can need it, so frames that made none skip the walk.
  if (Texture::newestId() != warmedThrough_) {
    warmedThrough_ = Texture::newestId();
    glActiveTexture(GL_TEXTURE0);  // the uploads bind; unit 0 is rebound by every draw
    for (const DrawItem& item : frame.items) {
      if (item.material && item.material->mainTexture) textures_.Get(*item.material->mainTexture);
    }
  }

  const RenderPipelineSettings& ps = frame.pipeline;
  outputWidth_ = std::max(width, 1);
  outputHeight_ = std::max(height, 1);
  // The finite check comes first because clamping a NaN would leave it a NaN. An output of 1920 at
  // scale 0.5 renders 960 wide; the limits below keep each side at one pixel or more.
  const float scale = std::isfinite(ps.renderScale) ? std::clamp(ps.renderScale, 0.1f, 2.0f) : 1.0f;
  renderWidth_ = std::max(1, static_cast<int>(std::lround(outputWidth_ * scale)));
  renderHeight_ = std::max(1, static_cast<int>(std::lround(outputHeight_ * scale)));
  // Rounds the request down to 8, 4, 2 or 1, then to the driver's limit: a request for 6 becomes
  // 4, and 2 if the driver allows no more than that.
  int samples = ps.msaaSampleCount >= 8   ? 8
                : ps.msaaSampleCount >= 4 ? 4
                : ps.msaaSampleCount >= 2 ? 2
                                          : 1;
  samples = std::min(samples, std::max(maxSamples_, 1));
  hdr_ = ps.hdr;
  const TargetFormat format = hdr_ ? TargetFormat::Rgba16F : TargetFormat::Rgba8;
  // Needed with multisampling too, since the image passes read this target's textures and not the
  // multisampled ones.
  scene_.Ensure(renderWidth_, renderHeight_, format, true, true);
  if (samples > 1) sceneMs_.Ensure(renderWidth_, renderHeight_, format, true, false, samples);
  Target& target = samples > 1 ? sceneMs_ : scene_;
  if (offscreen_) output_.Ensure(outputWidth_, outputHeight_, TargetFormat::Rgba8, false, false);

  // Clears the whole target before any camera. A camera clears just its own rectangle, so without
  // this the areas no camera covers would keep an earlier frame. glClear obeys the scissor and the
  // depth mask, which is why both are reset first.
  target.Bind();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const float aspect = static_cast<float>(renderWidth_) / renderHeight_;
  const CameraView fallback = DefaultCamera(aspect);
  // Points at the camera whose settings drive the image passes: the fallback, or else the last one
  // in the list.
  const CameraView* last = &fallback;
  if (frame.cameras.empty()) {
    RenderCamera(frame, fallback, target);
  } else {
    for (const CameraView& camera : frame.cameras) {
      RenderCamera(frame, camera, target);
      last = &camera;
    }
  }
  // Resolves the samples once, after all cameras. RenderCamera leaves the scissor test off, which
  // matters because a blit is clipped by it. Depth can be blitted with GL_NEAREST alone.
  if (samples > 1) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneMs_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_.framebuffer());
    glBlitFramebuffer(0, 0, renderWidth_, renderHeight_, 0, 0, renderWidth_, renderHeight_,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }

  gl::PostInputs in;
  in.sceneColor = scene_.colorTexture();
  in.sceneDepth = ps.depthTexture ? scene_.depthTexture() : 0;
  in.width = renderWidth_;
  in.height = renderHeight_;
  in.linearScene = hdr_;
  // The image passes run once over the whole picture, so the last camera decides for all of them,
  // whatever the earlier cameras ask for.
  in.profile = last->postProcessing ? frame.post : nullptr;
  in.antialiasing = last->antialiasing;
  in.nearClip = last->nearClip;
  in.farClip = last->farClip;
  in.orthographic = last->orthographic;
  in.outputFramebuffer = outputFramebuffer();
  in.outputWidth = outputWidth_;
  in.outputHeight = outputHeight_;
  stats_.drawCalls += post_.Run(in);
  glBindVertexArray(0);
  gl::CheckErrors("frame");

  stats_.cameras = std::max<int>(static_cast<int>(frame.cameras.size()), 1);
  stats_.renderWidth = renderWidth_;
  stats_.renderHeight = renderHeight_;
  // Time spent on the CPU planning and issuing calls. GL may still be working on the frame, as
  // nothing here waits for it to finish.
  stats_.cpuMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void GlRenderDevice::RenderCamera(const RenderFrame& frame, const CameraView& camera,
                                  Target& target) {
  const auto planStart = std::chrono::steady_clock::now();
  PlanView(frame, camera, plan_);
  stats_.planMilliseconds +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - planStart)
          .count();
  stats_.visibleItems += plan_.visibleItems;
  stats_.culledItems += plan_.culledItems;
  stats_.shadowCasters += plan_.shadowCasters;
  stats_.particles += plan_.particleCount;
  // Shadow casters and scene runs both find their instances by firstInstance in this one upload,
  // so it has to come before DrawShadows.
  meshes_.UploadInstances(plan_.instances);
  // Uses its own framebuffer and viewport, which is why the target is bound and the viewport set
  // after it.
  if (!plan_.cascades.empty()) DrawShadows(frame);

  target.Bind();
  const Rect& r = camera.viewport;
  // Rounds the edges rather than the size, so neighbouring cameras meet without a gap. At a width
  // of 1921, a left half ends at 960.5, rounded to 961, and the right half starts from the same
  // 961.
  const int x0 = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * renderWidth_));
  const int y0 = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * renderHeight_));
  const int x1 =
      static_cast<int>(std::lround(std::clamp(r.x + r.width, 0.0f, 1.0f) * renderWidth_));
  const int y1 =
      static_cast<int>(std::lround(std::clamp(r.y + r.height, 0.0f, 1.0f) * renderHeight_));
  // An empty rectangle draws nothing to the target, but its planning counts and any shadow draws
  // are already in the statistics.
  if (x1 <= x0 || y1 <= y0) return;
  glViewport(x0, y0, x1 - x0, y1 - y0);
  // The viewport does not limit glClear; the scissor does. It keeps this camera's clears, and the
  // copies made further down, inside its own rectangle.
  glScissor(x0, y0, x1 - x0, y1 - y0);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (camera.clear == CameraClear::SolidColor) {
    Color c = Linear(camera.background);
    // An 8-bit target holds display-encoded colour, and the clear bypasses the shaders that would
    // encode it. The square root stands in for that encoding: a linear 0.25 is stored as 0.5.
    if (!hdr_)
      c = Color(std::sqrt(std::clamp(c.r, 0.0f, 1.0f)), std::sqrt(std::clamp(c.g, 0.0f, 1.0f)),
                std::sqrt(std::clamp(c.b, 0.0f, 1.0f)), 1);
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear != CameraClear::Nothing) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  mesh_.Use();
  SetFrameUniforms(frame, camera);
  DrawRuns(plan_.opaque, nullptr);
  if (camera.clear == CameraClear::Skybox) DrawSky(frame, camera);

  const RenderPipelineSettings& ps = frame.pipeline;
  // Taken after the opaque runs and the sky and before anything transparent, so the copy holds
  // exactly what transparent surfaces would have behind them. With multisampling the blit also
  // resolves the samples.
  if (ps.opaqueTexture) {
    opaqueCopy_.Ensure(renderWidth_, renderHeight_,
                       hdr_ ? TargetFormat::Rgba16F : TargetFormat::Rgba8, false, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, opaqueCopy_.framebuffer());
    glBlitFramebuffer(0, 0, renderWidth_, renderHeight_, 0, 0, renderWidth_, renderHeight_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  const bool softParticles = ps.depthTexture && !plan_.particleRuns.empty();
  if (softParticles) {
    // Particles read the scene depth while depth testing against it: a copy avoids reading
    // and testing the same texture.
    depthCopy_.Ensure(renderWidth_, renderHeight_, TargetFormat::Rgba8, true, true);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_.framebuffer());
    glBlitFramebuffer(0, 0, renderWidth_, renderHeight_, 0, 0, renderWidth_, renderHeight_,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  // The copies leave another framebuffer bound for drawing. Without this the transparent things
  // would land in the copy.
  if (ps.opaqueTexture || softParticles) {
    target.Bind();
    glViewport(x0, y0, x1 - x0, y1 - y0);
  }

  // Transparent things, far to near, without writing depth.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Tracks the program in use so that it is switched only where particles and meshes alternate. It
  // starts true because SetFrameUniforms and DrawSky both end with mesh_ in use.
  bool meshProgram = true;
  for (const TransparentEntry& e : plan_.transparentOrder) {
    if (e.particles) {
      particle_.Use();
      meshProgram = false;
      particle_.Set("uSoft", softParticles ? 1 : 0);
      if (softParticles) {
        // Unit 2 is the one uDepth was pointed at in SetFrameUniforms. Unit 0 is made active again
        // for the particle texture.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, depthCopy_.depthTexture());
        glActiveTexture(GL_TEXTURE0);
      }
      DrawParticles(frame, camera, plan_.particleRuns[e.index]);
    } else {
      if (!meshProgram) {
        mesh_.Use();
        meshProgram = true;
      }
      const InstanceRun& run = plan_.transparent[e.index];
      SetBlend(run.material->blend, false);
      DrawMeshRun(run);
    }
  }
  glDisable(GL_BLEND);
  if (!frame.lines.empty()) DrawLines(frame, camera);
  // Depth writes must be back on before the next depth clear, which the mask would otherwise
  // suppress.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

// Sets what stays the same for a whole camera, in both the mesh and the particle program, so the
// draws that follow set only per-run values. It runs after DrawShadows, whose tile layout and map
// it uses, and returns with mesh_ in use.
void GlRenderDevice::SetFrameUniforms(const RenderFrame& frame, const CameraView& camera) {
  const RenderEnvironment& env = frame.environment;
  const SunLight& sun = frame.sun;
  mesh_.SetMatrix("uViewProj", camera.viewProjection().data());
  mesh_.Set("uCameraPos", camera.position.x, camera.position.y, camera.position.z);
  mesh_.Set("uCameraForward", camera.forward.x, camera.forward.y, camera.forward.z);
  // The sun's direction is the way its light travels; the shaders are given the way back towards
  // it.
  const Vector3 toSun = -sun.direction.normalized();
  const Color sunColor = sun.enabled ? Linear(sun.color) * std::max(sun.intensity, 0.0f) : Color();
  mesh_.Set("uSunDirection", toSun.x, toSun.y, toSun.z);
  mesh_.Set("uSunColor", sunColor.r, sunColor.g, sunColor.b);
  const float ai = std::max(env.ambientIntensity, 0.0f);
  const Color sky = Linear(env.ambientSky) * ai, eq = Linear(env.ambientEquator) * ai,
              ground = Linear(env.ambientGround) * ai;
  mesh_.Set("uAmbientSky", sky.r, sky.g, sky.b);
  mesh_.Set("uAmbientEquator", eq.r, eq.g, eq.b);
  mesh_.Set("uAmbientGround", ground.r, ground.g, ground.b);
  SetFogAndEncoding(mesh_, env);
  mesh_.Set("uBaseMap", 0);
  mesh_.Set("uShadowMap", 1);

  const int cascades = static_cast<int>(plan_.cascades.size());
  mesh_.Set("uCascadeCount", cascades);
  if (cascades > 0) {
    // Room for four cascades of sixteen matrix entries each. The loop writes one slot per planned
    // cascade, so the plan must not hold more than four.
    float matrices[64] = {};
    float rects[16] = {};
    float texels[4] = {}, splits[4] = {};
    for (int i = 0; i < cascades; ++i) {
      // The same cell that DrawShadows drew into. With three cascades the grid is 2 by 2, and
      // cascade 2 falls in column 0, row 1: x is scaled by 0.25 and moved by 0.25, y scaled by
      // 0.25 and moved by 0.75, so it covers 0..0.5 across and 0.5..1 up.
      const int cx = i % shadowCols_, cy = i / shadowCols_;
      const float sx = 1.0f / shadowCols_, sy = 1.0f / shadowRows_;
      // Clip space −1..1 to this cascade's tile of the shadow map, depth to 0..1.
      Matrix4x4 tile = Matrix4x4::identity();
      tile(0, 0) = 0.5f * sx;
      tile(1, 1) = 0.5f * sy;
      tile(2, 2) = 0.5f;
      tile(0, 3) = 0.5f * sx + cx * sx;
      tile(1, 3) = 0.5f * sy + cy * sy;
      tile(2, 3) = 0.5f;
      const Matrix4x4 m = tile * plan_.cascades[i].worldToClip;
      std::copy(m.m, m.m + 16, matrices + i * 16);
      rects[i * 4 + 0] = cx * sx;
      rects[i * 4 + 1] = cy * sy;
      rects[i * 4 + 2] = (cx + 1) * sx;
      rects[i * 4 + 3] = (cy + 1) * sy;
      texels[i] = plan_.cascades[i].texelWorld;
      splits[i] = plan_.cascades[i].splitFar;
    }
    mesh_.SetMatrix("uShadowMatrices", matrices, 4);
    mesh_.SetVec4Array("uCascadeRects", rects, 4);
    mesh_.Set("uCascadeTexelWorld", texels[0], texels[1], texels[2], texels[3]);
    mesh_.Set("uCascadeSplits", splits[0], splits[1], splits[2], splits[3]);
    const float res = static_cast<float>(plan_.shadowResolution);
    // The size of a texel relative to the whole map, not to one tile: 1024 per tile in two columns
    // gives 1/2048.
    mesh_.Set("uShadowTexel", 1.0f / (res * shadowCols_), 1.0f / (res * shadowRows_));
    // The last two values are 85 percent of the shadow distance and the distance itself; 50 gives
    // 42.5 and 50.
    mesh_.Set("uShadowParams", std::clamp(sun.shadowStrength, 0.0f, 1.0f),
              std::max(sun.shadowNormalBias, 0.0f), plan_.shadowDistance * 0.85f,
              plan_.shadowDistance);
    mesh_.Set("uShadowSoftness", frame.pipeline.softShadows ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.depthTexture());
    glActiveTexture(GL_TEXTURE0);
  }

  // The point lights nearest the camera.
  std::vector<const PointLight*> lights;
  for (const PointLight& l : frame.pointLights)
    lights.push_back(&l);
  // Sorts pointers into the frame by squared distance, which gives the same order without a square
  // root. Brightness and range play no part, so with twelve lights the four farthest are dropped
  // even if they are strong.
  std::sort(lights.begin(), lights.end(), [&](const PointLight* a, const PointLight* b) {
    return (a->position - camera.position).sqrMagnitude() <
           (b->position - camera.position).sqrMagnitude();
  });
  const int count = std::min<int>(static_cast<int>(lights.size()), 8);
  float positions[32] = {}, colors[32] = {};
  for (int i = 0; i < count; ++i) {
    const PointLight& l = *lights[i];
    const Color c = Linear(l.color) * std::max(l.intensity, 0.0f);
    positions[i * 4 + 0] = l.position.x;
    positions[i * 4 + 1] = l.position.y;
    positions[i * 4 + 2] = l.position.z;
    // The fourth component carries the range, held above zero whatever the light says.
    positions[i * 4 + 3] = std::max(l.range, 0.01f);
    colors[i * 4 + 0] = c.r;
    colors[i * 4 + 1] = c.g;
    colors[i * 4 + 2] = c.b;
  }
  mesh_.Set("uPointLightCount", count);
  if (count > 0) {
    mesh_.SetVec4Array("uPointLights", positions, 8);
    mesh_.SetVec4Array("uPointLightColors", colors, 8);
  }

  // The particle program shares the fog and the output encoding.
  particle_.Use();
  // Done once per camera, before the transparent loop. DrawParticles relies on these values and
  // adds only the tint, emission and blend settings of its run.
  particle_.SetMatrix("uViewProj", camera.viewProjection().data());
  SetFogAndEncoding(particle_, env);
  particle_.Set("uTexture", 0);
  particle_.Set("uDepth", 2);
  particle_.Set("uDepthParams", camera.nearClip, camera.farClip, 1.0f / renderWidth_,
                1.0f / renderHeight_);
  particle_.Set("uOrtho", camera.orthographic ? 1 : 0);
  mesh_.Use();
}

void GlRenderDevice::SetFogAndEncoding(gl::Program& program, const RenderEnvironment& env) {
  const Color fog = Linear(env.fogColor);
  program.Set("uFogColor", fog.r, fog.g, fog.b);
  program.Set("uFogParams", std::max(env.fogDensity, 0.0f), env.fogStart, env.fogEnd);
  // Mode 0 stands for no fog, so a disabled fog needs no uniform of its own.
  program.Set("uFogMode", env.fog ? static_cast<int>(env.fogMode) : 0);
  program.Set("uEncodeOutput", hdr_ ? 0 : 1);
}

// The premultiplied flag changes only the additive case. A colour of 0.8 at alpha 0.5 should add
// 0.4: either the blend factor multiplies it here, or it arrives as 0.4 and is added whole.
void GlRenderDevice::SetBlend(BlendMode mode, bool premultiplied) {
  // Additive light adds its colour (already multiplied by alpha when premultiplied); alpha
  // blending covers what is behind. Destination alpha is kept for the image passes.
  if (mode == BlendMode::Additive) {
    glBlendFuncSeparate(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // The separate alpha factors keep an opaque target opaque: drawing alpha 0.3 over 1 gives 0.3
    // + 1 * 0.7 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Draws every cascade into its own square tile of one depth texture: one tile for one cascade, two
// side by side for two, a 2 by 2 grid for three or four. The layout is kept in shadowCols_ and
// shadowRows_ for SetFrameUniforms.
void GlRenderDevice::DrawShadows(const RenderFrame& frame) {
  const int count = static_cast<int>(plan_.cascades.size());
  const int res = plan_.shadowResolution;
  shadowCols_ = count == 1 ? 1 : 2;
  shadowRows_ = count > 2 ? 2 : 1;
  shadowMap_.Ensure(res * shadowCols_, res * shadowRows_, TargetFormat::Depth, true, true);
  shadowMap_.Bind();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // One clear serves all the tiles, so it must come before the loop and with the scissor off, or a
  // rectangle left by earlier drawing could limit it.
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both faces: thin pieces (ramps made of planes, signs) still cast; the slope-scaled offset
  // and the normal offset in the lookup keep surfaces from shadowing themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  const float bias = std::max(frame.sun.shadowBias, 0.0f);
  // The first value scales with the slope of the surface, the second is a constant push. A shadow
  // bias of 1 gives 1.5 and 2, and a bias of 0 turns the offset off.
  glPolygonOffset(1.5f * bias, 2.0f * bias);
  shadow_.Use();
  for (int i = 0; i < count; ++i) {
    const ShadowCascade& c = plan_.cascades[i];
    // Restricts the cascade to its tile; at 1024 per tile, cascade 3 starts at (1024, 1024).
    glViewport((i % shadowCols_) * res, (i / shadowCols_) * res, res, res);
    shadow_.SetMatrix("uViewProj", c.worldToClip.data());
    for (const InstanceRun& run : c.casters) {
      if (!meshes_.Bind(*run.mesh)) continue;
      meshes_.PointInstances(run.firstInstance);
      stats_.triangles += meshes_.Draw(*run.mesh, run.subMesh, run.instanceCount);
      ++stats_.drawCalls;
    }
  }
  // Left on, the offset would shift the depth of the scene's own surfaces as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderDevice::DrawRuns(const std::vector<InstanceRun>& runs, const std::vector<uint32_t>*) {
  for (const InstanceRun& run : runs)
    DrawMeshRun(run);
}

// Draws one group of instances sharing a mesh part and a material. It sets every material uniform
// each time, so nothing carries over from the run before. Blending is left to the caller, which
// sets it for transparent runs and turns it off for opaque ones.
void GlRenderDevice::DrawMeshRun(const InstanceRun& run) {
  const Material& m = *run.material;
  if (!meshes_.Bind(*run.mesh)) return;
  const Color base = Linear(m.color);
  mesh_.Set("uBaseColor", base.r, base.g, base.b, m.color.a);
  mesh_.Set("uBaseMapST", m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
            m.mainTextureOffset.y);
  const Color emission = Linear(m.emissionColor);
  mesh_.Set("uEmission", emission.r, emission.g, emission.b);
  mesh_.Set("uEmissionFromMap", m.emissionUsesBaseMap ? 1.0f : 0.0f);
  mesh_.Set("uSmoothness", std::clamp(m.smoothness, 0.0f, 1.0f));
  mesh_.Set("uSpecular", std::max(m.specular, 0.0f));
  mesh_.Set("uCutoff", m.alphaCutoff);
  mesh_.Set("uLit", m.shader == ShaderKind::Lit ? 1 : 0);
  mesh_.Set("uReceiveShadows", run.receiveShadows ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  // White multiplies to no change, so an untextured material shows its plain base colour and the
  // shader needs no separate case.
  glBindTexture(GL_TEXTURE_2D, m.mainTexture ? textures_.Get(*m.mainTexture) : white_);
  if (m.cull == CullMode::Off) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our front faces wind clockwise on screen; a mirroring matrix turns that round.
    glFrontFace(run.mirrored ? GL_CCW : GL_CW);
  }
  meshes_.PointInstances(run.firstInstance);
  stats_.triangles += meshes_.Draw(*run.mesh, run.subMesh, run.instanceCount);
  ++stats_.drawCalls;
  ++stats_.batches;
}

// Covers the camera's rectangle with a single triangle, handing the shader the inverse
// view-projection to get from the screen back into the world. It writes no depth and puts the
// depth mask and mesh_ back for the draws that follow.
void GlRenderDevice::DrawSky(const RenderFrame& frame, const CameraView& camera) {
  const RenderEnvironment& env = frame.environment;
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.Use();
  sky_.SetMatrix("uInvViewProj", camera.viewProjection().inverse().data());
  const Color top = Linear(env.skyTop), horizon = Linear(env.skyHorizon),
              bottom = Linear(env.skyBottom);
  sky_.Set("uSkyTop", top.r, top.g, top.b);
  sky_.Set("uSkyHorizon", horizon.r, horizon.g, horizon.b);
  sky_.Set("uSkyBottom", bottom.r, bottom.g, bottom.b);
  const Vector3 toSun = -frame.sun.direction.normalized();
  const Color sun =
      frame.sun.enabled ? Linear(frame.sun.color) * std::max(frame.sun.intensity, 0.0f) : Color();
  sky_.Set("uSunDirection", toSun.x, toSun.y, toSun.z);
  sky_.Set("uSunColor", sun.r, sun.g, sun.b);
  // sunSize is the full width of the disc in degrees, and the shader gets the cosine of half of
  // it: a size of 2 gives cos(1°), about 0.99985.
  sky_.Set("uSunParams", std::cos(std::clamp(env.sunSize, 0.05f, 30.0f) * 0.5f * Mathf::Deg2Rad),
           std::max(env.sunGlow, 0.0f));
  sky_.Set("uEncodeOutput", hdr_ ? 0 : 1);
  // A core profile context refuses to draw without a vertex array bound, even when no attribute is
  // read.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
  mesh_.Use();
}

// The index pattern is the same for any particles, so it is rebuilt only when more quads are
// needed. Capacity at least doubles: 10 quads first give 1024, 1500 then give 2048, and 5000 after
// that give exactly 5000.
void GlRenderDevice::EnsureQuadIndices(size_t quads) {
  if (quads <= quadIboQuads_) return;
  quadIboQuads_ = std::max(quads, std::max<size_t>(quadIboQuads_ * 2, 1024));
  std::vector<uint32_t> indices(quadIboQuads_ * 6);
  for (size_t i = 0; i < quadIboQuads_; ++i) {
    const uint32_t v = static_cast<uint32_t>(i * 4);
    // Two triangles sharing the diagonal from corner 0 to corner 2; the second quad, v = 4, gets
    // 4, 5, 6 and 4, 6, 7.
    const uint32_t q[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(q, q + 6, indices.begin() + i * 6);
  }
  // The index buffer binding belongs to the bound vertex array, so the particle one is bound first
  // to keep another array's binding from being replaced.
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
               GL_STATIC_DRAW);
}

// Builds the quads in world space on the CPU, in the sequence run.order gives, so particles of
// several batches can be interleaved and still go out in one draw. Expects particle_ in use with
// the camera's uniforms set.
void GlRenderDevice::DrawParticles(const RenderFrame& frame, const CameraView& camera,
                                   const ParticleRun& run) {
  if (run.order.empty()) return;
  const Material& m = *run.material;
  const Matrix4x4 cameraToWorld = camera.worldToCamera.inverse();
  // The camera's own axes in world space. Normalizing keeps any scale in the camera matrix out of
  // the particle size.
  const Vector3 right = cameraToWorld.MultiplyVector(Vector3::right()).normalized();
  const Vector3 up = cameraToWorld.MultiplyVector(Vector3::up()).normalized();
  particleVertices_.resize(run.order.size() * 4);
  // Corner order matches the quad indices: (-,-) (+,-) (+,+) (-,+) clockwise on screen.
  static const float kCorner[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  // v is 0 along the top edge and 1 along the bottom, so the first row of the texture appears at
  // the top.
  static const float kUv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  size_t k = 0;
  for (const auto& [batchIndex, particleIndex] : run.order) {
    const ParticleBatch& batch = frame.particles[batchIndex];
    const ParticleVertex& p = (*batch.particles)[particleIndex];
    Vector3 ax, ay;
    const float half = p.size * 0.5f;
    // A stretched particle that hardly moves, at a speed of 0.0001 or less, has no usable
    // direction and falls through to the ordinary camera-facing quad.
    if (batch.mode == ParticleRenderMode::Stretched && p.velocity.sqrMagnitude() > 1e-8f) {
      // Long along the velocity as seen from the camera, as wide as the particle.
      Vector3 along = Vector3::ProjectOnPlane(p.velocity, camera.forward);
      // Moving straight at or away from the camera leaves nothing after the projection; the
      // screen's up direction is used so that normalizing still has a direction to work with.
      if (along.sqrMagnitude() < 1e-8f) along = up * p.velocity.magnitude();
      // Uses the full speed, not the part seen on screen. Size 0.2 with length scale 2, at speed 5
      // with speed scale 0.1, gives 0.4 + 0.5 = 0.9, or 0.45 to each side of the centre.
      const float length = p.size * batch.lengthScale + p.velocity.magnitude() * batch.speedScale;
      ax = along.normalized() * (length * 0.5f);
      Vector3 side = Vector3::Cross(camera.forward, ax).normalized();
      ay = side * half;
    } else if (batch.mode == ParticleRenderMode::HorizontalBillboard) {
      const float a = p.rotation * Mathf::Deg2Rad;
      // Lies flat in the world's XZ plane and turns about the vertical; the camera has no
      // influence.
      ax = Vector3(std::cos(a), 0, std::sin(a)) * half;
      ay = Vector3(-std::sin(a), 0, std::cos(a)) * half;
    } else {
      // Turns the quad's axes within the screen plane. At 90 degrees ax becomes up and ay becomes
      // minus right, a quarter turn counterclockwise for the viewer.
      const float a = p.rotation * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
      ax = (right * c + up * s) * half;
      ay = (up * c - right * s) * half;
    }
    const uint8_t rgba[4] = {Byte(p.color.r), Byte(p.color.g), Byte(p.color.b), Byte(p.color.a)};
    for (int corner = 0; corner < 4; ++corner) {
      const Vector3 pos = p.position + ax * kCorner[corner][0] + ay * kCorner[corner][1];
      particleVertices_[k++] = {{pos.x, pos.y, pos.z},
                                {kUv[corner][0], kUv[corner][1]},
                                {rgba[0], rgba[1], rgba[2], rgba[3]}};
    }
  }
  EnsureQuadIndices(run.order.size());
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const size_t bytes = particleVertices_.size() * sizeof(ParticleGpuVertex);
  // Grows to at least double, so a slowly rising particle count does not enlarge the buffer at
  // each draw.
  if (bytes > particleVboBytes_) particleVboBytes_ = std::max(bytes, particleVboBytes_ * 2);
  // Asking for fresh storage before the upload lets the driver leave the old contents to draws
  // still using them, instead of waiting. A frame may come through here several times, once for
  // each particle run.
  glBufferData(GL_ARRAY_BUFFER, particleVboBytes_, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, particleVertices_.data());

  const Color tint = Linear(m.color);
  particle_.Set("uTint", tint.r, tint.g, tint.b, m.color.a);
  // Only the strongest channel of the emission colour is used, as a single strength; its hue has
  // no effect on particles.
  particle_.Set("uEmission", std::max(m.emissionColor.maxColorComponent(), 0.0f));
  particle_.Set("uAdditive", m.blend == BlendMode::Additive ? 1 : 0);
  SetBlend(m.blend, true);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m.mainTexture ? textures_.Get(*m.mainTexture) : softDot_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.order.size() * 6), GL_UNSIGNED_INT,
                 nullptr);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(run.order.size() * 2);
}

void GlRenderDevice::DrawLines(const RenderFrame& frame, const CameraView& camera) {
  std::vector<float> data;
  // Two ends of seven floats each make 14 per line.
  data.reserve(frame.lines.size() * 14);
  for (const DebugLine& l : frame.lines) {
    const Color c = Linear(l.color);
    for (const Vector3& p : {l.from, l.to}) {
      data.insert(data.end(), {p.x, p.y, p.z, c.r, c.g, c.b, l.color.a});
    }
  }
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(float), data.data(), GL_STREAM_DRAW);
  line_.Use();
  line_.SetMatrix("uViewProj", camera.viewProjection().data());
  line_.Set("uEncodeOutput", hdr_ ? 0 : 1);
  glEnable(GL_BLEND);
  // Set anew because the last transparent draw may have left additive factors behind. The depth
  // test is still on from RenderCamera, so nearer surfaces hide the lines.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(frame.lines.size() * 2));
  glDisable(GL_BLEND);
  ++stats_.drawCalls;
}

// Reads back the finished image at output size, waiting for GL to complete it. For the window,
// call it before the buffers are swapped, since the back buffer's contents are undefined
// afterwards.
bool GlRenderDevice::ReadOutput(Image& image) {
  image.width = outputWidth_;
  image.height = outputHeight_;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * image.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, outputFramebuffer());
  // GL_BACK names a buffer of the window's framebuffer and is an error on an off-screen one.
  if (!offscreen_) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    // GL returns the bottom row first and the image wants the top row first. With a height of 3,
    // row 0 is copied from row 2 and row 2 from row 0.
    std::copy_n(bottomUp.data() + row * (image.height - 1 - y), row, image.rgba.data() + row * y);
  }
  return gl::CheckErrors("read output");
}

// Goes straight to the output at output size, so 2D drawing made after Render is neither scaled
// with the scene nor touched by the image passes.
void GlRenderDevice::DrawBatch(const Draw2DBatch& batch, const Draw2D& owner) {
  stats_.drawCalls +=
      batch2d_.Draw(batch, owner, textures_, outputFramebuffer(), outputWidth_, outputHeight_);
}

}  // namespace

// Needs a current GL context. On failure it returns null, and the half-built device is destroyed
// on the way out.
std::unique_ptr<RenderDevice> CreateGlRenderDevice(std::string& error) {
  auto device = std::make_unique<GlRenderDevice>();
  if (!device->Init(error)) return nullptr;
  gl::ReadDeviceInfo();
  return device;
}

}  // namespace fw
