#pragma once
// Keeps a scene object with the car every frame: its rotation, its position (or that of
// another object), its height only, or, in the menu, its depth as the car drives off. The
// first rule that applies wins (see the .cpp). In a level the car is the level's; in the menu,
// the object tagged "Player".

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FollowCar : public Behaviour {
 public:
  bool isRotate = true;       ///< copy the car's rotation, nothing else
  bool isHeightLerp = false;  ///< glide towards follow, keeping to its x and z at once
  bool isFollowCar = true;    ///< follow the car, else the follow object
  Ref<Transform> follow;
  bool menu = false;
  bool splineTest = false;   ///< the car's x and z, own height
  bool followOnlyY = false;  ///< the car's height plus Yoffset
  float Yoffset = 0.0f;
  bool minimumHeight = false;  ///< with followOnlyY: stay put while the car is below minHeight
  float minHeight = 0.0f;

  // ---- Run time ----
  Ref<Transform> player;
  float posZ = 0.0f;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<FollowCar>& t);
};

}  // namespace fw::game
