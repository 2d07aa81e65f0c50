#pragma once
// The jump pad's word to the car's wheels, called by the pad's animation: while it kicks
// (WheelsOFF to WheelsON) wheels on the pad (tag "Jumper") do not count as grounded, so the
// car neither drives nor steadies itself off the moving plate.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class JumperFix : public Behaviour {
 public:
  Ref<GameObject> platform;  ///< kept for the scenes; not read

  void WheelsOFF();
  void WheelsON();

  static void Reflect(TypeBuilder<JumperFix>& t);
};

}  // namespace fw::game
