#pragma once
// The level's music object as the level builds it: a music source, the track list (the
// bank's level tracks), the music logic, the car hold, and the optional start event and
// start animation that the first input switches on.

#include "audio/GameMusicList.h"
#include "audio/RandomMusic.h"
#include "audio/StartStop.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace fw::game::testing {

struct MusicObject {
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
  GameMusicList* tracks = nullptr;
  RandomMusic* music = nullptr;
  StartStop* hold = nullptr;
  GameObject* startEvent = nullptr;
  Animator* startAnimation = nullptr;
};

inline MusicObject AddMusicObject() {
  MusicObject m;
  m.object = GameObject::Create("Music");
  m.source = m.object->AddComponent<AudioSource>();
  m.source->playOnAwake = false;
  m.source->loop = true;
  m.source->outputGroup = AudioGroup::Music;
  m.tracks = m.object->AddComponent<GameMusicList>();
  m.music = m.object->AddComponent<RandomMusic>();
  m.hold = m.object->AddComponent<StartStop>();

  m.startEvent = GameObject::Create("StartEvent");
  m.startEvent->SetActive(false);
  m.startAnimation = GameObject::Create("StartAnimation")->AddComponent<Animator>();
  m.startAnimation->SetEnabled(false);
  m.music->startEvent = m.startEvent;
  m.music->startAnimation = m.startAnimation;
  return m;
}

}  // namespace fw::game::testing
