// Draws a small scene with the GL device into an image and checks what it shows. Needs a
// display (the test suite runs under Xvfb); without one every test here is skipped.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Volume.h"

// The system's display libraries keep a little memory to the end of the process (D-Bus, as
// opened by SDL's video start-up); it is theirs, not ours, so the leak checker skips it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace fw {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

float Luma(const Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
}

// Mean luma of a small square around a pixel.
float AreaLuma(const Image& img, int cx, int cy, int r = 2) {
  float sum = 0;
  int n = 0;
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      sum += Luma(img, x, y);
      ++n;
    }
  }
  return n ? sum / n : 0.0f;
}

// How much neighbouring pixels differ: falls when edges are softened or detail is lost.
double EdgeEnergy(const Image& img) {
  double sum = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 1; x < img.width; ++x)
      sum += std::fabs(Luma(img, x, y) - Luma(img, x - 1, y));
  }
  return sum / (img.width * img.height);
}

double MeanDifference(const Image& a, const Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return sum / a.rgba.size();
}

class RenderImage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { context_ = HiddenGlContext::Create(64, 64, reason_).release(); }
  static void TearDownTestSuite() {
    delete context_;
    context_ = nullptr;
  }

  void SetUp() override {
    if (!context_) GTEST_SKIP() << "no display to draw on: " << reason_;
    world_ = std::make_unique<TestWorld>();
    std::string error;
    auto device = CreateGlRenderDevice(error);
    ASSERT_TRUE(device) << error;
    device->SetOffscreen(true);
    RenderSystem::Attach(world_->loop(), std::move(device));
    RenderSystem::SetOutputSize(kWidth, kHeight);
    RenderPipelineSettings::Current() = {};
    RenderPipelineSettings::Current().shadowResolution = ShadowResolution::k1024;
    RenderEnvironment::Current() = {};
    BuildScene();
  }

  void TearDown() override {
    if (!context_) return;
    RenderSystem::Detach();
    world_.reset();
    RenderPipelineSettings::Current() = {};
  }

  MeshRenderer* Place(const char* name, MeshData mesh, Color color, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Create(std::move(mesh), name));
    auto material = Material::Create(name);
    material->color = color;
    r->SetSharedMaterial(material);
    return r;
  }

  void BuildScene() {
    MeshRenderer* ground = Place("Ground", MeshBuilder::Box({40, 1, 30}, 0.5f),
                                 Color(0.85f, 0.85f, 0.85f, 1), {0, -0.5f, 5});
    ground->material()->mainTexture = MakeProceduralTexture(ProceduralPattern::Concrete, {64});
    Place("Red box", MeshBuilder::Box({2, 2, 2}), Color(0.9f, 0.2f, 0.15f, 1), {-6, 1, 0});
    Place("Blue box", MeshBuilder::RoundedBox({2, 2, 2}, 0.3f), Color(0.2f, 0.4f, 0.9f, 1),
          {3, 1, 2});
    Place("Ball", MeshBuilder::Sphere(1, 24, 12), Color(1.0f, 0.85f, 0.1f, 1), {0, 1, -2});

    GameObject* sun = GameObject::Create("Sun");
    sunDirection_ = Vector3(0.45f, -0.75f, 0.5f).normalized();
    sun->transform()->SetRotation(Quaternion::LookRotation(sunDirection_));
    sun->AddComponent<Light>();

    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 4, -14});
    cam->transform()->LookAt(Vector3(0, 0.5f, 0));
    camera_ = cam->AddComponent<Camera>();
    camera_->fieldOfView = 50;

    // A cloud of magenta particles up in the sky, where nothing else is magenta.
    GameObject* puff = GameObject::Create("Puff");
    puff->transform()->SetPosition({0, 5.2f, 0});
    particles_ = puff->AddComponent<ParticleSystem>();
    ParticleSettings& s = particles_->settings();
    s.playOnAwake = false;
    s.shape = EmitterShape::Sphere;
    s.radius = 1.0f;
    s.startSpeed = 0.0f;
    s.startLifetime = 100.0f;
    s.startSize = 0.6f;
    s.startColor = Color(1.0f, 0.1f, 0.9f, 0.9f);
    particles_->Emit(150);
  }

  Image Draw() {
    RenderSystem::Render();
    Image img;
    EXPECT_TRUE(RenderSystem::device()->ReadOutput(img));
    return img;
  }

  // Pixel (top-left origin) of a world point.
  std::pair<int, int> PixelOf(Vector3 world) const {
    Vector3 s = camera_->WorldToScreenPoint(world);
    return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
  }

  // A spot in the red box's shadow on the ground (y = 0) that the camera sees past the box:
  // the shadow of its top face, moved away from the box; and a lit spot in front of it.
  std::pair<int, int> ShadowPixel() const {
    const Vector3 topCentre(-6, 2, 0);
    return PixelOf(topCentre + sunDirection_ * (2.0f / -sunDirection_.y) + Vector3(0.5f, 0, 0));
  }
  std::pair<int, int> LitPixel() const { return PixelOf({-6, 0, -4}); }

  static HiddenGlContext* context_;
  static std::string reason_;
  std::unique_ptr<TestWorld> world_;
  Camera* camera_ = nullptr;
  ParticleSystem* particles_ = nullptr;
  Vector3 sunDirection_;
};

HiddenGlContext* RenderImage::context_ = nullptr;
std::string RenderImage::reason_;

TEST_F(RenderImage, SceneShowsSkyObjectsShadowAndParticles) {
  Image img = Draw();
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);

  // Not blank: bright sky above, varied content below.
  const uint8_t* sky = &img.rgba[(5 * kWidth + 10) * 4];
  EXPECT_GT(sky[2], sky[0]) << "the sky is blue";
  EXPECT_GT(Luma(img, 10, 5), 120.0f);
  double mean = 0, var = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      mean += Luma(img, x, y);
  }
  mean /= kWidth * kHeight;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      var += std::pow(Luma(img, x, y) - mean, 2);
  }
  EXPECT_GT(std::sqrt(var / (kWidth * kHeight)), 15.0);

  // The red box is red where it stands.
  auto [bx, by] = PixelOf({-6, 1, -1});
  const uint8_t* box = &img.rgba[(by * kWidth + bx) * 4];
  EXPECT_GT(box[0], box[1] + 60);

  // Its shadow is clearly darker than the lit ground in front of it.
  auto [sx, sy] = ShadowPixel();
  auto [lx, ly] = LitPixel();
  EXPECT_LT(AreaLuma(img, sx, sy), AreaLuma(img, lx, ly) * 0.8f);

  // The particles show: magenta where they are, and gone without them.
  auto [px, py] = PixelOf({0, 5.2f, 0});
  const uint8_t* puff = &img.rgba[(py * kWidth + px) * 4];
  EXPECT_GT(puff[0], puff[1] + 50);
  EXPECT_GT(puff[2], puff[1] + 50);
  particles_->Clear();
  Image without = Draw();
  const uint8_t* clear = &without.rgba[(py * kWidth + px) * 4];
  EXPECT_GT(clear[2], clear[0]) << "sky again";
  EXPECT_GT(std::abs(int(puff[1]) - int(clear[1])), 40);
}

TEST_F(RenderImage, QualitySwitchesChangeTheImageAsExpected) {
  const Image base = Draw();
  const double baseEdges = EdgeEnergy(base);
  // Plain ints: lambdas below capture them (structured bindings cannot be captured
  // everywhere yet).
  const int sx = ShadowPixel().first, sy = ShadowPixel().second;
  const int lx = LitPixel().first, ly = LitPixel().second;
  const float baseShadowRatio = AreaLuma(base, sx, sy) / AreaLuma(base, lx, ly);
  ASSERT_LT(baseShadowRatio, 0.8f);

  struct Case {
    const char* name;
    std::function<void(RenderImage&)> apply;
    std::function<void(RenderImage&, const Image&)> check;
  } cases[] = {
      {"render scale 0.5",
       [](RenderImage&) { RenderPipelineSettings::Current().renderScale = 0.5f; },
       [&](RenderImage&, const Image& img) {
         EXPECT_EQ(RenderSystem::stats().renderWidth, kWidth / 2);
         EXPECT_EQ(img.width, kWidth) << "scaled up to the output";
         EXPECT_LT(EdgeEnergy(img), baseEdges * 0.95);
         EXPECT_LT(MeanDifference(img, base), 12.0) << "the same picture, softer";
       }},
      {"shadows off", [](RenderImage&) { RenderPipelineSettings::Current().shadows = false; },
       [&](RenderImage&, const Image& img) {
         EXPECT_GT(AreaLuma(img, sx, sy) / AreaLuma(img, lx, ly), 0.9f);
         EXPECT_EQ(RenderSystem::stats().shadowCasters, 0);
       }},
      {"shadow distance 0",
       [](RenderImage&) { RenderPipelineSettings::Current().shadowDistance = 0; },
       [&](RenderImage&, const Image& img) {
         EXPECT_GT(AreaLuma(img, sx, sy) / AreaLuma(img, lx, ly), 0.9f);
       }},
      {"four cascades",
       [](RenderImage&) { RenderPipelineSettings::Current().shadowCascadeCount = 4; },
       [&](RenderImage&, const Image& img) {
         EXPECT_LT(AreaLuma(img, sx, sy) / AreaLuma(img, lx, ly), 0.8f);
       }},
      {"fxaa", [this](RenderImage&) { camera_->antialiasing = AntialiasingMode::Fxaa; },
       [&](RenderImage&, const Image& img) {
         EXPECT_LT(EdgeEnergy(img), baseEdges);
         EXPECT_GT(MeanDifference(img, base), 0.05);
         EXPECT_LT(MeanDifference(img, base), 4.0) << "edges only";
       }},
      {"edge blend", [this](RenderImage&) { camera_->antialiasing = AntialiasingMode::Smaa; },
       [&](RenderImage&, const Image& img) {
         EXPECT_LT(EdgeEnergy(img), baseEdges);
         EXPECT_LT(MeanDifference(img, base), 4.0);
       }},
      {"4x multisampling",
       [](RenderImage&) { RenderPipelineSettings::Current().msaaSampleCount = 4; },
       [&](RenderImage&, const Image& img) {
         EXPECT_LT(EdgeEnergy(img), baseEdges);
         EXPECT_LT(MeanDifference(img, base), 4.0);
       }},
      {"no hdr", [](RenderImage&) { RenderPipelineSettings::Current().hdr = false; },
       [&](RenderImage&, const Image& img) {
         EXPECT_LT(MeanDifference(img, base), 8.0) << "nearly the same picture";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderPipelineSettings::Current() = {};
    RenderPipelineSettings::Current().shadowResolution = ShadowResolution::k1024;
    camera_->antialiasing = AntialiasingMode::None;
    c.apply(*this);
    Image img = Draw();
    ASSERT_EQ(img.width, kWidth);
    c.check(*this, img);
  }
}

TEST_F(RenderImage, PostEffectsDoWhatTheirNamesSay) {
  Volume* volume = GameObject::Create("Post")->AddComponent<Volume>();
  const Image plain = Draw();
  auto [cx, cy] = PixelOf({-6, 1, -1});

  // A vignette darkens corners, not the centre.
  volume->profile->Add<Vignette>().intensity = 0.6f;
  Image vignette = Draw();
  EXPECT_LT(AreaLuma(vignette, 2, 2), AreaLuma(plain, 2, 2) - 10);
  EXPECT_NEAR(AreaLuma(vignette, kWidth / 2, kHeight / 2), AreaLuma(plain, kWidth / 2, kHeight / 2),
              4);
  volume->profile->TryGet<Vignette>()->active = false;

  // Saturation −100 leaves grey; the red box loses its colour.
  volume->profile->Add<ColorAdjustments>().saturation = -100;
  Image grey = Draw();
  const uint8_t* p = &grey.rgba[(cy * kWidth + cx) * 4];
  EXPECT_LE(std::abs(int(p[0]) - int(p[1])), 3);
  volume->profile->Remove<ColorAdjustments>();

  // Bloom spreads a glowing ball's light around it.
  GameObject* ball = GameObject::Find("Ball");
  ball->GetComponent<MeshRenderer>()->material()->emissionColor = Color(4, 3, 1, 1);
  Image glowing = Draw();
  volume->profile->Add<Bloom>().intensity = 1.5f;
  Image bloomed = Draw();
  auto [gx, gy] = PixelOf({0, 2.6f, -2});  // just above the ball
  EXPECT_GT(AreaLuma(bloomed, gx, gy), AreaLuma(glowing, gx, gy) + 3);

  // Depth of field focused on the ball blurs the far edge of the ground.
  volume->profile->Remove<Bloom>();
  RenderPipelineSettings::Current().depthTexture = true;
  Image sharp = Draw();
  DepthOfField& dof = volume->profile->Add<DepthOfField>();
  dof.focusDistance = 6;
  dof.focalLength = 150;
  dof.aperture = 1.4f;
  Image blurred = Draw();
  EXPECT_LT(EdgeEnergy(blurred), EdgeEnergy(sharp));
  RenderPipelineSettings::Current().depthTexture = false;
  EXPECT_EQ(MeanDifference(Draw(), sharp), 0.0) << "without the depth texture there is no blur";
}

TEST_F(RenderImage, InterfaceQuadsDrawOnTopInsideTheirClip) {
  Draw2D d;
  d.SetOutput(RenderSystem::device()->draw2DOutput());
  uint8_t coverage[4] = {255, 255, 255, 255};
  TextureHandle glyph = d.CreateTexture(2, 2, PixelFormat::R8, coverage);
  RenderSystem::Render();
  d.Begin(kWidth, kHeight);
  d.PushClip({0, 0, 50, 180});
  d.DrawRect({20, 20, 60, 40}, {1, 0, 0, 1});  // cut at x = 50
  d.PopClip();
  d.DrawRect({200, 100, 20, 20}, {0, 1, 0, 1}, glyph);  // coverage 1: the colour as given
  d.End();
  Image img;
  ASSERT_TRUE(RenderSystem::device()->ReadOutput(img));
  auto at = [&](int x, int y) { return &img.rgba[(y * kWidth + x) * 4]; };
  EXPECT_EQ(at(30, 30)[0], 255);
  EXPECT_EQ(at(30, 30)[1], 0);
  EXPECT_NE(at(60, 30)[1], 0) << "clipped away: the scene shows";
  EXPECT_EQ(at(210, 110)[1], 255);
  EXPECT_EQ(at(210, 110)[0], 0);
}

}  // namespace
}  // namespace fw
