/*
 * Turns interaction text into settings and moves one binding's interaction through its phases, a
 * frame at a time. The caller hands the parsed settings to each Step, so the state object keeps
 * only the phase, the held flag and the start time. Step has two routes: a value action without
 * settings goes by whether the magnitude is above zero, everything else by the press point.
 */
#include "platform/input/InputInteraction.h"

#include <algorithm>

#include "platform/input/NameMatch.h"
#include "platform/input/NamedCall.h"

namespace fw {

std::optional<std::vector<InteractionSettings>> ParseInteractions(std::string_view text,
                                                                  std::string* error) {
  std::vector<InteractionSettings> out;
  for (std::string_view item : SplitList(text)) {
    std::string why;
    auto call = ParseNamedCall(item, &why);
    if (!call) {
      if (error) *error = "interaction " + why;
      return std::nullopt;
    }
    InteractionSettings settings;
    if (SameName(call->name, "Press")) {
      settings.kind = InteractionKind::Press;
    } else if (SameName(call->name, "Hold")) {
      settings.kind = InteractionKind::Hold;
    } else {
      if (error) *error = "unknown interaction '" + std::string(call->name) + "'";
      return std::nullopt;
    }
    for (auto [key, value] : call->parameters) {
      // The press point must be above zero, since a control at rest, with magnitude 0, would
      // otherwise count as held. A parameter that fits none of these cases, such as a duration on
      // Press, refuses the whole list.
      if (SameName(key, "pressPoint") && value > 0.0f) {
        settings.pressPoint = value;
      } else if (SameName(key, "duration") && settings.kind == InteractionKind::Hold &&
                 value >= 0.0f) {
        settings.duration = value;
      } else if (SameName(key, "behavior") && settings.kind == InteractionKind::Press &&
                 value == 0.0f) {
        // perform on the press: the only behaviour there is
      } else {
        if (error) {
          *error = "interaction '" + std::string(item) + "': unsupported parameter '" +
                   std::string(key) + "'";
        }
        return std::nullopt;
      }
    }
    out.push_back(settings);
  }
  return out;
}

bool HeldPastPressPoint(bool wasHeld, float magnitude, float pressPoint) {
  // With a press point of 0.5, a free control needs 0.5 to become held, and a held one stays so
  // down to 0.375 (0.5 × 0.75).
  return magnitude >= (wasHeld ? pressPoint * kReleaseRatio : pressPoint);
}

InteractionStep InteractionState::Step(const InteractionSettings* settings, bool valueAction,
                                       float magnitude, bool valueChanged, double now) {
  InteractionStep step;
  // This route returns before held_ is touched; phase_ alone remembers whether the value was
  // actuated.
  if (!settings && valueAction) {
    const bool actuated = magnitude > 0.0f;
    if (actuated && phase_ == InteractionPhase::Waiting) {
      step.started = step.performed = true;
      phase_ = InteractionPhase::Performed;
      startTime_ = now;
    } else if (actuated && valueChanged) {
      step.performed = true;
    } else if (!actuated && phase_ != InteractionPhase::Waiting) {
      step.canceled = true;
      phase_ = InteractionPhase::Waiting;
    }
    return step;
  }
  const float pressPoint = settings ? settings->pressPoint : kDefaultPressPoint;
  const bool held = HeldPastPressPoint(held_, magnitude, pressPoint);
  const bool hold = settings && settings->kind == InteractionKind::Hold;
  if (held && !held_) {
    startTime_ = now;
    step.started = true;
    phase_ = InteractionPhase::Started;
    if (!hold) {
      step.performed = true;
      phase_ = InteractionPhase::Performed;
    }
  }
  // A tiny allowance, so that a hold measured in frames of 0.1 s performs on the fourth.
  if (hold && held && phase_ == InteractionPhase::Started &&
      now - startTime_ >= double{settings->duration} - 1e-6) {
    step.performed = true;
    phase_ = InteractionPhase::Performed;
  }
  // A Hold let go before its duration has only reached Started, so it reports canceled without
  // having performed.
  if (!held && held_) {
    step.canceled = true;
    phase_ = InteractionPhase::Waiting;
  }
  held_ = held;
  return step;
}

InteractionStep InteractionState::Cancel() {
  InteractionStep step;
  step.canceled = phase_ != InteractionPhase::Waiting;
  phase_ = InteractionPhase::Waiting;
  // Clearing held_ makes a control that is still down start anew on the next Step.
  held_ = false;
  return step;
}

}  // namespace fw
