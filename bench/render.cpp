// Draws a level-sized scene (400 objects, a few particle systems) at 1280 x 720 with the GL
// device and reports frames per second, CPU milliseconds per frame and draw calls per frame
// at the quality levels 0, 2 and 4. Needs a display (run under xvfb-run when there is none).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Volume.h"

namespace fw {
namespace {

// What the game's quality levels 0 to 4 set (GL here, so the low levels keep one cascade).
struct QualityLevel {
  const char* name;
  float renderScale;
  float shadowDistance;
  // One switch for two settings: ApplyQuality copies it to both the depth and the opaque texture.
  bool depthAndOpaque;
  int cascades;
  bool postAndFxaa;
};
// Indexed directly by the benchmark argument, so the order must follow the numbers in the names.
constexpr QualityLevel kQuality[] = {
    {"0 very low", 0.5f, 0.0f, false, 1, false},  {"1 low", 0.7f, 0.0f, false, 1, false},
    {"2 normal", 1.0f, 100.0f, false, 2, true},   {"3 high", 1.0f, 200.0f, true, 2, true},
    {"4 very high", 1.0f, 250.0f, true, 4, true},
};

// Works on shared state: the pipeline settings are global, and the camera and volume serve every
// run.
void ApplyQuality(const QualityLevel& q, Camera& camera, Volume& volume) {
  RenderPipelineSettings& s = RenderPipelineSettings::Current();
  // Back to defaults first, so nothing set for the previous quality level carries over.
  s = {};
  s.renderScale = q.renderScale;
  s.shadowDistance = q.shadowDistance;
  s.shadowCascadeCount = q.cascades;
  s.depthTexture = s.opaqueTexture = q.depthAndOpaque;
  volume.SetEnabled(q.postAndFxaa);
  camera.antialiasing = q.postAndFxaa ? AntialiasingMode::Fxaa : AntialiasingMode::None;
}

// Owns the GL context, the world and the scene that all runs draw. When setup fails, error() is
// not empty and the camera and volume may be null, so callers check error() before using them.
class Level {
 public:
  Level() {
    std::string error;
    // The context comes before the device, which needs GL to be created. Its 64 x 64 size does not
    // limit the picture: drawing goes offscreen at the output size set below.
    context_ = HiddenGlContext::Create(64, 64, error);
    if (!context_) {
      error_ = error;
      return;
    }
    world_ = std::make_unique<TestWorld>();
    auto device = CreateGlRenderDevice(error);
    if (!device) {
      error_ = error;
      return;
    }
    device->SetOffscreen(true);
    // The render system takes over the device and hooks into this world's loop, so the world must
    // outlive the attachment.
    RenderSystem::Attach(world_->loop(), std::move(device));
    RenderSystem::SetOutputSize(1280, 720);
    Build();
  }
  ~Level() {
    if (world_) {
      // Detach while the world and its loop still exist. The context, declared before the world,
      // is destroyed after this body has finished.
      RenderSystem::Detach();
      world_.reset();
    }
  }
  const std::string& error() const { return error_; }
  Camera& camera() { return *camera_; }
  Volume& volume() { return *volume_; }
  void Frame(int i) {
    // The chase camera's view: from −Z, sliding along the track.
    const float x = 20.0f + std::fmod(i * 0.5f, 360.0f);
    // The camera moves before the tick and the drawing, so both use this frame's view. Frame 0
    // looks from x = 20, and frame 720 is back there.
    camera_->transform()->SetPosition({x, 5, -16});
    camera_->transform()->LookAt(Vector3(x + 4, 1, 0));
    world_->Tick();
    RenderSystem::Render();
    RenderSystem::device()->Finish();  // count the drawing itself, not only handing it over
  }

 private:
  void Build() {
    // The order matters: Build picks meshes by index and treats 0 (road box), 1 (wedge) and 6
    // (ring) specially.
    std::vector<std::shared_ptr<Mesh>> meshes = {
        Mesh::Create(MeshBuilder::Box({10, 1, 8}, 0.5f)),
        Mesh::Create(MeshBuilder::Wedge({6, 2, 6}, 0.5f)),
        Mesh::Create(MeshBuilder::Box({1, 1, 1}, 1.0f)),
        Mesh::Create(MeshBuilder::RoundedBox({2, 1, 1}, 0.2f)),
        Mesh::Create(MeshBuilder::Cylinder(0.5f, 3, 24)),
        Mesh::Create(MeshBuilder::Sphere(0.7f, 24, 12)),
        Mesh::Create(MeshBuilder::Ring(6, 0.5f, 5, 360, 64, 0, 0.5f)),
        Mesh::Create(MeshBuilder::Capsule(0.3f, 2, 16, 4)),
    };
    std::vector<std::shared_ptr<Material>> materials;
    const ProceduralPattern patterns[] = {ProceduralPattern::Asphalt, ProceduralPattern::Stripes,
                                          ProceduralPattern::Wood,    ProceduralPattern::Metal,
                                          ProceduralPattern::Checker, ProceduralPattern::Concrete};
    for (ProceduralPattern p : patterns) {
      auto m = Material::Create(ProceduralPatternName(p));
      m->mainTexture = MakeProceduralTexture(p);
      materials.push_back(m);
    }
    for (int i = 0; i < 400; ++i) {
      GameObject* go = GameObject::Create("Piece");
      // The first 40 objects form the road; the other 360 cycle through meshes 1 to 7. Object 45
      // gives 45 % 7 + 1 = 4, a cylinder.
      const int kind = i < 40 ? 0 : (i % (meshes.size() - 1)) + 1;
      // Road boxes sit 10 apart, from 0 to 390; the rest are spread at 1.1 apart over about the
      // same length.
      const float x = i < 40 ? i * 10.0f : (i - 40) * 1.1f;
      const float y = i < 40 ? -0.5f : 0.5f + (i % 5) * 0.8f;
      // Multiplying by 7 before the remainder scatters neighbours across z from -4 to 4: objects
      // 45, 46 and 47 land at -4, 3 and 1.
      const float z = i < 40 ? 0.0f : ((i * 7) % 9) - 4.0f;
      // Rings are lifted to 6.5 instead of taking the low heights of the other pieces.
      go->transform()->SetPosition({x, kind == 6 ? 6.5f : y, z});
      go->transform()->SetRotation(Quaternion::Euler(0, kind == 1 || kind == 6 ? 0 : i * 17.0f, 0));
      MeshRenderer* r = go->AddComponent<MeshRenderer>();
      r->SetMesh(meshes[kind]);
      // Road boxes share the asphalt material; the rest cycle through all six, so objects with one
      // mesh come in different materials.
      r->SetSharedMaterial(materials[kind == 0 ? 0 : i % materials.size()]);
    }
    const ParticlePreset effects[] = {ParticlePreset::SkidSmoke, ParticlePreset::Sparks,
                                      ParticlePreset::NitroFlame, ParticlePreset::Dust};
    // Eight effects over four presets, so each preset appears twice, at x = 30 to 310 along the
    // camera's path.
    for (int i = 0; i < 8; ++i) {
      GameObject* go = GameObject::Create("Effect");
      go->transform()->SetPosition({30.0f + i * 40.0f, 0.5f, 0});
      go->transform()->SetRotation(Quaternion::Euler(-60, 0, 0));
      go->AddComponent<ParticleSystem>()->UsePreset(effects[i % 4]);
    }
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(0.4f, -0.8f, 0.45f)));
    sun->AddComponent<Light>();
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    camera_ = cam->AddComponent<Camera>();
    camera_->fieldOfView = 60;
    volume_ = GameObject::Create("Post")->AddComponent<Volume>();
    volume_->profile->Add<Bloom>();
    volume_->profile->Add<Tonemapping>();
    volume_->profile->Add<Vignette>();
    volume_->profile->Add<ColorAdjustments>().saturation = 10;
  }

  std::unique_ptr<HiddenGlContext> context_;
  std::unique_ptr<TestWorld> world_;
  Camera* camera_ = nullptr;
  Volume* volume_ = nullptr;
  std::string error_;
};

void DrawLevel(benchmark::State& state) {
  // Created on the first call and kept until the program ends, because the library calls this
  // function repeatedly, for each quality level and while it settles on an iteration count.
  static Level* level = new Level();  // one GL context for every run of the program
  if (!level->error().empty()) {
    state.SkipWithError(("no GL to draw with: " + level->error()).c_str());
    return;
  }
  const QualityLevel& quality = kQuality[state.range(0)];
  ApplyQuality(quality, level->camera(), level->volume());
  // Run after the quality change and outside the timed loop, so its one-off costs stay out of the
  // figures.
  for (int i = 0; i < 5; ++i)
    level->Frame(i);  // uploads and warm-up
  // Starts again at 0, so every run begins from the same camera position.
  int frame = 0;
  double cpu = 0, plan = 0, draws = 0, triangles = 0;
  for (auto _ : state) {
    level->Frame(frame++);
    // Read right after the frame, since the sums below need that frame's own figures.
    const FrameStats& s = RenderSystem::stats();
    cpu += s.cpuMilliseconds;
    plan += s.planMilliseconds;
    draws += s.drawCalls;
    triangles += s.triangles;
  }
  // At least 1, so the averages never divide by zero.
  const double n = std::max(frame, 1);
  // The library divides a rate by the measured time, which UseRealTime makes wall-clock time: 100
  // frames in 2 seconds give 50.
  state.counters["fps"] = benchmark::Counter(frame, benchmark::Counter::kIsRate);
  state.counters["cpu_ms_per_frame"] = cpu / n;
  state.counters["plan_ms_per_frame"] = plan / n;
  state.counters["draw_calls_per_frame"] = draws / n;
  state.counters["triangles_per_frame"] = triangles / n;
  state.SetLabel(quality.name);
}

BENCHMARK(DrawLevel)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
