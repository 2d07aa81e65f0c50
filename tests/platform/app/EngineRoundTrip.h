#pragma once
// What a registry sweep (../content/TypeRoundTrip.h) over engine types needs: values for the
// engine's custom kinds, the fields whose made-up value the type cannot hold, and a world in
// which those values resolve. The game's sweep starts from the same.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../content/TypeRoundTrip.h"
#include "../prefs/TempFolder.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/TestWorld.h"
#include "platform/render/RenderLibrary.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace fw::test {

/// The values and skips every sweep over engine types needs; the game's sweep adds its own.
/// Custom kinds need a value that resolves: a clip the resolver knows, a controller file in
/// the animation content folder, which EngineRoundTripWorld provides.
inline RoundTripSetup EngineRoundTripSetup() {
  RoundTripSetup s;
  s.customValues = {
      {&ValueTypeOf<std::shared_ptr<Mesh>>(), "box 2 1 4"},
      {&ValueTypeOf<std::shared_ptr<Material>>(), "unlit color=0.5,0.25,0.125,1"},
      {&ValueTypeOf<std::shared_ptr<PostProcessProfile>>(), "bloom intensity=0.5"},
      {&ValueTypeOf<ui::SpritePtr>(), "Circle"},
      {&ValueTypeOf<ui::Font>(), "Noto Sans Bold"},
      {&ValueTypeOf<AudioClipPtr>(), "round trip clip"},
      {&ValueTypeOf<std::shared_ptr<const AnimatorController>>(), "RoundTrip.json"},
  };
  s.values = {
      // Groups are the mixer's own names; any other is refused (and logged).
      FieldValue::Text("AudioSource", "outputGroup", "ui"),
      // Bits of RigidbodyConstraints (bit 0 is none of them).
      FieldValue::Int("Rigidbody", "constraints", (1 << 3) | (1 << 4)),
      // An axis: 0, 1 or 2.
      FieldValue::Int("CapsuleCollider", "direction", 2),
      // The value is held inside the range, and to whole numbers once wholeNumbers is on.
      FieldValue::Float("Slider", "minValue", 2),
      FieldValue::Float("Slider", "maxValue", 10),
      FieldValue::Float("Slider", "value", 5),
  };
  return s;
}

/// A world for engine sweeps: the clip and the controller the custom values name.
class EngineRoundTripWorld {
 public:
  EngineRoundTripWorld() {
    clip_ = AudioClip::Create("round trip clip", 1, 8000, std::vector<int16_t>(80, 0));
    SetAudioClipResolver(
        [clip = clip_](std::string_view name) { return name == clip->name() ? clip : nullptr; });
    previousRoot_ = AnimationContentRoot();
    testing::TempFolder::WriteText(
        folder_.File("RoundTrip.json"),
        R"({"name": "RoundTrip", "defaultState": "Idle", "states": [{"name": "Idle"}]})");
    SetAnimationContentRoot(folder_.path());
  }
  ~EngineRoundTripWorld() {
    SetAnimationContentRoot(previousRoot_);
    SetAudioClipResolver(nullptr);
  }

 private:
  TestWorld world_;
  testing::TempFolder folder_;
  AudioClipPtr clip_;
  std::string previousRoot_;
};

}  // namespace fw::test
