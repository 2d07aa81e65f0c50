/*
 * Checks audio sources and listeners as components on game objects, from being enabled to being
 * destroyed. The fixture hooks the audio system's update into the world's draw phase, so one Tick
 * or Run carries positions, listener changes and volumes through to the null output. The tests
 * read each voice's gain and direction there, so a tick has to come between a change and a check
 * on a voice, while the play state can be checked at once. The last test works through the type
 * registry instead and sets fields from text.
 */
#include "platform/audio/AudioSource.h"

#include <string>

#include "AudioTestUtil.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fw {
namespace {

class AudioSourceTest : public AudioTest {
 protected:
  void SetUp() override {
    world_ = std::make_unique<TestWorld>();  // first: a new world resets the audio system
    AudioTest::SetUp();
    // Advances the audio once a frame by the world's frame length. Thirty frames move a source on
    // by 0.5 s, which the time checks below rely on.
    world_->loop().Add(FramePhase::Draw, [] { AudioSystem::Main().Update(TestWorld::kFrame); });
  }
  // The world goes first, so its sources and listeners are destroyed before the audio system is
  // reset.
  void TearDown() override {
    world_.reset();
    AudioTest::TearDown();
  }
  std::unique_ptr<TestWorld> world_;
};

TEST_F(AudioSourceTest, PlaysOnAwakeOnlyWhileEnabled) {
  GameObject* go = GameObject::Create("Speaker");
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = ClipOfSeconds(10.0);
  source->Play();  // an inactive source does not play
  EXPECT_FALSE(source->isPlaying());
  go->SetActive(true);  // playOnAwake
  EXPECT_TRUE(source->isPlaying());
  world_->Run(30);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  // Disabling stops the source rather than pausing it: the position falls from 0.5 s back to 0.
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  source->playOnAwake = false;
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // The tick also refreshes lastVoices, which would otherwise still list the voice from the frames
  // run above.
  Destroy(go);
  world_->Tick();
  EXPECT_TRUE(output_->lastVoices().empty());
}

TEST_F(AudioSourceTest, IsHeardFromItsObjectByTheListenersObject) {
  GameObject* camera = GameObject::Create("Camera");
  camera->AddComponent<AudioListener>();
  GameObject* car = GameObject::Create("Car");
  auto* engine = car->AddComponent<AudioSource>();
  engine->clip = ClipOfSeconds(10.0);
  engine->loop = true;
  engine->spatialBlend = 1.0f;
  engine->rolloffMode = AudioRolloff::Linear;
  engine->minDistance = 0.0f;
  engine->maxDistance = 40.0f;
  // Play comes before the car is placed, so the checks below also show that the position is taken
  // at the tick and not when play starts.
  engine->Play();
  car->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  world_->Tick();
  // Linear rolloff from 0 to 40: at distance 10 the gain is 1 - 10 / 40 = 0.75.
  EXPECT_NEAR(VoiceOf(engine->clip)->gain, 0.75f, 1e-5f);
  EXPECT_NEAR(VoiceOf(engine->clip)->direction.x, 1.0f, 1e-5f);
  camera->transform()->SetPosition({10.0f, 0.0f, -20.0f});  // the camera follows the car
  world_->Tick();
  // The car is now 20 away, straight ahead: 1 - 20 / 40 = 0.5, and the direction swings from +X to
  // +Z.
  EXPECT_NEAR(VoiceOf(engine->clip)->gain, 0.5f, 1e-5f);
  EXPECT_NEAR(VoiceOf(engine->clip)->direction.z, 1.0f, 1e-5f);
  Destroy(camera);  // no listener: heard from the origin
  world_->Tick();
  EXPECT_EQ(AudioSystem::Main().listener(), nullptr);
  EXPECT_NEAR(VoiceOf(engine->clip)->gain, 0.75f, 1e-5f);
}

TEST_F(AudioSourceTest, WhenTheListenerInUseGoesTheOneEnabledBeforeItTakesOver) {
  auto ears = [](const char* name, Vector3 where) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(where);
    return go->AddComponent<AudioListener>();
  };
  // The horn is behind the chase camera, left of the finish camera and right of the origin.
  AudioListener* chase = ears("Chase", {10.0f, 0.0f, 20.0f});
  AudioListener* finish = ears("Finish", {20.0f, 0.0f, 0.0f});
  auto* horn = GameObject::Create("Horn")->AddComponent<AudioSource>();
  horn->clip = ClipOfSeconds(10.0);
  horn->loop = true;
  horn->spatialBlend = 1.0f;
  horn->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  horn->Play();
  // Ticks first, so the voice reflects the change just made, then tells the listeners apart by the
  // direction to the horn: (0, 0, -1) from chase, (-1, 0, 0) from finish and (1, 0, 0) from the
  // origin.
  auto heardFrom = [&]() -> std::string {
    world_->Tick();
    const AudioVec3 d = VoiceOf(horn->clip)->direction;
    return d.z < -0.5f ? "chase" : d.x < -0.5f ? "finish" : d.x > 0.5f ? "origin" : "?";
  };
  EXPECT_EQ(heardFrom(), "finish");  // enabled last
  finish->SetEnabled(false);
  EXPECT_EQ(heardFrom(), "chase");
  finish->SetEnabled(true);
  EXPECT_EQ(heardFrom(), "finish");
  finish->gameObject()->SetActive(false);
  EXPECT_EQ(heardFrom(), "chase");
  chase->SetEnabled(false);
  EXPECT_EQ(heardFrom(), "origin");
  // Both come back, chase last, so chase wins although finish was the later one at the start: the
  // order of enabling counts, not that of creation.
  finish->gameObject()->SetActive(true);
  chase->SetEnabled(true);
  EXPECT_EQ(heardFrom(), "chase");
  Destroy(chase->gameObject());
  EXPECT_EQ(heardFrom(), "finish");
  Destroy(finish->gameObject());
  EXPECT_EQ(heardFrom(), "origin");
  EXPECT_EQ(AudioSystem::Main().listener(), nullptr);
}

TEST_F(AudioSourceTest, ListenerPauseAndVolumeAreGlobal) {
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->clip = ClipOfSeconds(10.0);
  source->Play();
  AudioListener::SetVolume(0.5f);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  world_->Run(30);
  EXPECT_EQ(source->time(), 0.0f);
  // The paused source still has a voice at the output, with the volume applied; only its position
  // stands still.
  EXPECT_NEAR(VoiceOf(source->clip)->gain, 0.5f, 1e-6f);
  AudioListener::SetPause(false);
  world_->Run(30);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  AudioListener::SetVolume(7.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioSourceTest, FilesNameClipsAndGroups) {
  RegisterAudioTypes();
  const AudioClipPtr chime = ClipOfSeconds(1.0, "chime");
  // The resolver refers to the local clip, so it must be taken out again before the test returns.
  SetAudioClipResolver([&](std::string_view name) { return name == "chime" ? chime : nullptr; });
  const TypeInfo* type = TypeRegistry::Find("AudioSource");
  ASSERT_NE(type, nullptr);
  const FieldInfo* clipField = type->FindField("clip");
  ASSERT_NE(clipField, nullptr);
  auto* source = GameObject::Create("Chime")->AddComponent<AudioSource>();
  void* clipValue = clipField->Address(static_cast<void*>(source));
  EXPECT_TRUE(clipField->type->fromText(clipValue, "chime"));
  EXPECT_EQ(source->clip, chime);
  EXPECT_EQ(clipField->type->toText(clipValue), "chime");
  // A name the resolver does not know makes the read fail and leaves the clip already set in
  // place.
  EXPECT_FALSE(clipField->type->fromText(clipValue, "no such clip"));
  EXPECT_EQ(source->clip, chime);
  EXPECT_TRUE(clipField->type->fromText(clipValue, ""));
  EXPECT_EQ(source->clip, nullptr);
  const FieldInfo* group = type->FindField("outputGroup");
  ASSERT_NE(group, nullptr);
  group->Set<std::string>(static_cast<void*>(source), "music");
  EXPECT_EQ(source->outputGroup, AudioGroup::Music);
  group->Set<std::string>(static_cast<void*>(source), "sfx");  // unknown: kept
  EXPECT_EQ(source->outputGroup, AudioGroup::Music);
  EXPECT_TRUE(type->HasOperation("Play"));
  EXPECT_TRUE(type->HasOperation("UnPause"));
  SetAudioClipResolver(nullptr);
}

}  // namespace
}  // namespace fw
