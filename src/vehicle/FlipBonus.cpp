/*
 * Works as a per-frame state machine: Update refreshes the pitch and tilt direction, settles a
 * landing and then, only while airborne with the body clear, lets the step counter of the current
 * direction advance. Completing the steps goes through Count, which raises that direction's
 * counter, shows the caption and rewinds both step counters. WaitForLanding turns the counters
 * into a reward and BadLanding throws them away; both clear the jump through ResetJump. The pitch
 * has to be measured before the steps are checked, since they read the stored angle.
 */
#include "vehicle/FlipBonus.h"

#include <algorithm>

#include "input/CarInputs.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "platform/anim/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/input/InputAction.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"
#include "vehicle/CarController.h"
#include "world/CoinValue.h"
#include "world/LevelState.h"

namespace fw::game {

// Prefers the level's controller and falls back to one found among the parents. carInput is a
// plain pointer taken once here; without a controller it stays null and ReadDirection sees a tilt
// of 0.
void FlipBonus::OnStart() {
  LevelState* level = LevelState::I.get();
  controller_ = level && level->carController
                    ? level->carController
                    : Ref<CarController>(GetComponentInParent<CarController>());
  carInput = controller_ ? controller_->carControls.get() : nullptr;
  if (level) {
    flipText = level->flipText;
    animmator = level->flipAnimator;
    // Levels make the reward coin's template; a car outside a level pays nothing.
    if (!goldCoin) goldCoin = Resources::Load(kCoinTemplate);
  }
}

void FlipBonus::Update() {
  LevelState* level = LevelState::I.get();
  // A car destroyed mid-air loses what it counted, with the fail animation, once.
  if (controller_ && controller_->isDead) {
    // Called on every frame the car is dead, but the first call zeroes the counters, so "fail"
    // does not fire again.
    BadLanding();
    return;
  }
  if (level && level->finished) return;
  MeasurePitch();
  ReadDirection();
  // Has to run before the grounded check below, because the frame that touches down is the one
  // that pays.
  WaitForLanding();
  if (Grounded()) return;
  if (isOnRoof) {
    ResetJump();
  } else {
    FlipLogicLeft();
    FlipLogicRight();
  }
  if (landingFail) BadLanding();
}

void FlipBonus::MeasurePitch() {
  if (!parent) return;
  // Going through Euler angles on purpose: the pitch is the Z angle of that decomposition.
  transform()->SetRotation(Quaternion::Euler(parent->eulerAngles()));
  angle = transform()->eulerAngles().z;
  // Despite its name, this field receives the z angle.
  if (LevelState* level = LevelState::I.get()) level->angleCarEulerY = angle;
}

// The direction is kept when the tilt is released, so a turn goes on counting. The raw action must
// read exactly 1 or -1, while any nonzero value from the controller is enough: 0.6 on the action
// alone changes nothing. The -1 test comes last and wins if the two sources disagree.
void FlipBonus::ReadDirection() {
  const float tilt = carInput && carInput->m_carAction_moveH
                         ? carInput->m_carAction_moveH->ReadValue<float>()
                         : 0.0f;
  const float scaled = controller_ ? controller_->centreizontal : 0.0f;
  if (tilt == 1.0f || scaled > 0.0f) direction = 1.0f;
  if (tilt == -1.0f || scaled < 0.0f) direction = -1.0f;
}

bool FlipBonus::Grounded() const {
  return controller_ && controller_->grounded;
}

// At most one step is taken per call, so a front flip needs at least three frames: pitches of 100,
// 200 and 300 move StepRight from 1 to 2 to 3 and then count. The bounds are exclusive, so exactly
// 180 leaves the step waiting, and a pitch outside the expected range does not undo progress.
void FlipBonus::FlipLogicRight() {
  if (direction != 1.0f) return;
  const float a = angle;
  if (StepRight == 1) {
    if (a > 0.0f && a < 180.0f) StepRight = 2;
  } else if (StepRight == 2) {
    if (a > 180.0f && a < 270.0f) {
      StepRight = 3;
      // Drops the progress of the opposite direction, so a half-done back flip cannot be completed
      // later from where it stood.
      StepLeft = 1;
    }
  } else if (StepRight == 3) {
    if (a > 270.0f && a < 360.0f) {
      finishRight = true;
      Flip();
      StepLeft = 1;
    }
  }
}

// The mirror of FlipLogicRight for a falling pitch: 300, 150 and 60 count one back flip.
void FlipBonus::FlipLogicLeft() {
  if (direction != -1.0f) return;
  const float a = angle;
  if (StepLeft == 1) {
    if (a > 180.0f && a < 360.0f) StepLeft = 2;
  } else if (StepLeft == 2) {
    if (a > 90.0f && a < 180.0f) {
      StepRight = 1;
      StepLeft = 3;
    }
  } else if (StepLeft == 3) {
    if (a > 0.0f && a < 90.0f) {
      StepRight = 1;
      finishLeft = true;
      BackFlip();
    }
  }
}

void FlipBonus::Flip() {
  Count(frontFlipCounter, TextRow::kFrontFlip);
}

void FlipBonus::BackFlip() {
  Count(backFlipCounter, TextRow::kBackflip);
}

// The number shows from the second flip on: an old count of 0 gives the bare text, 1 gives " X2".
// At kMaxFlips the counter stays at 5 and the caption repeats " X5".
void FlipBonus::Count(int& counter, int captionRow) {
  if (flipText && !flipText->gameObject()->activeSelf()) flipText->gameObject()->SetActive(true);
  const int old = counter;
  counter = std::min(old + 1, kMaxFlips);
  const std::string text = LanguageMain::UpperText(captionRow);
  SetCaption(old == 0 ? text : text + " X" + std::to_string(counter));
  Fire("normal");
  ResetAllSteps();
}

void FlipBonus::WaitForLanding() {
  const LevelState* level = LevelState::I.get();
  // Comes before the payout, so a car touching the ground in water has empty counters by then and
  // earns nothing.
  if ((controller_ && controller_->isDead) || (level && level->inWater)) BadLanding();
  if (!Grounded()) return;
  landingFail = false;
  if (frontFlipCounter > 0 || backFlipCounter > 0) {
    CoinValue* coin = nullptr;
    if (goldCoin) {
      const Vector3 at = controller_ ? controller_->transform()->position() : Vector3::zero();
      if (GameObject* spawned = Instantiate(goldCoin.get(), at, Quaternion::identity())) {
        coin = spawned->GetComponent<CoinValue>();
      }
    }
    collectedScore = (frontFlipCounter + backFlipCounter) * kGoldPerFlip;
    paidFlips += frontFlipCounter + backFlipCounter;
    int reward = 0;
    if (frontFlipCounter > 0 && backFlipCounter > 0) {
      // Three front and two back flips score 25, doubled to 50; three of each exceed kMaxFlips and
      // get the flat 25.
      if (frontFlipCounter + backFlipCounter <= kMaxFlips) {
        SetCaption(LanguageMain::UpperText(TextRow::kCombo));
        if (maxCoins > 0) reward = collectedScore * 2;
      } else {
        reward = kLongComboGold;
      }
    } else if (maxCoins > 0) {
      reward = collectedScore;
    }
    // Cuts the reward to what the budget still holds: 50 against 30 left pays 30 and empties it,
    // and with 0 left even the flat reward becomes 0.
    if (reward < maxCoins) {
      maxCoins -= reward;
    } else {
      reward = maxCoins;
      maxCoins = 0;
    }
    if (coin) {
      coin->isCoin = true;
      coin->revard = reward;
    }
    Fire("succes");
  }
  ResetJump();
}

void FlipBonus::BadLanding() {
  // Tested before ResetJump, which zeroes the counters.
  if (frontFlipCounter > 0 || backFlipCounter > 0) Fire("fail");
  ResetJump();
  landingFail = false;
}

void FlipBonus::ResetCounters() {
  frontFlipCounter = backFlipCounter = 0;
  finishRight = finishLeft = false;
}

void FlipBonus::ResetAllSteps() {
  StepRight = StepLeft = 1;
}

void FlipBonus::ResetJump() {
  ResetCounters();
  ResetAllSteps();
}

void FlipBonus::SetCaption(const std::string& caption) {
  if (flipText) flipText->SetText(caption);
}

void FlipBonus::Fire(const char* trigger) {
  if (animmator) animmator->SetTrigger(trigger);
}

void FlipBonus::Reflect(TypeBuilder<FlipBonus>& t) {
  t.Field("parent", &FlipBonus::parent);
  t.Field("goldCoin", &FlipBonus::goldCoin);
  t.Field("angle", &FlipBonus::angle);
  t.Field("direction", &FlipBonus::direction);
  t.Field("flipText", &FlipBonus::flipText);
  t.Field("animmator", &FlipBonus::animmator);
  t.Field("frontFlipCounter", &FlipBonus::frontFlipCounter);
  t.Field("backFlipCounter", &FlipBonus::backFlipCounter);
  t.Field("StepRight", &FlipBonus::StepRight);
  t.Field("StepLeft", &FlipBonus::StepLeft);
  t.Field("finishRight", &FlipBonus::finishRight);
  t.Field("finishLeft", &FlipBonus::finishLeft);
  t.Field("landingFail", &FlipBonus::landingFail);
  t.Field("isOnRoof", &FlipBonus::isOnRoof);
  t.Field("collectedScore", &FlipBonus::collectedScore);
  t.Field("maxCoins", &FlipBonus::maxCoins);
  t.Field("paidFlips", &FlipBonus::paidFlips);
}

}  // namespace fw::game
