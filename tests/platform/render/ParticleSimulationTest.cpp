/*
 * Steps a ParticleSimulation by hand, without a scene or a device. A test fills in settings,
 * starts emission with Play or places particles with Emit, advances time, and reads the result
 * from particleCount, particles or Fill. Plain gives a setup whose particles stay put and outlive
 * the tests, so unless a test changes it the live count equals the number emitted. The emitter's
 * pose is passed to Simulate at every step, and its movement between steps is what feeds emission
 * over distance. The last test walks the presets and their materials.
 */
#include "platform/render/ParticleSimulation.h"

#include <gtest/gtest.h>

#include "platform/render/ParticlePresets.h"

namespace fw {
namespace {

const Matrix4x4 kHere = Matrix4x4::identity();

ParticleSettings Plain() {
  ParticleSettings s;
  s.rateOverTime = 10.0f;
  s.startLifetime = 100.0f;
  s.startSpeed = 0.0f;
  s.shape = EmitterShape::Point;
  return s;
}

void Advance(ParticleSimulation& p, float seconds, const Matrix4x4& at = kHere, float dt = 0.01f) {
  // The small margin keeps a sum that rounding left a hair below seconds from adding one more
  // step: 1 s at 0.01 s is meant to be 100 steps, and an extra one could shift the exact counts
  // checked below.
  for (float t = 0; t < seconds - 1e-6f; t += dt)
    p.Simulate(dt, at);
}

TEST(ParticleSimulation, EmitsByTimeAndByDistanceOnlyWhilePlaying) {
  ParticleSimulation p;
  p.settings = Plain();
  Advance(p, 1.0f);
  EXPECT_EQ(p.particleCount(), 0) << "not playing yet";
  p.Play();
  Advance(p, 1.0f);
  EXPECT_EQ(p.particleCount(), 10);

  ParticleSimulation moving;
  moving.settings = Plain();
  moving.settings.rateOverTime = 0.0f;
  moving.settings.rateOverDistance = 2.0f;
  moving.Play();
  Advance(moving, 0.5f);
  EXPECT_EQ(moving.particleCount(), 0) << "a still emitter leaves no trail";
  // The still run above left the emitter at the origin, so step 1 already covers 0.1 m and 50
  // steps cover 5 m. Counting from 0 to 49 would cover 4.9 m.
  for (int i = 1; i <= 50; ++i)
    moving.Simulate(0.01f, Matrix4x4::Translate({i * 0.1f, 0, 0}));
  EXPECT_EQ(moving.particleCount(), 10) << "5 m at 2 per metre";
}

TEST(ParticleSimulation, StopEndsPlayingAtOnceAndTheParticlesLiveOut) {
  ParticleSimulation p;
  p.settings = Plain();
  p.settings.startLifetime = 0.5f;
  p.Play();
  Advance(p, 0.3f);
  ASSERT_GT(p.particleCount(), 0);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(p.IsAlive());
  const int before = p.particleCount();
  // The oldest particle is about 0.3 s old here and lives 0.5 s, so this 0.1 s kills none; the 0.6
  // s that follows outlasts even the youngest.
  Advance(p, 0.1f);
  EXPECT_LE(p.particleCount(), before) << "no new particles after Stop";
  Advance(p, 0.6f);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.IsAlive());

  p.Play();
  Advance(p, 0.3f);
  p.Stop(StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(p.particleCount(), 0);
}

TEST(ParticleSimulation, OneShotBurstPlaysUntilItsLastParticleDies) {
  ParticleSimulation p;
  p.settings = Plain();
  p.settings.looping = false;
  p.settings.duration = 0.5f;
  p.settings.rateOverTime = 0.0f;
  p.settings.startLifetime = 1.0f;
  // Read as time, count, repeats and interval: 20 at 0 s, then 5 at 0.2 s and 5 more at 0.3 s. The
  // last ones die at about 1.3 s, well past the 0.5 s duration, and the final check comes at 1.55
  // s.
  p.settings.bursts = {{0.0f, 20.0f, 1, 0.01f}, {0.2f, 5.0f, 2, 0.1f}};
  p.Play();
  Advance(p, 0.05f);
  EXPECT_EQ(p.particleCount(), 20);
  Advance(p, 0.3f);
  EXPECT_EQ(p.particleCount(), 30) << "the second burst fired twice";
  EXPECT_TRUE(p.isPlaying());
  Advance(p, 1.2f);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isPlaying()) << "a finished one-shot stops by itself";
}

TEST(ParticleSimulation, LoopingRestartsBurstsEachCycle) {
  ParticleSimulation p;
  p.settings = Plain();
  p.settings.duration = 1.0f;
  p.settings.rateOverTime = 0.0f;
  p.settings.bursts = {{0.5f, 3.0f, 1, 0.01f}};
  p.Play();
  // With 1 s cycles the burst fires at 0.5, 1.5 and 2.5 s, and no particle dies in between: 3 × 3
  // = 9.
  Advance(p, 3.0f);
  EXPECT_EQ(p.particleCount(), 9);
  EXPECT_TRUE(p.isPlaying());
}

TEST(ParticleSimulation, LocalParticlesFollowTheEmitterWorldOnesStay) {
  for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
    ParticleSimulation p;
    p.settings = Plain();
    p.settings.simulationSpace = space;
    // Emit works without Play. The particle is born at the origin before the emitter jumps 5 m.
    p.Emit(1, kHere);
    const Matrix4x4 moved = Matrix4x4::Translate({5, 0, 0});
    p.Simulate(0.01f, moved);
    std::vector<ParticleVertex> drawn;
    Bounds bounds;
    p.Fill(moved, drawn, bounds);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].position.x, space == SimulationSpace::Local ? 5.0f : 0.0f, 1e-4f);
    EXPECT_TRUE(bounds.Contains(drawn[0].position));
  }
}

TEST(ParticleSimulation, GravityDragAndLifeCurvesShapeEachParticle) {
  ParticleSimulation p;
  p.settings = Plain();
  p.settings.gravityModifier = 1.0f;
  p.settings.startLifetime = 2.0f;
  p.settings.startColor = Color(1, 0, 0, 1);
  p.settings.colorOverLifetime = {{{0.0f, Color::white()}, {1.0f, Color(1, 1, 1, 0)}}};
  p.settings.sizeOverLifetime = Curve::Linear(0, 1, 1, 3);
  p.Emit(1, kHere);
  // 1 s of a 2 s life is the middle of both curves: alpha 0.5, and size 2 between 1 and 3. The
  // life colour multiplies the start colour, so white leaves red as it is. Steps of 0.01 s can
  // miss the exact fall of 4.905 m by about 0.05 m, hence the wider tolerance on the position.
  Advance(p, 1.0f);
  std::vector<ParticleVertex> drawn;
  Bounds bounds;
  p.Fill(kHere, drawn, bounds);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].velocity.y, -9.81f, 0.01f);
  EXPECT_NEAR(drawn[0].position.y, -0.5f * 9.81f, 0.1f);
  EXPECT_NEAR(drawn[0].color.a, 0.5f, 0.01f) << "half way through its life";
  EXPECT_FLOAT_EQ(drawn[0].color.r, 1.0f);
  EXPECT_FLOAT_EQ(drawn[0].color.g, 0.0f);
  EXPECT_NEAR(drawn[0].size, 2.0f, 0.02f);

  ParticleSimulation slowed;
  slowed.settings = Plain();
  slowed.settings.startSpeed = 10.0f;
  slowed.settings.drag = 2.0f;
  slowed.Emit(1, kHere);
  Advance(slowed, 0.5f);
  EXPECT_LT(slowed.particles()[0].velocity.magnitude(), 10.0f * 0.5f);
}

TEST(ParticleSimulation, MaxParticlesCapsAndTheSeedRepeatsARun) {
  auto run = [](uint32_t seed) {
    ParticleSimulation p;
    p.settings = PresetSettings(ParticlePreset::SkidSmoke);
    p.settings.seed = seed;
    p.settings.maxParticles = 25;  // 28 a second, none dies within the first second
    p.Play();
    Advance(p, 1.0f);
    // The lambda's plain return type makes this a copy, which outlives p.
    return p.particles();
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 25u);
  ASSERT_EQ(b.size(), 25u);
  for (size_t i = 0; i < a.size(); ++i)
    EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleSimulation, CountsFarBeyondTheCapOrBeforeTheCycleStayInBounds) {
  // Rates so large that a step's count has no int fill the cap and no more.
  struct Case {
    const char* what;
    float rate;
    float perMetre;
  } cases[] = {{"over time", 1e12f, 0.0f}, {"over distance", 0.0f, 1e12f}};
  for (const Case& c : cases) {
    ParticleSimulation p;
    p.settings = Plain();
    p.settings.rateOverTime = c.rate;
    p.settings.rateOverDistance = c.perMetre;
    p.settings.maxParticles = 50;
    p.Play();
    // Moving 1 m a step feeds the distance case. One step asks for 1e12 × 0.01 = 1e10 particles
    // over time, or 1e12 over distance, both above the 2147483647 a 32-bit int can hold.
    for (int i = 0; i < 3; ++i)
      p.Simulate(0.01f, Matrix4x4::Translate({i * 1.0f, 0, 0}));
    EXPECT_EQ(p.particleCount(), 50) << c.what;
  }
  // A repeating burst written before the cycle begins starts with the cycle, instead of
  // firing every repeat it has missed at once.
  ParticleSimulation early;
  early.settings = Plain();
  early.settings.rateOverTime = 0.0f;
  // From -1e6 s at one firing per 0.01 s, 100 million repeats would be overdue; the single step
  // below must give one firing of 10.
  early.settings.bursts = {{-1e6f, 10.0f, 0, 0.01f}};
  early.Play();
  early.Simulate(0.01f, kHere);
  EXPECT_EQ(early.particleCount(), 10);
}

TEST(ParticlePresets, EveryPresetEmitsWithinItsCapAndHasASharedMaterial) {
  // Relies on Confetti being the last enumerator and on the values running on from 0; a preset
  // placed after it would go unchecked.
  for (int i = 0; i <= static_cast<int>(ParticlePreset::Confetti); ++i) {
    const auto preset = static_cast<ParticlePreset>(i);
    SCOPED_TRACE(ParticlePresetName(preset));
    EXPECT_EQ(ParticlePresetFromName(ParticlePresetName(preset)), preset);
    ParticleSimulation p;
    p.settings = PresetSettings(preset);
    p.Play();
    Advance(p, 0.3f, kHere, 1.0f / 60);
    EXPECT_GT(p.particleCount(), 0);
    EXPECT_LE(p.particleCount(), p.settings.maxParticles);
    auto material = PresetMaterial(preset);
    ASSERT_TRUE(material);
    EXPECT_EQ(material, PresetMaterial(preset));
    EXPECT_EQ(material->shader, ShaderKind::Particles);
    EXPECT_TRUE(material->transparent());
  }
  EXPECT_FALSE(ParticlePresetFromName("smoke"));
}

}  // namespace
}  // namespace fw
