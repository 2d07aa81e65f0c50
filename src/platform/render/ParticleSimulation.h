#pragma once
// Particle systems simulated on the CPU, independent of objects and drawing: emission over
// time and over distance, bursts, start values with random ranges from the system's own
// seeded generator, colour and size over life, gravity, drag, emitter shapes, local or world
// space. The ParticleSystem component wraps one of these; headless runs simulate exactly as
// windowed ones, so game logic that asks isPlaying() behaves the same everywhere.

#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/RenderFrame.h"

namespace fw {

template <class T>
class TypeBuilder;

/// A value, or a random value between two ends for each particle.
struct RandomRange {
  float min = 0.0f;
  float max = 0.0f;
  RandomRange() = default;
  RandomRange(float value) : min(value), max(value) {}  // NOLINT: a constant converts
  RandomRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick(RandomGenerator& random) const;
  static void Reflect(TypeBuilder<RandomRange>& t);
};

struct ColorRange {
  Color min = Color::white();
  Color max = Color::white();
  ColorRange() = default;
  ColorRange(Color c) : min(c), max(c) {}  // NOLINT: a constant converts
  ColorRange(Color a, Color b) : min(a), max(b) {}
  Color Pick(RandomGenerator& random) const;
  static void Reflect(TypeBuilder<ColorRange>& t);
};

/// Colours (alpha included) along a particle's life, 0 at birth and 1 at death.
struct ColorGradient {
  struct Key {
    float time = 0.0f;
    Color color = Color::white();
    static void Reflect(TypeBuilder<Key>& t);
  };
  std::vector<Key> keys;  ///< by time; empty means white
  Color Evaluate(float t) const;
  static void Reflect(TypeBuilder<ColorGradient>& t);
};

struct ParticleBurst {
  float time = 0.0f;  ///< seconds into the system's cycle
  RandomRange count = 10.0f;
  int cycles = 1;  ///< how many times (0: every interval while playing)
  float interval = 0.01f;
  static void Reflect(TypeBuilder<ParticleBurst>& t);
};

enum class EmitterShape : uint8_t {
  Point,       ///< from the emitter, along +Z
  Cone,        ///< from a disc of `radius`, spreading by `angle` around +Z
  Sphere,      ///< from inside a sphere of `radius`, outwards
  Hemisphere,  ///< the +Z half of the sphere
  Box,         ///< from inside `boxSize`, along +Z
};

enum class SimulationSpace : uint8_t {
  Local,  ///< particles move with the emitter
  World,  ///< particles stay where they were born (trails, smoke)
};

enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct ParticleSettings {
  float duration = 5.0f;  ///< length of one cycle in seconds
  bool looping = true;
  RandomRange startDelay = 0.0f;
  RandomRange startLifetime = 5.0f;
  RandomRange startSpeed = 5.0f;
  RandomRange startSize = 1.0f;
  RandomRange startRotation = 0.0f;  ///< degrees
  ColorRange startColor;
  /// Each particle takes a random bright hue instead (confetti); the start colour's alpha stays.
  bool randomHue = false;
  float gravityModifier = 0.0f;        ///< times the world's gravity (0, −9.81, 0)
  float drag = 0.0f;                   ///< velocity lost per second, as a fraction
  RandomRange angularVelocity = 0.0f;  ///< degrees per second
  SimulationSpace simulationSpace = SimulationSpace::Local;
  float simulationSpeed = 1.0f;
  int maxParticles = 1000;
  bool playOnAwake = true;

  RandomRange rateOverTime = 10.0f;     ///< particles per second
  RandomRange rateOverDistance = 0.0f;  ///< particles per metre the emitter moves
  std::vector<ParticleBurst> bursts;

  EmitterShape shape = EmitterShape::Cone;
  float angle = 25.0f;  ///< cone half-angle in degrees
  float radius = 1.0f;
  Vector3 boxSize = Vector3::one();
  /// Extra speed along the direction away from the shape's centre (sphere shapes).
  float randomizeDirection = 0.0f;  ///< 0 .. 1: blends the direction towards a random one

  /// Colour over life, multiplied with the start colour (empty: no change).
  ColorGradient colorOverLifetime;
  /// Size factor over life, evaluated at 0..1 (no keys: no change).
  Curve sizeOverLifetime;

  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;
  float speedScale = 0.0f;

  uint32_t seed = 1;

  static void Reflect(TypeBuilder<ParticleSettings>& t);
};

class ParticleSimulation {
 public:
  struct Particle {
    Vector3 position;  ///< in the simulation space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    Color startColor = Color::white();
  };

  ParticleSettings settings;

  /// Starts (or resumes) emitting; a stopped system starts a new cycle.
  void Play();
  /// Stops emitting; the particles alive live out their lives unless asked to clear.
  void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
  /// Removes every particle.
  void Clear();
  /// Emits count particles at once, playing or not.
  void Emit(int count, const Matrix4x4& emitterToWorld);
  /// Advances by dt seconds with the emitter at emitterToWorld.
  void Simulate(float dt, const Matrix4x4& emitterToWorld);

  /// True from Play until Stop, or until a non-looping system has emitted its cycle and its
  /// last particle has died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  /// True while playing or while particles remain.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  /// The particles as the renderer draws them, in world space.
  void Fill(const Matrix4x4& emitterToWorld, std::vector<ParticleVertex>& out,
            Bounds& worldBounds) const;

 private:
  /// How many more particles the cap lets in (never below 0).
  int Room() const;
  void Spawn(int count, const Matrix4x4& emitterToWorld, float spreadDt);
  void Reseed();

  std::vector<Particle> particles_;
  RandomGenerator random_{1};
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float delay_ = 0.0f;
  float emitCarry_ = 0.0f;
  float distanceCarry_ = 0.0f;
  bool hasLastPosition_ = false;
  Vector3 lastPosition_;
  std::vector<int> burstsFired_;
};

}  // namespace fw
