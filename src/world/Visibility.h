#pragma once
// Showing and hiding the level's objects (panels, the controls overlay, cameras) the way the
// level's rules speak of them: "shown" is active in the hierarchy, and a missing object is
// neither shown nor an error.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace fw::game {

inline bool Shown(const Ref<GameObject>& object) {
  return object && object->activeInHierarchy();
}

inline void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace fw::game
