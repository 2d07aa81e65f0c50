#pragma once
// Tracks the car's pitch through the quarters of a turn and publishes it; counts the flips of
// a jump and pays them on landing.
//
// The pitch is read off `parent`, a node of the car turned so that its world Euler z is the
// car's nose-down rotation about its own right axis: 0 level, 90 nose straight down, 180 on
// the roof, 270 nose straight up. Every frame the tracker copies that node's world Euler angles
// into its own rotation and publishes its world Euler z as `angle` and as the level's
// angleCarEulerY, which the drive and the roof check read.
//
// A front flip (the tilt last asked for forwards) counts once the pitch has passed, in order,
// through (0, 180), (180, 270) and (270, 360); a back flip (tilt backwards) through
// (180, 360), (90, 180) and (0, 90). Each kind counts up to 5 in a jump. When a wheel touches
// again the flips are paid as a gold coin spawned at the car, which it collects at once:
// 5 gold a flip, twice that for a combo of both kinds (at most 5 flips), a flat 25 for a
// longer combo, all out of a budget of 300 a life. The body touching anything mid-jump, deep
// water or death loses the count.

#include <string>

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
  /// The reward coin template (made by the level's coin templates).
  static constexpr const char* kCoinTemplate = "COINS/FlipCoin";
  /// Gold per flip, and the longest combo that pays double.
  static constexpr int kGoldPerFlip = 5;
  static constexpr int kMaxFlips = 5;
  static constexpr int kLongComboGold = 25;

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
  /// 5 x the flips of the last payout.
  int collectedScore = 0;
  /// Flip gold still payable in this level.
  int maxCoins = 300;
  /// Flips paid for since the car spawned (the run report's count).
  int paidFlips = 0;

  void OnStart() override;
  void Update() override;

  /// A front flip completed: counted and shown.
  void Flip();
  /// A back flip completed: counted and shown.
  void BackFlip();
  /// The jump is lost: "fail" when anything was counted, and the count starts over.
  void BadLanding();
  void ResetCounters();
  void ResetAllSteps();

  static void Reflect(TypeBuilder<FlipBonus>& t);

 private:
  /// The pitch step of the frame: measure and publish.
  void MeasurePitch();
  void ReadDirection();
  void WaitForLanding();
  void FlipLogicRight();
  void FlipLogicLeft();
  /// Both counters and steps back to the start of a jump.
  void ResetJump();
  /// Counts one flip of a kind and shows its caption.
  void Count(int& counter, int captionRow);
  void SetCaption(const std::string& caption);
  void Fire(const char* trigger);
  bool Grounded() const;

  Ref<CarController> controller_;
};

}  // namespace fw::game
