/*
 * Connects a particle simulation to a scene object. Enabling puts the component in the render
 * system's particle list, and disabling or destroying takes it out. Simulate and Emit hand the
 * transform's current matrix to sim_, which owns the particles; PrepareDraw then turns them into
 * the vertices and bounds in drawn_ and drawnBounds_, which stay as they are until the next
 * PrepareDraw or clear.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace fw {
namespace {

// One material is built on the first call and shared by each system that keeps the default, so
// editing it in place shows on them all.
std::shared_ptr<Material> DefaultParticleMaterial() {
  static std::shared_ptr<Material> material = Material::Create("particles", ShaderKind::Particles);
  return material;
}

}  // namespace

ParticleSystem::ParticleSystem() : material(DefaultParticleMaterial()) {}

ParticleSystem::~ParticleSystem() {
  RenderSystem::Remove(RenderSystem::particleList(), this);
}

// After creation the seed already holds the hierarchy mix, so it outlives the preset's settings.
// Before creation the preset's own seed stays, and OnCreate mixes it later.
void ParticleSystem::UsePreset(ParticlePreset preset) {
  const uint32_t seed = sim_.settings.seed;
  sim_.settings = PresetSettings(preset);
  if (autoRandomSeed && created()) sim_.settings.seed = seed;
  material = PresetMaterial(preset);
}

void ParticleSystem::OnCreate() {
  // The object's place in its hierarchy (names and sibling positions up to the root) tells
  // copies apart and is the same in every run that builds the same scene.
  if (autoRandomSeed) {
    uint32_t h = sim_.settings.seed;
    for (const Transform* t = transform(); t; t = t->parent()) {
      for (char c : t->gameObject()->name())
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
      h = (h ^ static_cast<uint32_t>(t->GetSiblingIndex())) * 0x9E3779B1u;
    }
    sim_.settings.seed = h;
  }
}

void ParticleSystem::OnEnable() {
  RenderSystem::Add(RenderSystem::particleList(), this);
  if (sim_.settings.playOnAwake) sim_.Play();
}

void ParticleSystem::OnDisable() {
  RenderSystem::Remove(RenderSystem::particleList(), this);
  sim_.Stop(StopBehavior::StopEmittingAndClear);
  // Without this, drawn() would still return the last prepared vertices after the simulation was
  // emptied.
  drawn_.clear();
}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(false))
    fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // An inactive object does not play (as with every component that needs its object).
    if (p.gameObject()->activeInHierarchy()) p.sim_.Play();
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) { p.sim_.Stop(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.sim_.Clear();
    p.drawn_.clear();
  });
}

void ParticleSystem::Emit(int count) {
  sim_.Emit(count, transform()->localToWorldMatrix());
}

void ParticleSystem::Simulate(float deltaTime) {
  sim_.Simulate(deltaTime, transform()->localToWorldMatrix());
}

void ParticleSystem::PrepareDraw() {
  sim_.Fill(transform()->localToWorldMatrix(), drawn_, drawnBounds_);
}

}  // namespace fw
