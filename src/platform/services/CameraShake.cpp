/*
 * Turns seeded noise into a camera node's local pose. ShakeOnce and StartShake draw a seed from
 * the shaker's generator and append an instance to its list; LateUpdate runs Advance, which steps
 * the instances, sums their pushes and writes rest pose plus sum to the transform. An instance is
 * a small state machine: Step moves fade_ between 0 and 1 and scales three noise samples by it,
 * while StartFadeIn and StartFadeOut switch its state.
 */
#include "platform/services/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace fw {
namespace {

[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&CameraShaker::ResetStatics);

uint64_t Mix(uint64_t x) {
  // splitmix64's finaliser: every bit of the input reaches every bit of the output.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// 6f^5 - 15f^4 + 10f^3: flat at both ends, so neighbouring cells meet without a kink.
double Quintic(double f) {
  return f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
}

}  // namespace

// Computed from seed and index each time, so the two cells that share a whole number get the same
// slope there with nothing stored.
float ShakeNoise::Gradient(int64_t i) const {
  const uint64_t h = Mix(seed_ ^ Mix(static_cast<uint64_t>(i)));
  // The top 24 bits as a fraction, spread over [-1, 1].
  return static_cast<float>(h >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

// Zero at whole t. Halfway between gradients 1 and -1, a and b are both 0.5, so v reaches its
// bound of 1.
float ShakeNoise::Sample(double t) const {
  const double cell = std::floor(t);
  const double f = t - cell;
  const auto i = static_cast<int64_t>(cell);
  const double a = Gradient(i) * f;
  const double b = Gradient(i + 1) * (f - 1.0);
  // A single cell's gradient noise stays within +-0.5; doubled to fill [-1, 1].
  const double v = 2.0 * (a + (b - a) * Quintic(f));
  return static_cast<float>(std::clamp(v, -1.0, 1.0));
}

CameraShakeInstance::CameraShakeInstance(float m, float r, uint64_t seed)
    : magnitude(m),
      roughness(r),
      noise_{ShakeNoise(Mix(seed)), ShakeNoise(Mix(seed + 1)), ShakeNoise(Mix(seed + 2))} {}

CameraShakeInstance CameraShakeInstance::Once(float magnitude, float roughness, float fadeIn,
                                              float fadeOut, uint64_t seed) {
  CameraShakeInstance shake(magnitude, roughness, seed);
  shake.fadeOutTime_ = std::max(fadeOut, 0.0f);
  shake.StartFadeIn(fadeIn);
  // Must follow StartFadeIn, which sets sustain_ to true; left so, the shake would hold at the top
  // instead of falling.
  shake.sustain_ = false;
  // No fade-in: at the top already, so straight into the fade-out.
  if (shake.state_ == State::Sustained) shake.StartFadeOut(shake.fadeOutTime_);
  return shake;
}

CameraShakeInstance CameraShakeInstance::Sustained(float magnitude, float roughness, float fadeIn,
                                                   uint64_t seed) {
  CameraShakeInstance shake(magnitude, roughness, seed);
  shake.StartFadeIn(fadeIn);
  return shake;
}

// fadeOutTime_ ends up as the time a fall from 1 to 0 would take: at fade 0.5 with 1 second it is
// 2, and Step then removes 0.5 in that second. A shake still at fade 0 ends at once, which also
// avoids dividing by zero.
void CameraShakeInstance::StartFadeOut(float seconds) {
  sustain_ = false;
  fadeOutTime_ = std::max(seconds, 0.0f);
  if (fadeOutTime_ <= 0.0f || fade_ <= 0.0f) {
    fade_ = 0.0f;
    state_ = State::Finished;
    position_ = rotation_ = Vector3::zero();
    return;
  }
  // From where it stands: a half-risen shake told to go in a second is gone in a second.
  fadeOutTime_ = seconds / fade_;
  state_ = State::FadingOut;
}

// Also revives a finished instance. The rate works as in the fade-out: from 0.75 in 1 second,
// fadeInTime_ is 4 and the missing 0.25 takes that second.
void CameraShakeInstance::StartFadeIn(float seconds) {
  sustain_ = true;
  fadeInTime_ = std::max(seconds, 0.0f);
  if (fadeInTime_ <= 0.0f || fade_ >= 1.0f) {
    fade_ = 1.0f;
    state_ = State::Sustained;
    return;
  }
  fadeInTime_ = seconds / (1.0f - fade_);
  state_ = State::FadingIn;
}

void CameraShakeInstance::Step(float dt) {
  // With no time passed the last push stays, so a pause freezes the view instead of centring it.
  if (state_ == State::Finished || dt <= 0.0f) return;
  if (state_ == State::FadingIn) {
    fade_ += dt / fadeInTime_;
    if (fade_ >= 1.0f) {
      fade_ = 1.0f;
      if (sustain_) {
        state_ = State::Sustained;
      } else {
        // A shake once turns straight into its fade-out at the top.
        StartFadeOut(fadeOutTime_);
        if (state_ == State::Finished) return;
      }
    }
  } else if (state_ == State::FadingOut) {
    fade_ -= dt / fadeOutTime_;
    if (fade_ <= 0.0f) {
      fade_ = 0.0f;
      state_ = State::Finished;
      position_ = rotation_ = Vector3::zero();
      return;
    }
  }
  // Roughness scales the step, not the total, so changing it mid-shake alters the pace without a
  // jump in the noise.
  tick_ += static_cast<double>(dt) * roughness;
  // The noise is zero at whole numbers; the fractional offsets keep the axes from meeting those
  // zeros together.
  const Vector3 n(noise_[0].Sample(tick_), noise_[1].Sample(tick_ + 31.7),
                  noise_[2].Sample(tick_ + 73.1));
  const Vector3 v = n * (magnitude * fade_);
  position_ = Vector3::Scale(v, positionInfluence);
  rotation_ = Vector3::Scale(v, rotationInfluence);
}

void CameraShaker::OnCreate() {
  Instance = this;
}

void CameraShaker::OnDestroy() {
  // A newer shaker may have taken Instance over; that one must stay.
  if (Instance.get() == this) Instance = nullptr;
}

CameraShakeInstance& CameraShaker::Add(CameraShakeInstance shake) {
  shake.positionInfluence = defaultPositionInfluence;
  shake.rotationInfluence = defaultRotationInfluence;
  shakes_.push_back(std::move(shake));
  return shakes_.back();
}

CameraShakeInstance* CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                             float fadeOutTime) {
  // Seeded at the first shake, so a seed set after creation still counts; later changes have no
  // effect.
  if (!seeded_) {
    random_.Seed(seed);
    seeded_ = true;
  }
  return &Add(
      CameraShakeInstance::Once(magnitude, roughness, fadeInTime, fadeOutTime, random_.NextBits()));
}

CameraShakeInstance* CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime) {
  if (!seeded_) {
    random_.Seed(seed);
    seeded_ = true;
  }
  return &Add(CameraShakeInstance::Sustained(magnitude, roughness, fadeInTime, random_.NextBits()));
}

void CameraShaker::FadeOutAll(float seconds) {
  for (CameraShakeInstance& shake : shakes_)
    shake.StartFadeOut(seconds);
}

void CameraShaker::LateUpdate() {
  Advance(Time::deltaTime());
}

void CameraShaker::Advance(float dt) {
  // Taken before the sums are cleared: once the last shake is erased, it allows one more write
  // that returns the node to rest.
  const bool wasShaking = position_ != Vector3::zero() || rotation_ != Vector3::zero();
  position_ = rotation_ = Vector3::zero();
  for (auto it = shakes_.begin(); it != shakes_.end();) {
    it->Step(dt);
    position_ += it->position();
    rotation_ += it->rotation();
    if (it->finished() && it->deleteOnInactive) {
      it = shakes_.erase(it);
    } else {
      ++it;
    }
  }
  // Without a shake the node is left alone, so whatever else sets its pose keeps it.
  if (!wasShaking && shakes_.empty()) return;
  transform()->SetLocalPositionAndRotation(restPosition + position_,
                                           Quaternion::Euler(restRotation + rotation_));
}

}  // namespace fw
