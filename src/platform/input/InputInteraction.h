#pragma once
// Interactions decide when a binding performs its action. "Press" performs when the control
// goes past the press point (0.5 unless given) and cancels when it lets go; "Hold" starts at
// the press point and performs once the control has been held for its duration (0.4 s unless
// given), cancelling when it lets go. A binding with no interaction behaves by the kind of
// its action: a button action like "Press", a value action performs whenever its value
// changes while actuated.
//
// A control that has gone past the press point counts as held until it falls below three
// quarters of it, so an analog trigger resting at the press point does not chatter.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

constexpr float kDefaultPressPoint = 0.5f;
constexpr float kReleaseRatio = 0.75f;
constexpr float kDefaultHoldTime = 0.4f;

enum class InteractionKind : unsigned char { Press, Hold };

struct InteractionSettings {
  InteractionKind kind = InteractionKind::Press;
  float pressPoint = kDefaultPressPoint;
  float duration = kDefaultHoldTime;  ///< Hold only
};

/// "Press", "Hold(duration=0.4,pressPoint=0.5)", several separated by ';'. On failure returns
/// nothing and says why in `error`.
std::optional<std::vector<InteractionSettings>> ParseInteractions(std::string_view text,
                                                                  std::string* error);

/// Whether a control at `magnitude` counts as held, given whether it was held.
bool HeldPastPressPoint(bool wasHeld, float magnitude, float pressPoint);

enum class InteractionPhase : unsigned char { Waiting, Started, Performed };

struct InteractionStep {
  bool started = false;
  bool performed = false;
  bool canceled = false;
  bool any() const { return started || performed || canceled; }
};

/// The running state of one binding's interaction.
class InteractionState {
 public:
  /// Advances by one frame. `settings` is the binding's interaction (null: none); `valueAction`
  /// says whether the action is a value action; `valueChanged` whether the binding's value
  /// differs from the last frame; `now` is the input clock.
  InteractionStep Step(const InteractionSettings* settings, bool valueAction, float magnitude,
                       bool valueChanged, double now);
  /// Back to waiting; cancels what was in progress.
  InteractionStep Cancel();
  InteractionPhase phase() const { return phase_; }
  double startTime() const { return startTime_; }

 private:
  InteractionPhase phase_ = InteractionPhase::Waiting;
  bool held_ = false;
  double startTime_ = 0.0;
};

}  // namespace fw
