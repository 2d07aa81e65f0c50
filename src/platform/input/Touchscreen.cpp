/*
 * Collects touch input between frames in pending_ and publishes it as the frame's state in
 * current_. BeginTouch, MoveTouch and the ending calls change only pending_; Commit then builds
 * current_ from it and moves each touch's ending on by one step. Queries read current_ alone, so
 * they don't change in the middle of a frame. Apply replaces current_ with a given state and drops
 * whatever was pending.
 */
#include "platform/input/Touchscreen.h"

#include <algorithm>
#include <cmath>

namespace fw {

Touchscreen::Touchscreen(InputSystem& system, int id)
    : InputDevice(system, DeviceLayout::Touchscreen, id, "Touchscreen") {}

// Id 0 means "no touch" and never matches, so a primary id of 0 finds nothing.
const Touch* Touchscreen::FindTouch(int touchId) const {
  for (const Touch& t : current_.touches) {
    if (t.touchId == touchId && touchId != 0) return &t;
  }
  return nullptr;
}

Touch Touchscreen::primaryTouch() const {
  const Touch* t = FindTouch(current_.primaryTouchId);
  return t ? *t : Touch{};
}

bool Touchscreen::primaryTouchWasPressedThisFrame() const {
  return primaryTouch().phase == TouchPhase::Began;
}

int Touchscreen::pressedTouchCount() const {
  return static_cast<int>(std::count_if(current_.touches.begin(), current_.touches.end(),
                                        [](const Touch& t) { return t.pressed(); }));
}

Touchscreen::Pending* Touchscreen::FindPending(int touchId) {
  for (Pending& p : pending_) {
    if (p.touchId == touchId && touchId != 0) return &p;
  }
  return nullptr;
}

// A touch that is ending still fills one of the ten places until Commit removes it.
int Touchscreen::BeginTouch(Vector2 position) {
  if (!enabled() || !std::isfinite(position.x) || !std::isfinite(position.y)) return 0;
  if (static_cast<int>(pending_.size()) >= kMaxTouches || nextTouchId_ >= kMaxTouchId) return 0;
  // The lowest finger number nobody listed uses.
  int finger = 0;
  // With fingers 0 and 2 listed, the new one gets 1.
  while (std::any_of(pending_.begin(), pending_.end(),
                     [finger](const Pending& p) { return p.finger == finger; })) {
    ++finger;
  }
  // Touches already on their way out don't count as down, so a quick second tap can become
  // primary.
  const bool otherDown = std::any_of(pending_.begin(), pending_.end(), [](const Pending& p) {
    return p.endAs == TouchPhase::None && p.endNext == TouchPhase::None;
  });
  Pending p;
  p.touchId = nextTouchId_++;
  p.finger = finger;
  p.position = p.startPosition = p.lastFramePosition = position;
  pending_.push_back(p);
  if (!otherDown) pendingPrimary_ = p.touchId;
  return p.touchId;
}

void Touchscreen::MoveTouch(int touchId, Vector2 position) {
  Pending* p = FindPending(touchId);
  if (!p || p->endAs != TouchPhase::None || p->endNext != TouchPhase::None) return;
  if (std::isfinite(position.x) && std::isfinite(position.y)) p->position = position;
}

// The first ending wins: a later end or cancel of the same touch is ignored.
void Touchscreen::End(int touchId, TouchPhase phase) {
  Pending* p = FindPending(touchId);
  if (!p || p->endAs != TouchPhase::None || p->endNext != TouchPhase::None) return;
  if (p->isNew) {
    p->endNext = phase;  // let it be seen down for one frame first
  } else {
    p->endAs = phase;
  }
}

void Touchscreen::EndTouch(int touchId) {
  End(touchId, TouchPhase::Ended);
}
void Touchscreen::CancelTouch(int touchId) {
  End(touchId, TouchPhase::Canceled);
}

void Touchscreen::CancelAllTouches() {
  for (Pending& p : pending_)
    End(p.touchId, TouchPhase::Canceled);
}

void Touchscreen::Commit() {
  current_.touches.clear();
  for (const Pending& p : pending_) {
    Touch t;
    t.touchId = p.touchId;
    t.finger = p.finger;
    t.position = p.position;
    t.startPosition = p.startPosition;
    // A new touch has no earlier frame to measure from.
    t.delta = p.isNew ? Vector2{} : p.position - p.lastFramePosition;
    if (p.endAs != TouchPhase::None) {
      t.phase = p.endAs;
    } else if (p.isNew) {
      t.phase = TouchPhase::Began;
    } else {
      t.phase = t.delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    current_.touches.push_back(t);
  }
  // Looked up in the list just built, so a primary touch is still reported in the frame it ends.
  current_.primaryTouchId = FindTouch(pendingPrimary_) ? pendingPrimary_ : 0;

  // Only touches just listed with their final phase go.
  std::erase_if(pending_, [](const Pending& p) { return p.endAs != TouchPhase::None; });
  for (Pending& p : pending_) {
    p.isNew = false;
    p.lastFramePosition = p.position;
    // A tap within one frame is listed as Began with endNext set; the shift makes it Ended in the
    // next Commit, which then removes it.
    p.endAs = p.endNext;
    p.endNext = TouchPhase::None;
  }
  // Fingers still down are not promoted; the next primary is a touch that begins alone.
  if (!FindPending(pendingPrimary_)) pendingPrimary_ = 0;
}

void Touchscreen::Apply(const TouchscreenState& state) {
  current_ = enabled() ? state : TouchscreenState{};
  pending_.clear();
  pendingPrimary_ = 0;
  // Touches that come after the replay's get ids of their own. Any id of a replay can come
  // here (a stream built in code is not checked), so the one past it is worked out safely.
  for (const Touch& t : current_.touches) {
    if (t.touchId > 0 && t.touchId < kMaxTouchId)
      nextTouchId_ = std::max(nextTouchId_, t.touchId + 1);
  }
}

// nextTouchId_ is kept, so ids from before the reset are not handed out again.
void Touchscreen::ResetState() {
  pending_.clear();
  pendingPrimary_ = 0;
  current_ = {};
}

}  // namespace fw
