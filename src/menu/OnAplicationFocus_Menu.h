#pragma once
// Holds every sound of the menu while the game is in the background: minimised (paused) or
// without the window's focus, and lets them go on when it comes back.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class OnAplicationFocus_Menu : public Behaviour {
 public:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  static void Reflect(TypeBuilder<OnAplicationFocus_Menu>& t);
};

}  // namespace fw::game
