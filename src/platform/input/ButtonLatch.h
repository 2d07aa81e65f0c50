#pragma once
// Collects button transitions between two frames so that every one of them is seen by the
// game for at least one frame. A key pressed and released between two frames would otherwise
// never read as held; here the release waits for the next frame instead (and likewise any
// further transition of the same button), so quick taps are never lost and "pressed this
// frame" always follows from the held states of two frames in a row.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

/// Reading buttons off the held states of this frame and the last.
template <size_t N>
bool HeldIn(const std::bitset<N>& now, size_t button) {
  return button < N && now[button];
}
template <size_t N>
bool WentDown(const std::bitset<N>& now, const std::bitset<N>& before, size_t button) {
  return HeldIn(now, button) && !before[button];
}
template <size_t N>
bool WentUp(const std::bitset<N>& now, const std::bitset<N>& before, size_t button) {
  return button < N && !now[button] && before[button];
}

template <size_t N>
class ButtonLatch {
 public:
  /// A transition reported by the device (repeats of the current state are ignored).
  void Set(size_t button, bool down) {
    if (button >= N) return;
    if (HasCarried(button)) {
      if (LastCarried(button) != down) carried_.push_back({static_cast<uint16_t>(button), down});
      return;
    }
    if (held_[button] == down) return;
    if (changed_[button]) {
      carried_.push_back({static_cast<uint16_t>(button), down});
      return;
    }
    held_[button] = down;
    changed_[button] = true;
  }

  /// Ends the frame: returns the held buttons the game sees for it and starts the next one
  /// with the transitions that had to wait.
  std::bitset<N> Commit() {
    std::bitset<N> frame = held_;
    changed_.reset();
    std::vector<Transition> waiting;
    waiting.swap(carried_);
    for (const Transition& t : waiting)
      Set(t.button, t.down);
    return frame;
  }

  /// Everything up at once, nothing waiting (focus lost, device reset).
  void ReleaseAll() {
    held_.reset();
    changed_.reset();
    carried_.clear();
  }

  /// Makes `held` the pending state with nothing waiting (replays hand over to live input).
  void Reset(const std::bitset<N>& held) {
    ReleaseAll();
    held_ = held;
  }

  const std::bitset<N>& pending() const { return held_; }

 private:
  struct Transition {
    uint16_t button;
    bool down;
  };
  bool HasCarried(size_t button) const {
    for (const Transition& t : carried_) {
      if (t.button == button) return true;
    }
    return false;
  }
  bool LastCarried(size_t button) const {
    bool down = false;
    for (const Transition& t : carried_) {
      if (t.button == button) down = t.down;
    }
    return down;
  }

  std::bitset<N> held_;
  std::bitset<N> changed_;
  std::vector<Transition> carried_;
};

}  // namespace fw
