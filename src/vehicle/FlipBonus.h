#pragma once
// Tracks the car's pitch through the quarters of a turn and publishes it; counts the flips of
// a jump and pays them on landing.
//
// The pitch is read off `parent`, a node of the car turned so that its world Euler z is the
// car's nose-down rotation about its own right axis: 0 level, 90 nose straight down, 180 on
// the roof, 270 nose straight up. Every frame the tracker copies that node's world Euler angles
// into its own rotation and publishes its world Euler z as `angle` and as the level's
// angleCarEulerY, which the drive and the roof check read.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class CarInputs;
class CarController;

class FlipBonus : public Behaviour {
 public:
  /// The node whose world Euler z is the car's pitch.
  Ref<Transform> parent;
  /// The reward coin spawned on a paid landing.
  Ref<GameObject> goldCoin;
  /// Pitch in degrees [0, 360).
  float angle = 0.0f;
  /// Tilt direction last asked for: 1, -1, or 0 before any tilt.
  float direction = 0.0f;
  /// The car's action set (the controller owns it).
  CarInputs* carInput = nullptr;
  Ref<ui::Text> flipText;
  Ref<Animator> animmator;
  int frontFlipCounter = 0;
  int backFlipCounter = 0;
  int StepRight = 1;
  int StepLeft = 1;
  bool finishRight = false;
  bool finishLeft = false;
  /// The car body hit something during the jump.
  bool landingFail = false;
  /// The car body is touching something.
  bool isOnRoof = false;
  int collectedScore = 0;
  /// Flip gold still payable in this level.
  int maxCoins = 300;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<FlipBonus>& t);

 private:
  /// The pitch step of the frame: measure and publish.
  void MeasurePitch();

  Ref<CarController> controller_;
};

}  // namespace fw::game
