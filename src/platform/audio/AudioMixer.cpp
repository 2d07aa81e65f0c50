/*
 * Translates parameter names into a group's volume or pitch and limits what is stored, so readers
 * get values in range without checking. Setting and reading by name share one lookup table, while
 * gain() works from the stored decibels. The numeric value of the group enum is the index for both
 * the names and the settings.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Decibels.h"
#include "platform/core/Log.h"

namespace fw {
namespace {

struct Parameter {
  std::string_view name;
  AudioGroup group;
  bool isPitch;
};

constexpr Parameter kParameters[] = {
    {"music_volume", AudioGroup::Music, false},
    {"music_pitch", AudioGroup::Music, true},
    {"other_volume", AudioGroup::Other, false},
    {"other_pitch", AudioGroup::Other, true},
    {"ui_volume", AudioGroup::Ui, false},
    {"explosion_volume", AudioGroup::Explosion, false},
    {"explosion_pitch", AudioGroup::Explosion, true},
};

const Parameter* FindParameter(std::string_view name) {
  for (const Parameter& p : kParameters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The order must match AudioGroup, because the enum value is used directly as the index.
constexpr std::string_view kGroupNames[kAudioGroupCount] = {"music", "other", "ui", "explosion"};

}  // namespace

std::string_view AudioGroupName(AudioGroup group) {
  return kGroupNames[static_cast<size_t>(group)];
}

std::optional<AudioGroup> AudioGroupFromName(std::string_view name) {
  for (int i = 0; i < kAudioGroupCount; ++i) {
    if (kGroupNames[i] == name) return static_cast<AudioGroup>(i);
  }
  return std::nullopt;
}

AudioMixer& AudioMixer::Main() {
  static AudioMixer* mixer = new AudioMixer();  // never destroyed, like the audio system
  return *mixer;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const Parameter* p = FindParameter(name);
  if (!p) {
    Log::Warning("the audio mixer has no parameter \"{}\"", name);
    return false;
  }
  Group& g = groups_[Index(p->group)];
  // A known name returns true even when its value was clamped or ignored: setting music_pitch to
  // 50 stores 10, and GetFloat then reads back 10.
  if (p->isPitch) {
    // A NaN would freeze or garble every source of the group: keep the last good value.
    if (std::isnan(value)) return true;
    g.pitch = std::clamp(value, kMinPitch, kMaxPitch);
  } else {
    // NaN is tested first because std::clamp would let it through; for a volume it means silence.
    g.decibels =
        std::isnan(value) ? kSilentDecibels : std::clamp(value, kSilentDecibels, kMaxDecibels);
  }
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Parameter* p = FindParameter(name);
  if (!p) return false;
  const Group& g = groups_[Index(p->group)];
  value = p->isPitch ? g.pitch : g.decibels;
  return true;
}

// For example, −20 dB gives a gain of 0.1.
float AudioMixer::gain(AudioGroup group) const {
  return DecibelsToGain(groups_[Index(group)].decibels);
}

void AudioMixer::Reset() {
  // The empty braces apply Group's own defaults, so pitch returns to 1 rather than 0.
  groups_ = {};
}

}  // namespace fw
