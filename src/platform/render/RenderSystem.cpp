/*
 * Turns the live scene into one RenderFrame per draw and hands it to the attached device.
 * Components enter and leave a list for their type through Add and Remove, and BuildFrame reads
 * those lists afresh for each frame. Attach also hooks particle simulation into the loop's late
 * update, so particles advance apart from drawing. The device, hook, output size, queued debug
 * lines and last stats share one State, while the component lists stand outside it and outlive a
 * Detach.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/Volume.h"

namespace fw {
namespace {

// A hook of 0 means nothing is registered with the loop. The frame is kept between draws so that
// its cleared vectors reuse their memory.
struct State {
  std::unique_ptr<RenderDevice> device;
  FrameLoop* loop = nullptr;
  int hook = 0;
  int width = 1280;
  int height = 720;
  RenderFrame frame;
  std::vector<DebugLine> pendingLines;
  FrameStats stats;
};

State& S() {
  static State state;
  return state;
}

// No device, the start size. The lists of cameras, renderers and lights empty themselves as
// their components go with the world's objects.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] {
  // Must come before the assignment: a fresh State forgets the loop and hook id, which would leave
  // the particle callback registered.
  RenderSystem::Detach();
  S() = State{};
});

}  // namespace

// Adding an item twice keeps one entry, so a single Remove is enough to take it out.
template <class T>
void RenderSystem::Add(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// An item that is not listed is ignored. Erasing keeps the order of the rest, which decides
// between equally bright suns in BuildFrame.
template <class T>
void RenderSystem::Remove(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// The template bodies are in this source file, so other files link against these instantiations. A
// further component type needs its own Add and Remove lines here.
template void RenderSystem::Add(std::vector<Camera*>&, Camera*);
template void RenderSystem::Add(std::vector<MeshRenderer*>&, MeshRenderer*);
template void RenderSystem::Add(std::vector<Light*>&, Light*);
template void RenderSystem::Add(std::vector<ParticleSystem*>&, ParticleSystem*);
template void RenderSystem::Add(std::vector<Volume*>&, Volume*);
template void RenderSystem::Remove(std::vector<Camera*>&, Camera*);
template void RenderSystem::Remove(std::vector<MeshRenderer*>&, MeshRenderer*);
template void RenderSystem::Remove(std::vector<Light*>&, Light*);
template void RenderSystem::Remove(std::vector<ParticleSystem*>&, ParticleSystem*);
template void RenderSystem::Remove(std::vector<Volume*>&, Volume*);

// Function-local statics are built on first use, so a list exists however early a component
// registers.
std::vector<Camera*>& RenderSystem::cameraList() {
  static std::vector<Camera*> list;
  return list;
}
std::vector<MeshRenderer*>& RenderSystem::rendererList() {
  static std::vector<MeshRenderer*> list;
  return list;
}
std::vector<Light*>& RenderSystem::lightList() {
  static std::vector<Light*> list;
  return list;
}
std::vector<ParticleSystem*>& RenderSystem::particleList() {
  static std::vector<ParticleSystem*> list;
  return list;
}
std::vector<Volume*>& RenderSystem::volumeList() {
  static std::vector<Volume*> list;
  return list;
}

const std::vector<Camera*>& RenderSystem::cameras() {
  return cameraList();
}
const std::vector<MeshRenderer*>& RenderSystem::renderers() {
  return rendererList();
}
const std::vector<Light*>& RenderSystem::lights() {
  return lightList();
}
const std::vector<ParticleSystem*>& RenderSystem::particleSystems() {
  return particleList();
}
const std::vector<Volume*>& RenderSystem::volumes() {
  return volumeList();
}

// Detaching first removes an earlier hook, so attaching again does not step particles twice a
// frame. The loop is held by plain pointer and must live until Detach.
void RenderSystem::Attach(FrameLoop& loop, std::unique_ptr<RenderDevice> device) {
  Detach();
  State& s = S();
  s.device = std::move(device);
  s.loop = &loop;
  s.hook = loop.Add(FramePhase::LateUpdate,
                    [] { SimulateParticles(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// Can be repeated, since the loop and hook are zeroed after removal. The output size stays for the
// next device.
void RenderSystem::Detach() {
  State& s = S();
  if (s.loop && s.hook) s.loop->Remove(s.hook);
  s.loop = nullptr;
  s.hook = 0;
  s.device.reset();
  s.pendingLines.clear();
  s.stats = {};
}

RenderDevice* RenderSystem::device() {
  return S().device.get();
}

// A size with either side zero or negative is ignored whole: 1920 by 0 leaves the starting 1280 by
// 720 in place.
void RenderSystem::SetOutputSize(int width, int height) {
  if (width > 0 && height > 0) {
    S().width = width;
    S().height = height;
  }
}
int RenderSystem::outputWidth() {
  return S().width;
}
int RenderSystem::outputHeight() {
  return S().height;
}
const FrameStats& RenderSystem::stats() {
  return S().stats;
}

// A line lasts for one Render call, so a lasting line must be queued again each frame.
void RenderSystem::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
  S().pendingLines.push_back({from, to, color});
}

void RenderSystem::SimulateParticles(float deltaTime, float unscaledDeltaTime) {
  // A copy: a system's step never adds or removes systems, but being safe costs little.
  const std::vector<ParticleSystem*> systems = particleList();
  for (ParticleSystem* p : systems) {
    p->Simulate(p->useUnscaledTime ? unscaledDeltaTime : deltaTime);
  }
}

// Settings are copied into the frame, but meshes, materials and particles are referred to by plain
// pointer, so their owners must keep them until the device has drawn.
void RenderSystem::BuildFrame(RenderFrame& frame) {
  frame.items.clear();
  frame.cameras.clear();
  frame.pointLights.clear();
  frame.particles.clear();
  frame.lines.clear();
  frame.sun = SunLight{};
  frame.environment = RenderEnvironment::Current();
  frame.pipeline = RenderPipelineSettings::Current();
  frame.post = Volume::Active();

  for (const Camera* c : Camera::allCameras())
    frame.cameras.push_back(c->View());

  for (const MeshRenderer* r : rendererList()) {
    if (!r->enabled()) continue;
    const std::shared_ptr<Mesh> mesh = r->mesh();
    if (!mesh || !mesh->valid()) continue;
    const auto& materials = r->sharedMaterials();
    if (materials.empty()) continue;
    DrawItem item;
    item.mesh = mesh.get();
    item.localToWorld = r->transform()->localToWorldMatrix();
    item.worldBounds = r->bounds();
    item.castShadows = r->shadowCastingMode() == ShadowCastingMode::On;
    item.receiveShadows = r->receiveShadows();
    item.layer = r->gameObject()->layer();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      // When materials run short the last one repeats: with 2 materials, sub-meshes 0 to 3 use 0,
      // 1, 1, 1. The empty check above keeps size() - 1 from wrapping round.
      const auto& m = materials[std::min<size_t>(s, materials.size() - 1)];
      // An empty slot hides its own sub-mesh and leaves the others drawn.
      if (!m) continue;
      item.subMesh = s;
      item.material = m.get();
      frame.items.push_back(item);
    }
  }

  const Light* sun = nullptr;
  for (const Light* l : lightList()) {
    if (!l->enabled()) continue;
    if (l->type == LightType::Directional) {
      // The strongest directional light becomes the sun, and a tie keeps the one listed first:
      // intensities 1, 2, 2 pick the second light.
      if (!sun || l->intensity > sun->intensity) sun = l;
    } else {
      frame.pointLights.push_back({l->transform()->position(), l->range, l->color, l->intensity});
    }
  }
  if (sun) {
    frame.sun.enabled = true;
    frame.sun.direction = sun->transform()->forward();
    frame.sun.color = sun->color;
    frame.sun.intensity = sun->intensity;
    frame.sun.shadows = sun->shadows != LightShadows::None;
    frame.sun.shadowStrength = sun->shadowStrength;
    frame.sun.shadowBias = sun->shadowBias;
    frame.sun.shadowNormalBias = sun->shadowNormalBias;
    // Changes the frame's copy, leaving the current settings alone. A soft light does not turn
    // filtering back on when the settings have it off.
    if (sun->shadows == LightShadows::Hard) frame.pipeline.softShadows = false;
  }

  for (ParticleSystem* p : particleList()) {
    if (!p->material || p->particleCount() == 0) continue;
    p->PrepareDraw();
    ParticleBatch batch;
    batch.material = p->material.get();
    // Points at the system's own list instead of copying the particles, so that list must stay
    // unchanged until the frame is drawn.
    batch.particles = &p->drawn();
    batch.mode = p->settings().renderMode;
    batch.lengthScale = p->settings().lengthScale;
    batch.speedScale = p->settings().speedScale;
    batch.bounds = p->drawnBounds();
    batch.layer = p->gameObject()->layer();
    frame.particles.push_back(batch);
  }
  // Swapping moves the lines without copying, and the queue gets back the frame's emptied vector
  // to fill next.
  frame.lines.swap(S().pendingLines);
  S().pendingLines.clear();
}

void RenderSystem::Render() {
  State& s = S();
  // Headless runs draw nothing, so they need not gather anything either.
  if (!s.device || s.device->isNull()) {
    // Lines are dropped here too, otherwise a run without drawing would pile them up.
    s.pendingLines.clear();
    // The ids of meshes and textures that are gone wait for a GPU to free its copies; with
    // the null device there is none, and a long run must not collect them for ever.
    if (s.device) {
      Mesh::TakeReleased();
      Texture::TakeReleased();
    }
    return;
  }
  BuildFrame(s.frame);
  {
    s.device->Render(s.frame, s.width, s.height);
    s.stats = s.device->stats();
  }
}

}  // namespace fw
