#pragma once
// The game's one mixer. Every source plays through a group; each group has a volume in
// decibels and a pitch factor, reachable by the names of its exposed parameters:
//
//   group      volume parameter     pitch parameter
//   music      "music_volume"       "music_pitch"
//   other      "other_volume"       "other_pitch"
//   ui         "ui_volume"          (none: interface sounds keep their pitch)
//   explosion  "explosion_volume"   "explosion_pitch"
//
// Volumes run from −80 dB (silent) to +20 dB, pitches from 0.01 to 10; values outside are
// clamped. The mixer outlives scene loads, as the settings the player chose must.

#include <array>
#include <optional>
#include <string_view>

namespace fw {

enum class AudioGroup { Music, Other, Ui, Explosion };
constexpr int kAudioGroupCount = 4;

/// "music", "other", "ui", "explosion".
std::string_view AudioGroupName(AudioGroup group);
std::optional<AudioGroup> AudioGroupFromName(std::string_view name);

class AudioMixer {
 public:
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 10.0f;

  /// The game's mixer.
  static AudioMixer& Main();

  /// Sets an exposed parameter; false (and a log line) for a name the mixer does not have.
  bool SetFloat(std::string_view name, float value);
  /// Reads an exposed parameter into `value`; false for an unknown name (value untouched).
  bool GetFloat(std::string_view name, float& value) const;

  float volumeDecibels(AudioGroup group) const { return groups_[Index(group)].decibels; }
  float pitch(AudioGroup group) const { return groups_[Index(group)].pitch; }
  /// The group's linear gain: 10^(dB/20), exactly 0 at −80 dB.
  float gain(AudioGroup group) const;

  /// Every group back to 0 dB and pitch 1.
  void Reset();

 private:
  struct Group {
    float decibels = 0.0f;
    float pitch = 1.0f;
  };
  static size_t Index(AudioGroup g) { return static_cast<size_t>(g); }
  std::array<Group, kAudioGroupCount> groups_{};
};

}  // namespace fw
