// The renderer's components without a GPU: cameras' conversions, which camera is main,
// material instances, what a frame gathers, and particle systems running headless.

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/StaticBatching.h"
#include "platform/render/Volume.h"

namespace fw {
namespace {

// Gives each test its own world with the render system attached to that world's loop and a null
// device behind it, so frames can be built and inspected without drawing. The output is 1280 by
// 720, which puts the screen centre at (640, 360) in the camera tests.
class RenderComponents : public ::testing::Test {
 protected:
  RenderComponents() {
    RenderSystem::Attach(world_.loop(), CreateNullRenderDevice());
    RenderSystem::SetOutputSize(1280, 720);
    // Handed to the world so that detaching is part of the world's own teardown; the tests need no
    // cleanup of their own.
    world_.AddTeardown([] { RenderSystem::Detach(); });
  }
  // The default tag makes the camera a candidate for Camera::main(); pass another tag to keep it
  // out of that choice.
  Camera* MakeCamera(const char* name, Vector3 position, const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform()->SetPosition(position);
    return go->AddComponent<Camera>();
  }
  TestWorld world_;
};

TEST_F(RenderComponents, CameraConversionsRoundTripForBothProjections) {
  Camera* cam = MakeCamera("Cam", {2, 3, -10});
  cam->transform()->SetRotation(Quaternion::Euler(10, 20, 0));
  const Vector3 points[] = {{2, 3, 0}, {5, 1, 4}, {-3, 6, 20}};
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (const Vector3& p : points) {
      // The z of a screen point is its distance in front of the camera. ScreenToWorldPoint needs
      // it to find the way back, since x and y alone describe a whole ray.
      Vector3 screen = cam->WorldToScreenPoint(p);
      Vector3 back = cam->ScreenToWorldPoint(screen);
      EXPECT_NEAR((back - p).magnitude(), 0.0f, 1e-3f) << (ortho ? "ortho" : "perspective");
      // The ray through that screen point passes through the world point.
      Ray ray = cam->ScreenPointToRay(screen);
      Vector3 toPoint = p - ray.origin;
      // Taking away the part of toPoint that runs along the ray leaves the perpendicular offset,
      // whose length is the distance from point to ray. This holds only for a direction of length
      // 1.
      Vector3 off = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
      EXPECT_NEAR(off.magnitude(), 0.0f, 1e-3f);
    }
  }
  // Screen space starts at the bottom-left: a point up and to the right of the view centre
  // lands up and to the right of the screen centre.
  cam->orthographic = false;
  // Unrotated at (2, 3, -10), the camera looks along +z. The point (4, 5, 0) is then 2 right, 2 up
  // and 10 ahead, and the view centre at depth 10 is (2, 3, 0).
  cam->transform()->SetRotation(Quaternion::identity());
  Vector3 s = cam->WorldToScreenPoint({4, 5, 0});
  EXPECT_GT(s.x, 640.0f);
  EXPECT_GT(s.y, 360.0f);
  EXPECT_NEAR(s.z, 10.0f, 1e-4f);
  Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, 10.0f});
  EXPECT_NEAR((centre - Vector3(2, 3, 0)).magnitude(), 0.0f, 1e-4f);
}

TEST_F(RenderComponents, MainCameraIsTheFirstEnabledTaggedOneAndDepthOrdersDrawing) {
  Camera* levelCam = MakeCamera("Level", {0, 0, -10});
  Camera* finishCam = MakeCamera("Finish", {0, 0, -5});
  Camera* overlay = MakeCamera("Overlay", {0, 0, 0}, "Untagged");
  overlay->depth = 5;
  finishCam->depth = 1;
  // Depth has no say in which camera is main: the untagged overlay has depth 5 and is still passed
  // over.
  EXPECT_EQ(Camera::main(), levelCam);
  levelCam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), finishCam);
  // The object goes off before the component comes back on, so the next check depends on the
  // object's state alone.
  levelCam->gameObject()->SetActive(false);
  levelCam->SetEnabled(true);
  EXPECT_EQ(Camera::main(), finishCam) << "an inactive object's camera is not drawn";
  levelCam->gameObject()->SetActive(true);
  // levelCam was switched back on last and still comes first, so the list follows depth, with 1
  // for finishCam and 5 for overlay, and not the order of enabling.
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], levelCam);
  EXPECT_EQ(all[2], overlay);
}

TEST_F(RenderComponents, MaterialInstancesLeaveTheSharedMaterialAlone) {
  auto shared = Material::Create("crate");
  auto mesh = Mesh::Create(MeshBuilder::Box({1, 1, 1}));
  MeshRenderer* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  MeshRenderer* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  for (MeshRenderer* r : {a, b}) {
    r->SetMesh(mesh);
    r->SetSharedMaterial(shared);
  }
  // The first call to material() copies the shared material and makes this renderer use the copy,
  // and later calls return that same copy. Renderer b is never asked for its own, so it keeps the
  // shared one, and the frame must show a different material for each.
  const auto& own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "one copy, made once";
  own->mainTextureOffset = {0.5f, 0};
  EXPECT_EQ(shared->mainTextureOffset, Vector2::zero());
  EXPECT_EQ(b->sharedMaterial(), shared);

  RenderFrame frame;
  RenderSystem::BuildFrame(frame);
  ASSERT_EQ(frame.items.size(), 2u);
  EXPECT_EQ(frame.items[0].material, own.get());
  EXPECT_EQ(frame.items[1].material, shared.get());
}

TEST_F(RenderComponents, FrameGathersOnlyEnabledActiveRenderersWithTheirWorldPose) {
  auto mesh = Mesh::Create(MeshBuilder::Box({2, 2, 2}));
  auto material = Material::Create();
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* child = GameObject::Create("Child");
  // World position is (10, 0, 0) + (0, 1, 0) = (10, 1, 0). The 2 m box has half-sizes of 1, and
  // the x scale of 2 makes the extents (2, 1, 1).
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition({0, 1, 0});
  child->transform()->SetLocalScale({2, 1, 1});
  child->AddComponent<MeshFilter>()->SetMesh(mesh);
  MeshRenderer* r = child->AddComponent<MeshRenderer>();
  // The box has one sub-mesh, so the spare material must not add a second draw item.
  r->SetSharedMaterials({material, material});  // more materials than sub-meshes
  r->SetShadowCastingMode(ShadowCastingMode::Off);

  // This one is off through its component and the next through its object. Both have a mesh and a
  // material, so nothing else can be what keeps them out of the frame.
  MeshRenderer* hidden = GameObject::Create("Hidden")->AddComponent<MeshRenderer>();
  hidden->SetMesh(mesh);
  hidden->SetSharedMaterial(material);
  hidden->SetEnabled(false);
  MeshRenderer* asleep = GameObject::Create("Asleep")->AddComponent<MeshRenderer>();
  asleep->SetMesh(mesh);
  asleep->SetSharedMaterial(material);
  asleep->gameObject()->SetActive(false);

  RenderFrame frame;
  RenderSystem::BuildFrame(frame);
  ASSERT_EQ(frame.items.size(), 1u);
  const DrawItem& item = frame.items[0];
  EXPECT_FALSE(item.castShadows);
  EXPECT_EQ(item.localToWorld.position(), Vector3(10, 1, 0));
  EXPECT_EQ(item.worldBounds.center, Vector3(10, 1, 0));
  EXPECT_EQ(item.worldBounds.extents, Vector3(2, 1, 1));

  parent->transform()->SetPosition({0, 0, 0});
  // Read straight from the renderer with no new frame built, so the bounds must come from the
  // current transform.
  EXPECT_EQ(r->bounds().center, Vector3(0, 1, 0)) << "bounds follow the moved parent";
}

TEST_F(RenderComponents, SunIsTheBrightestDirectionalLightAndVolumesByPriority) {
  GameObject* a = GameObject::Create("Sun");
  a->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
  Light* sun = a->AddComponent<Light>();
  sun->intensity = 1.5f;
  // A second directional light, weaker than the sun at 0.3 against 1.5; it must not become
  // frame.sun. The lamp is a point light and goes to its own list.
  GameObject::Create("Fill")->AddComponent<Light>()->intensity = 0.3f;
  Light* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
  lamp->type = LightType::Point;

  Volume* low = GameObject::Create("Global")->AddComponent<Volume>();
  Volume* high = GameObject::Create("Finish")->AddComponent<Volume>();
  high->priority = 1;
  RenderFrame frame;
  RenderSystem::BuildFrame(frame);
  EXPECT_TRUE(frame.sun.enabled);
  EXPECT_FLOAT_EQ(frame.sun.intensity, 1.5f);
  EXPECT_NEAR((frame.sun.direction - a->transform()->forward()).magnitude(), 0.0f, 1e-6f);
  EXPECT_EQ(frame.pointLights.size(), 1u);
  // The enabled volume with the higher priority supplies the profile. The frame holds a bare
  // pointer to it, so the volume's profile has to outlive the frame's use.
  EXPECT_EQ(frame.post, high->profile.get());
  high->SetEnabled(false);
  EXPECT_EQ(Volume::Active(), low->profile.get());
}

TEST_F(RenderComponents, ParticleSystemsRunHeadlessThroughTheFrame) {
  GameObject* go = GameObject::Create("Splash");
  // Inactive during setup, so the preset is already in place when the object wakes and starts
  // playing.
  go->SetActive(false);
  ParticleSystem* splash = go->AddComponent<ParticleSystem>();
  splash->UsePreset(ParticlePreset::Splash);  // a one-shot burst
  EXPECT_FALSE(splash->isPlaying());
  go->SetActive(true);  // plays on awake
  EXPECT_TRUE(splash->isPlaying());
  world_.Tick();
  EXPECT_GT(splash->particleCount(), 30);
  world_.RunSeconds(3.0);
  EXPECT_EQ(splash->particleCount(), 0);
  EXPECT_FALSE(splash->isPlaying()) << "the burst is over";

  GameObject* wheel = GameObject::Create("Wheel");
  ParticleSystem* smoke = wheel->AddComponent<ParticleSystem>();
  smoke->UsePreset(ParticlePreset::SkidSmoke);
  smoke->settings().playOnAwake = false;
  GameObject* flame = GameObject::Create("Flame");
  flame->transform()->SetParent(wheel->transform());
  ParticleSystem* nitro = flame->AddComponent<ParticleSystem>();
  nitro->UsePreset(ParticlePreset::NitroFlame);
  // Stopped by hand, so that its playing again below can only come from Play on the parent.
  nitro->Stop();
  smoke->Play();  // children too
  EXPECT_TRUE(nitro->isPlaying());
  // Passing false limits the stop to this system and leaves the child running.
  smoke->Stop(false);
  EXPECT_FALSE(smoke->isPlaying());
  EXPECT_TRUE(nitro->isPlaying());
  world_.Run(10);
  EXPECT_GT(nitro->particleCount(), 0);
  // Switching off the parent reaches the flame below it, whose particles and playing state are
  // both dropped.
  wheel->SetActive(false);
  EXPECT_EQ(nitro->particleCount(), 0) << "deactivating clears";
  EXPECT_FALSE(nitro->isPlaying());
}

// Each run builds a fresh TestWorld, and the seeds must start over with it. A seed taken from the
// clock, or from a counter that lasts as long as the process, would make the second run differ
// from the first.
TEST(ParticleSystemSeeds, CopiesOfOneEffectDifferAndARepeatedRunRepeatsThem) {
  auto run = [] {
    TestWorld world;
    std::vector<uint32_t> seeds;
    for (int i = 0; i < 3; ++i) {
      ParticleSystem* p = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
      p->UsePreset(ParticlePreset::Dust);
      seeds.push_back(p->settings().seed);
    }
    return seeds;
  };
  std::vector<uint32_t> first = run();
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first[1], first[2]);
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

TEST_F(RenderComponents, HeadlessFramesForgetTheMeshesAndTexturesThatAreGone) {
  // Their ids are kept for a GPU that frees its copies; with none, a long run must not
  // collect them for ever.
  for (int i = 0; i < 3; ++i) {
    // Nobody keeps the returned handle, so the mesh is gone by the end of the statement and its id
    // joins the released list; the texture below goes the same way.
    Mesh::Create(MeshBuilder::Quad(1, 1));
    Texture::Create(2, 2, PixelFormat::Rgba8);
  }
  // Even with the null device, drawing a frame has to empty both lists, which the two checks then
  // find with nothing left to take.
  RenderSystem::Render();
  EXPECT_TRUE(Mesh::TakeReleased().empty());
  EXPECT_TRUE(Texture::TakeReleased().empty());
}

TEST_F(RenderComponents, StaticPiecesMergeIntoOneMeshPerMaterialAndArea) {
  auto red = Material::Create("red");
  auto grey = Material::Create("grey");
  GameObject* level = GameObject::Create("Level");
  size_t triangles = 0;
  for (int i = 0; i < 60; ++i) {
    GameObject* piece = GameObject::Create("Piece");
    piece->transform()->SetParent(level->transform());
    piece->transform()->SetPosition({i * 2.0f, 0, 0});
    MeshRenderer* r = piece->AddComponent<MeshRenderer>();
    // Every piece its own size, so its own mesh: nothing to instance.
    r->SetMesh(Mesh::Create(MeshBuilder::Box({1, 1.0f + i * 0.01f, 1})));
    // Colours alternate along the row, so every 50 m cell holds pieces of both.
    r->SetSharedMaterial(i % 2 ? red : grey);
    triangles += r->mesh()->data().triangleCount();
  }
  // A two-material piece whose second material is found nowhere else.
  MeshData quad = MeshBuilder::Quad(1, 1);
  MeshRenderer* sign = GameObject::Create("Sign")->AddComponent<MeshRenderer>();
  sign->transform()->SetParent(level->transform());
  // Two quads merged into one mesh, the second one 1 m higher and in sub-mesh 1. Its red half
  // joins red pieces that are merged anyway, so only the paint half needs a mesh of its own: 3 × 2
  // + 1 = 7.
  sign->SetMesh(Mesh::Create(
      Merge({{&quad, Matrix4x4::identity(), 0}, {&quad, Matrix4x4::Translate({0, 1, 0}), 1}})));
  auto paint = Material::Create("paint");
  sign->SetSharedMaterials({red, paint});
  // Two quads of two triangles each. With 60 boxes of 12 the total is 724, which merging must
  // neither lose nor double.
  triangles += 4;

  std::vector<MeshRenderer*> made = CombineStatic(level, {50.0f});
  // 120 m of pieces in 50 m cells: 3 cells, two materials each, and the sign's paint.
  EXPECT_EQ(made.size(), 7u);
  RenderFrame frame;
  RenderSystem::BuildFrame(frame);
  EXPECT_EQ(frame.items.size(), made.size()) << "the originals are switched off";
  size_t mergedTriangles = 0;
  for (const DrawItem& item : frame.items) {
    // An item draws one sub-mesh, so that range is counted and not the whole mesh.
    mergedTriangles += item.mesh->data().subMesh(item.subMesh).indexCount / 3;
  }
  EXPECT_EQ(mergedTriangles, triangles);
  // The pieces' world positions are baked in.
  Vector3 lo, hi;
  // One box is 1 m wide. A span of 40 m is possible only if the vertices carry the positions of
  // the pieces.
  made[0]->mesh()->data().MinMax(lo, hi);
  EXPECT_GE(hi.x - lo.x, 40.0f);
  EXPECT_FALSE(sign->enabled());
}

// A level merges its pieces while its scene is being built, when no object is active yet;
// pieces under a switched-off parent stay as they are.
TEST_F(RenderComponents, PiecesMergeWhileTheirSceneIsBeingBuilt) {
  auto red = Material::Create("red");
  std::vector<MeshRenderer*> made;
  MeshRenderer* hidden = nullptr;
  // This only registers the builder; it runs inside LoadSceneNow below. The captures are by
  // reference, so made and hidden are filled by then and stay empty if the load fails.
  SceneManager::AddToBuild(7, "Merged level", [&] {
    GameObject* level = GameObject::Create("Level");
    GameObject* off = GameObject::Create("Off");
    off->transform()->SetParent(level->transform());
    off->SetActive(false);
    for (int i = 0; i < 4; ++i) {
      GameObject* piece = GameObject::Create("Piece");
      piece->transform()->SetParent(i < 3 ? level->transform() : off->transform());
      MeshRenderer* r = piece->AddComponent<MeshRenderer>();
      r->SetMesh(Mesh::Create(MeshBuilder::Box({1, 1.0f + i * 0.1f, 1})));
      r->SetSharedMaterial(red);
      // Overwritten on each pass, so it ends up as the fourth piece, the one under the
      // switched-off parent.
      hidden = r;
    }
    made = CombineStatic(level);
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow(7));
  ASSERT_EQ(made.size(), 1u);
  // Three merged boxes of 12 triangles; a fourth would make it 48.
  EXPECT_EQ(made[0]->mesh()->data().triangleCount(), 3u * 12u);
  EXPECT_TRUE(hidden->enabled()) << "the piece under the switched-off parent is not merged";
  RenderFrame frame;
  RenderSystem::BuildFrame(frame);
  // The three merged originals are disabled. The fourth is still enabled as a component, but its
  // inactive parent keeps it out, which leaves the merged mesh alone.
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(frame.items[0].mesh, made[0]->mesh().get());
}

TEST_F(RenderComponents, MergedPiecesComeOutInTheOrderTheirMaterialsWereMade) {
  // Materials made after others were freed usually take the freed memory, so their
  // addresses sort before older ones; what is merged must not come out in address order.
  std::vector<std::shared_ptr<Material>> spare = {Material::Create("spare"),
                                                  Material::Create("spare")};
  auto a = Material::Create("a");
  auto b = Material::Create("b");
  // Frees two materials' memory, which c and d are then likely to take, while a and b were made
  // with that memory still in use.
  spare.clear();
  auto c = Material::Create("c");
  auto d = Material::Create("d");
  GameObject* level = GameObject::Create("Level");
  // The pieces come in the order d, b, c, a, so merging in the order met would fail as well as
  // address order. All sit at one spot, in one cell, so each material gives a single merged mesh.
  for (const auto& material : {d, b, c, a, d, b, c, a}) {
    GameObject* piece = GameObject::Create("Piece");
    piece->transform()->SetParent(level->transform());
    MeshRenderer* r = piece->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Create(MeshBuilder::Box({1, 1, 1})));
    r->SetSharedMaterial(material);
  }
  std::vector<std::string> names;
  for (MeshRenderer* r : CombineStatic(level, {50.0f}))
    names.push_back(r->gameObject()->name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Combined a", "Combined b", "Combined c", "Combined d"}));
}

}  // namespace
}  // namespace fw
