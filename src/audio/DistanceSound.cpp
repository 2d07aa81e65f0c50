/*
 * Sets one source's volume each frame from a curve of volume by distance. OnCreate mutes the
 * source, OnStart builds the curve, and Update measures from the listener to the nearest sound
 * point and reads the curve there. Later changes to minDistance, maxDistance or maxVolume have no
 * effect, since the curve is built once.
 */
#include "audio/DistanceSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "world/LevelState.h"

namespace fw::game {

void DistanceSound::OnCreate() {
  sound = GetComponent<AudioSource>();
  // Silent until the first Update, so nothing is heard before a distance is known.
  if (sound) sound->volume = 0.0f;
  if (audioPlayer.empty()) audioPlayer.push_back(transform());
}

void DistanceSound::OnStart() {
  // Fields read from a file arrive after creation: an empty list there still means "here".
  if (audioPlayer.empty()) audioPlayer.push_back(transform());
  if (!sound || !sound->clip) {
    SetEnabled(false);
    return;
  }
  soundCurve = Curve{{minDistance, maxVolume}, {maxDistance, 0.0f}};
}

const Transform* DistanceSound::Listener() const {
  if (menu) return menuCamera.get();
  const LevelState* level = LevelState::I.get();
  const Camera* camera = level ? level->mainCamera.get() : nullptr;
  return camera ? camera->transform() : nullptr;
}

void DistanceSound::Update() {
  if (!sound || !sound->enabled()) return;
  // This 0 stays when there is no listener or no valid point, so the curve is then read at its
  // near end.
  distance = 0.0f;
  if (!sound->isPlaying() && !trapSound) sound->Play();
  const Transform* listener = Listener();
  if (listener) {
    bool first = true;
    for (const Ref<Transform>& point : audioPlayer) {
      if (!point) continue;
      const float d = Vector3::Distance(listener->position(), point->position());
      // The first valid point must replace the starting 0, which no real distance could undercut.
      if (first || d < distance) distance = d;
      first = false;
    }
  }
  sound->volume = soundCurve.Evaluate(distance);
}

void DistanceSound::Reflect(TypeBuilder<DistanceSound>& t) {
  t.Field("audioPlayer", &DistanceSound::audioPlayer);
  t.Field("minDistance", &DistanceSound::minDistance);
  t.Field("maxDistance", &DistanceSound::maxDistance);
  t.Field("maxVolume", &DistanceSound::maxVolume);
  t.Field("menu", &DistanceSound::menu);
  t.Field("menuCamera", &DistanceSound::menuCamera);
  t.Field("trapSound", &DistanceSound::trapSound);
}

}  // namespace fw::game
