#include "platform/audio/AudioSpatial.h"

#include "AudioTestUtil.h"
#include "platform/audio/AudioPlayback.h"

namespace fw {
namespace {

TEST(DistanceGainTest, FallsOffWithDistance) {
  using R = AudioRolloff;
  struct Case {
    R mode;
    float distance, minDistance, maxDistance, expected;
  };
  const Case cases[] = {
      {R::Logarithmic, 0.0f, 1.0f, 500.0f, 1.0f},     {R::Logarithmic, 1.0f, 1.0f, 500.0f, 1.0f},
      {R::Logarithmic, 2.0f, 1.0f, 500.0f, 0.5f},     {R::Logarithmic, 40.0f, 10.0f, 500.0f, 0.25f},
      {R::Logarithmic, 1000.0f, 1.0f, 100.0f, 0.01f},  // held past the far end
      {R::Linear, 5.0f, 10.0f, 30.0f, 1.0f},          {R::Linear, 20.0f, 10.0f, 30.0f, 0.5f},
      {R::Linear, 30.0f, 10.0f, 30.0f, 0.0f},         {R::Linear, 90.0f, 10.0f, 30.0f, 0.0f},
      {R::Linear, 15.0f, 10.0f, 5.0f, 0.0f},  // far end before the near one: a step at the near
      {R::Logarithmic, 1.0f, 0.0f, 500.0f, 0.01f},  // no near range: one hundredth at a metre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << " min " << c.minDistance);
    EXPECT_NEAR(DistanceGain(c.mode, c.distance, c.minDistance, c.maxDistance), c.expected, 1e-6f);
  }
}

struct FixedListener : ListenerPoseSource {
  ListenerPose pose;
  ListenerPose listenerPose() const override { return pose; }
};

class SpatialTest : public AudioTest {};

TEST_F(SpatialTest, BlendMixesFlatAndPositionalSound) {
  FixedListener ears;
  AudioSystem::Main().SetListener(&ears);
  AudioPlayback source;
  source.clip = ClipOfSeconds(10.0);
  source.rolloffMode = AudioRolloff::Linear;
  source.minDistance = 0.0f;
  source.maxDistance = 100.0f;
  source.SetWorldPosition({75.0f, 0.0f, 0.0f});  // full 3D: a quarter
  struct Case {
    float blend, expected;
  };
  for (const Case& c :
       {Case{0.0f, 1.0f}, Case{1.0f, 0.25f}, Case{0.5f, 0.625f}, Case{2.0f, 0.25f}}) {
    SCOPED_TRACE(c.blend);
    source.spatialBlend = c.blend;
    EXPECT_NEAR(AudioSystem::Main().EffectiveGain(source), c.expected, 1e-5f);
  }
  // The listener moving closer makes it louder.
  ears.pose.position = {50.0f, 0.0f, 0.0f};
  source.spatialBlend = 1.0f;
  EXPECT_NEAR(AudioSystem::Main().EffectiveGain(source), 0.75f, 1e-5f);
  AudioSystem::Main().SetListener(nullptr);
}

TEST_F(SpatialTest, DirectionIsInTheListenersFrame) {
  // A camera on the level's side, looking along +Z at the track, so world +X is its right.
  FixedListener ears;
  ears.pose.position = {0.0f, 0.0f, -10.0f};
  AudioSystem::Main().SetListener(&ears);
  struct Case {
    AudioVec3 at;
    float blend;
    AudioVec3 direction;
  };
  const Case cases[] = {
      {{5.0f, 0.0f, -10.0f}, 1.0f, {1.0f, 0.0f, 0.0f}},   // to the right
      {{0.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 1.0f}},     // ahead
      {{0.0f, 3.0f, -10.0f}, 0.5f, {0.0f, 0.5f, 0.0f}},   // above, half 3D
      {{-4.0f, 0.0f, -10.0f}, 0.0f, {0.0f, 0.0f, 0.0f}},  // flat: no direction
  };
  for (const Case& c : cases) {
    AudioPlayback source;
    source.clip = ClipOfSeconds(10.0);
    source.spatialBlend = c.blend;
    source.SetWorldPosition(c.at);
    source.Play();
    Update(0.02);
    const VoiceOutput* v = VoiceOf(source.clip);
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->direction.x, c.direction.x, 1e-5f);
    EXPECT_NEAR(v->direction.y, c.direction.y, 1e-5f);
    EXPECT_NEAR(v->direction.z, c.direction.z, 1e-5f);
  }
  AudioSystem::Main().SetListener(nullptr);
}

}  // namespace
}  // namespace fw
