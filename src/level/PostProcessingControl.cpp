/*
 * Feeds the depth-of-field effect in a volume's profile from two positions in the level. The
 * volume is looked up once at the start; each update then measures, keeps the result in distance
 * and writes it to the effect, and leaves the effect as it was when a needed piece is absent.
 */
#include "level/PostProcessingControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/Volume.h"
#include "world/LevelState.h"

namespace fw::game {

void PostProcessingControl::OnStart() {
  if (!volume) volume = gameObject()->GetComponent<Volume>();
}

void PostProcessingControl::Update() {
  LevelState* level = LevelState::I.get();
  if (!level || !level->player || !volume || !volume->profile) return;
  DepthOfField* depth = volume->profile->TryGet<DepthOfField>();
  if (!depth) return;
  // The follow component's class is the camera's, above this folder: it is reached as a
  // component, by its handle.
  auto* follow = dynamic_cast<Component*>(Object::Find(level->cameraFollow.id()));
  if (!follow) return;
  distance =
      Vector3::Distance(level->player->transform()->position(), follow->transform()->position());
  // With the car 6 units from the followed object, the focus distance is 6 and the focal length
  // 24.
  depth->focusDistance = distance;
  depth->focalLength = 4.0f * distance;
}

void PostProcessingControl::Reflect(TypeBuilder<PostProcessingControl>& t) {
  t.Field("volume", &PostProcessingControl::volume);
  t.Field("distance", &PostProcessingControl::distance);
}

}  // namespace fw::game
