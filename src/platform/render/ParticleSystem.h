#pragma once
// A particle system on an object: emits from the object's transform and draws its particles
// as camera-facing quads with its material. It simulates every frame whether or not anything
// is drawn, so headless runs see the same isPlaying() and particle counts.
//
// With playOnAwake (in settings) it starts when its object becomes active; deactivating the
// object stops it and clears its particles. Play, Stop and Clear also reach the particle
// systems of child objects unless told not to.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSimulation.h"

namespace fw {

template <class T>
class TypeBuilder;

class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  /// Everything the simulation uses; change it at any time.
  ParticleSettings& settings() { return sim_.settings; }
  const ParticleSettings& settings() const { return sim_.settings; }
  std::shared_ptr<Material> material;
  /// Menus shown while the game is paused keep their particles moving.
  bool useUnscaledTime = false;
  /// Mixes the object's creation order into the seed, so copies of one effect differ (and
  /// still repeat from run to run).
  bool autoRandomSeed = true;

  /// The settings and shared material of a preset.
  void UsePreset(ParticlePreset preset);

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return sim_.isPlaying(); }
  bool isEmitting() const { return sim_.isEmitting(); }
  bool isStopped() const { return !sim_.IsAlive(); }
  bool IsAlive() const { return sim_.IsAlive(); }
  int particleCount() const { return sim_.particleCount(); }
  float time() const { return sim_.time(); }
  const ParticleSimulation& simulation() const { return sim_; }

  /// One step (the render system calls it every frame with the right clock).
  void Simulate(float deltaTime);
  /// The particles as last prepared for drawing.
  const std::vector<ParticleVertex>& drawn() const { return drawn_; }
  const Bounds& drawnBounds() const { return drawnBounds_; }
  void PrepareDraw();

  /// The fields scene files and clones carry (RenderTypes.cpp).
  static void Reflect(TypeBuilder<ParticleSystem>& t);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Fn>
  void ForEach(bool withChildren, Fn fn);
  ParticleSimulation sim_;
  std::vector<ParticleVertex> drawn_;
  Bounds drawnBounds_;
};

}  // namespace fw
