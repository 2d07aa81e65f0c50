#pragma once
// A bridge of loose planks: set in its place when the level starts (unless onlyCalmDown), and
// calmed after calmTimer seconds, every plank's motion stopped, so the car meets a bridge that
// hangs still rather than one still swinging from the start.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace fw {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Movebridge : public Behaviour {
 public:
  Vector3 newPos_local;
  std::vector<Ref<Rigidbody>> parts;
  bool onlyCalmDown = false;
  float calmTimer = 2.0f;

  void OnStart() override;

  Routine CalmDown();

  static void Reflect(TypeBuilder<Movebridge>& t);
};

}  // namespace fw::game
