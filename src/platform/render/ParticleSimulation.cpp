/*
 * Spawns, moves and ages particles, and turns them into vertices for drawing. Play starts a cycle;
 * each Simulate first moves the living particles, then adds up what the rates and bursts owe for
 * the step and hands the total to Spawn; Fill turns the result into vertices and a world box. One
 * generator, seeded on first use, feeds all random choices, so adding, removing or reordering a
 * draw changes everything that follows it.
 */
#include "platform/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace fw {
namespace {

constexpr float kGravity = -9.81f;

// The whole particles in an emission carry, taken out of it. At most `room` come out: a step
// can spawn no more than that, and a carry past int's range has no int.
int TakeWhole(float& carry, int room) {
  // Written as a negation so that a NaN carry also ends here and is reset.
  if (!(carry >= 0.0f)) {
    carry = 0.0f;
    return 0;
  }
  if (carry >= static_cast<float>(room) + 1.0f) {
    // Particles that found no room are dropped, not owed: a carry of 7.3 with room for 3 returns 3
    // and keeps 0.3, so a full system does not pour out a backlog later.
    carry = std::isfinite(carry) ? carry - std::floor(carry) : 0.0f;
    return room;
  }
  const int whole = static_cast<int>(carry);
  carry -= static_cast<float>(whole);
  return whole;
}

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

float RandomRange::Pick(RandomGenerator& random) const {
  // Equal ends take nothing from the generator, and ends given the wrong way round are put in
  // order.
  return min == max ? min : random.Range(std::min(min, max), std::max(min, max));
}

Color ColorRange::Pick(RandomGenerator& random) const {
  if (min == max) return min;
  // One draw serves all channels, so the result lies on the line between the two colours.
  return Color::Lerp(min, max, random.value());
}

Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::white();
  if (t <= keys.front().time) return keys.front().color;
  if (t >= keys.back().time) return keys.back().color;
  // Needs keys sorted by time. With keys at 0, 0.1 and 1, t = 0.55 falls in the second span at
  // (0.55 - 0.1) / 0.9 = 0.5.
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      return span > 0.0f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return keys.back().color;
}

void ParticleSimulation::Reseed() {
  random_.Seed(settings.seed);
  seeded_ = true;
}

void ParticleSimulation::Play() {
  if (!seeded_) Reseed();
  // Play on a running system changes nothing. After a Stop it begins a new cycle but keeps the
  // particles still alive and does not rewind the generator.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  distanceCarry_ = 0.0f;
  // Forgets where the emitter was, so a move made between two runs leaves no trail.
  hasLastPosition_ = false;
  delay_ = std::max(settings.startDelay.Pick(random_), 0.0f);
  // Sized here only, so bursts added to the settings during a run wait for the next Play.
  burstsFired_.assign(settings.bursts.size(), 0);
}

void ParticleSimulation::Stop(StopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  // Without the clear, Simulate goes on moving the remaining particles until they die.
  if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSimulation::Clear() {
  particles_.clear();
}

void ParticleSimulation::Emit(int count, const Matrix4x4& emitterToWorld) {
  if (!seeded_) Reseed();
  if (count > 0) Spawn(count, emitterToWorld, 0.0f);
}

int ParticleSimulation::Room() const {
  // The outer limit matters when maxParticles is lowered below the number already alive.
  return std::max(std::max(settings.maxParticles, 0) - static_cast<int>(particles_.size()), 0);
}

void ParticleSimulation::Spawn(int count, const Matrix4x4& m, float spreadDt) {
  const ParticleSettings& s = settings;
  count = std::min(count, Room());
  const bool world = s.simulationSpace == SimulationSpace::World;
  for (int k = 0; k < count; ++k) {
    Particle p;
    // The floor keeps the division by lifetime in Fill valid.
    p.lifetime = std::max(s.startLifetime.Pick(random_), 0.01f);
    const float speed = s.startSpeed.Pick(random_);
    p.startSize = std::max(s.startSize.Pick(random_), 0.0f);
    p.rotation = s.startRotation.Pick(random_);
    p.angularVelocity = s.angularVelocity.Pick(random_);
    p.startColor = s.startColor.Pick(random_);
    if (s.randomHue) {
      p.startColor = Color::HSVToRGB(random_.value(), 0.85f, 1.0f, false).WithAlpha(p.startColor.a);
    }

    Vector3 position, direction = Vector3::forward();
    const float radius = std::max(s.radius, 0.0f);
    switch (s.shape) {
      case EmitterShape::Point:
        break;
      case EmitterShape::Cone: {
        // A point on the disc; the further out, the more the direction leans outwards.
        const float azimuth = random_.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        // The root spreads points evenly over the disc: a draw of 0.25 gives r = 0.5, and that
        // inner disc holds a quarter of the area.
        const float r = std::sqrt(random_.value());
        position = Vector3(std::cos(azimuth), std::sin(azimuth), 0) * (r * radius);
        // With an angle of 40 degrees, a point halfway out leans 20. A cone without radius has no
        // such point, so the lean gets its own draw.
        const float lean = std::clamp(s.angle, 0.0f, 90.0f) * Mathf::Deg2Rad *
                           (radius > 0.0f ? r : random_.value());
        direction = Vector3(std::cos(azimuth) * std::sin(lean), std::sin(azimuth) * std::sin(lean),
                            std::cos(lean));
        break;
      }
      case EmitterShape::Sphere:
      case EmitterShape::Hemisphere: {
        Vector3 d = random_.onUnitSphere();
        if (s.shape == EmitterShape::Hemisphere) d.z = std::fabs(d.z);
        // The cube root does for the ball's volume what the square root does for the disc: 0.125
        // gives half the radius.
        position = d * (radius * std::cbrt(random_.value()));
        direction = d;
        break;
      }
      case EmitterShape::Box:
        position =
            Vector3((random_.value() - 0.5f) * s.boxSize.x, (random_.value() - 0.5f) * s.boxSize.y,
                    (random_.value() - 0.5f) * s.boxSize.z);
        break;
    }
    if (s.randomizeDirection > 0.0f) {
      direction =
          Vector3::Lerp(direction, random_.onUnitSphere(), s.randomizeDirection).normalized();
      // Two opposite directions can cancel out to zero, which has no direction to normalise.
      if (direction == Vector3::zero()) direction = Vector3::forward();
    }
    if (world) {
      p.position = m.MultiplyPoint3x4(position);
      // Normalised after the matrix, so the emitter's scale does not change the speed.
      p.velocity = m.MultiplyVector(direction).normalized() * speed;
    } else {
      p.position = position;
      p.velocity = direction * speed;
    }
    // Particles born earlier in a long step have already travelled; spreading them over the
    // step keeps a moving emitter's trail even.
    if (spreadDt > 0.0f) {
      // For 4 particles in a step of 0.1 s the ages are 0.0875, 0.0625, 0.0375 and 0.0125.
      p.age = spreadDt * (1.0f - (k + 0.5f) / count);
      p.position += p.velocity * p.age;
    }
    particles_.push_back(p);
  }
}

void ParticleSimulation::Simulate(float dt, const Matrix4x4& m) {
  if (!seeded_) Reseed();
  dt *= std::max(settings.simulationSpeed, 0.0f);
  // Also catches NaN. lastPosition_ is not updated on this path, so distance covered meanwhile
  // counts in the next step that runs.
  if (!(dt > 0.0f)) return;
  const ParticleSettings& s = settings;

  // Existing particles first, so the ones born in this step are not moved twice.
  Vector3 gravity(0, kGravity * s.gravityModifier, 0);
  // Turned into the emitter's axes, so that gravity still pulls down in the world when the emitter
  // is tilted.
  if (s.simulationSpace == SimulationSpace::Local) gravity = m.inverse().MultiplyVector(gravity);
  // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The floor at zero stops a long step from
  // reversing it.
  const float keep = std::max(0.0f, 1.0f - s.drag * dt);
  size_t alive = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    // Survivors are packed to the front in their old order; alive never passes the particle being
    // read.
    particles_[alive++] = p;
  }
  particles_.resize(alive);

  const Vector3 position = m.position();
  if (playing_ && emitting_) {
    float emitDt = dt;
    if (delay_ > 0.0f) {
      delay_ -= dt;
      // Only the part of the step after the delay emits: 0.03 s left of the delay in a step of 0.1
      // s leaves 0.07 s.
      emitDt = delay_ < 0.0f ? -delay_ : 0.0f;
      if (delay_ < 0.0f) delay_ = 0.0f;
    }
    if (emitDt > 0.0f) {
      // Counts are held at the room left, so no sum of them can overflow.
      const int room = Room();
      int count = 0;
      const auto add = [&](float& carry) { count += TakeWhole(carry, room - count); };
      emitCarry_ += std::max(s.rateOverTime.Pick(random_), 0.0f) * emitDt;
      add(emitCarry_);
      if (hasLastPosition_) {
        distanceCarry_ += (position - lastPosition_).magnitude() *
                          std::max(s.rateOverDistance.Pick(random_), 0.0f);
        add(distanceCarry_);
      }
      const float t1 = time_ + emitDt;
      for (size_t b = 0; b < s.bursts.size() && b < burstsFired_.size(); ++b) {
        const ParticleBurst& burst = s.bursts[b];
        const float interval = std::max(burst.interval, 0.01f);
        // A burst written before the cycle begins (or not a number) fires at its start.
        const float start = burst.time > 0.0f ? burst.time : 0.0f;
        // Every repeat of the burst whose time falls inside this step.
        while (burst.cycles <= 0 || burstsFired_[b] < burst.cycles) {
          // Computed from the number fired, not summed up. A start of 0.5 and an interval of 0.2
          // give 0.5, 0.7, 0.9.
          const float at = start + burstsFired_[b] * interval;
          if (at >= t1 || at > s.duration) break;
          float n = std::round(burst.count.Pick(random_));
          add(n);
          // Counts as fired even if there was no room; what did not fit is lost with n.
          ++burstsFired_[b];
        }
      }
      Spawn(count, m, emitDt);
      time_ = t1;
      const float duration = std::max(s.duration, 0.01f);
      if (time_ >= duration) {
        if (s.looping) {
          // Keeps the overshoot, so the loop does not drift: 5.02 s in a cycle of 5 s goes on at
          // 0.02 s.
          time_ = std::fmod(time_, duration);
          std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
        } else {
          time_ = duration;
          emitting_ = false;
        }
      }
    }
  }
  // Also done while stopped or delayed, so distance covered then is not paid out as particles
  // later.
  lastPosition_ = position;
  hasLastPosition_ = true;
  // A finished one-shot system stops by itself once its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSimulation::Fill(const Matrix4x4& m, std::vector<ParticleVertex>& out,
                              Bounds& worldBounds) const {
  out.clear();
  out.reserve(particles_.size());
  const bool local = settings.simulationSpace == SimulationSpace::Local;
  const Vector3 scale = m.lossyScale();
  // A particle has a single size, so the largest axis decides: a scale of (1, 2, 1) doubles it.
  const float sizeScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  const bool sizeCurve = !settings.sizeOverLifetime.keys().empty();
  const bool colorCurve = !settings.colorOverLifetime.keys.empty();
  Vector3 lo, hi;
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    ParticleVertex v;
    v.position = local ? m.MultiplyPoint3x4(p.position) : p.position;
    v.velocity = local ? m.MultiplyVector(p.velocity) : p.velocity;
    v.size = p.startSize * sizeScale * (sizeCurve ? settings.sizeOverLifetime.Evaluate(t) : 1.0f);
    v.rotation = p.rotation;
    v.color =
        colorCurve ? Multiply(p.startColor, settings.colorOverLifetime.Evaluate(t)) : p.startColor;
    const Vector3 reach = Vector3::one() * (v.size * std::max(settings.lengthScale, 1.0f));
    // The first particle sets the box; growing it from the origin would stretch it there for an
    // effect far away.
    if (out.empty()) {
      lo = v.position - reach;
      hi = v.position + reach;
    } else {
      lo = Vector3::Min(lo, v.position - reach);
      hi = Vector3::Max(hi, v.position + reach);
    }
    out.push_back(v);
  }
  worldBounds.SetMinMax(lo, hi);
}

}  // namespace fw
