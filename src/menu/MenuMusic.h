#pragma once
// The menu's music: the intro once, then the loop for as long as the menu is up; and the
// mixer back at the player's own levels when the menu starts.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class MenuMusic : public Behaviour {
 public:
  Ref<AudioSource> source;
  bool looping = false;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<MenuMusic>& t);
};

}  // namespace fw::game
