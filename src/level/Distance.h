#pragma once
// A distance read-out: the straight-line distance from the car to this object in whole
// metres, shown in the level's game text (say, how far the finish still is). It stops
// changing when the car is destroyed.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class Distance : public Behaviour {
 public:
  Ref<Transform> player;
  int distance = 0;
  Ref<ui::Text> text;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<Distance>& t);
};

}  // namespace fw::game
