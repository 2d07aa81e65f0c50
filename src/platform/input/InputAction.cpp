/*
 * Resolves an action's bindings into units, one per plain binding or composite, and turns their
 * readings into phases, events and press state. Evaluate reads the units, steps their interactions
 * and queues events, which Fire later hands to the matching handlers; Current reads the devices
 * directly when the game asks for a value. owner_ names the unit driving a button or value action,
 * and passSource_ the last changed unit of a pass-through one. Enable must come first, as it
 * resets this state and decides which controls already held may count.
 */
#include "platform/input/InputAction.h"

#include <algorithm>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputSystem.h"

namespace fw {

std::unique_ptr<InputAction> InputAction::CreateUnbound(std::string name) {
  InputActionData data;
  data.name = std::move(name);
  data.type = InputActionType::Button;
  // The constructor is private, so std::make_unique cannot reach it. With a null map it returns
  // before using the index −1, leaving no units.
  return std::unique_ptr<InputAction>(new InputAction(nullptr, data, -1));
}

InputAction::InputAction(InputActionMap* map, const InputActionData& data, int index)
    : map_(map), data_(data), alive_(std::make_shared<char>(0)) {
  if (!map_) return;
  const auto& bindings = map_->data_.bindings;
  for (size_t i = 0; i < bindings.size(); ++i) {
    const InputBindingData& b = bindings[i];
    if (b.action != index) continue;
    if (b.binding.isPartOfComposite) {
      // A part joins only the unit made last, so the data must list parts directly after their
      // composite; a part that points at another composite is left out.
      if (!units_.empty() && units_.back().binding == b.compositeIndex) {
        units_.back().parts.push_back(static_cast<int>(i));
      }
      continue;
    }
    Unit unit;
    unit.binding = static_cast<int>(i);
    // A binding's own interaction wins over the action's.
    if (!b.interactions.empty()) {
      // Only the first interaction is used. The pointer refers into the map's binding data, or
      // into this action's own data_ below, so those vectors must not be reallocated or cleared
      // while the unit exists.
      unit.interaction = &b.interactions.front();
    } else if (!data_.interactionSettings.empty()) {
      unit.interaction = &data_.interactionSettings.front();
    }
    units_.push_back(std::move(unit));
  }
}

InputAction::~InputAction() = default;

std::vector<InputBinding> InputAction::bindings() const {
  std::vector<InputBinding> out;
  if (!map_) return out;
  for (const Unit& u : units_) {
    out.push_back(map_->data_.bindings[u.binding].binding);
    for (int p : u.parts)
      out.push_back(map_->data_.bindings[p].binding);
  }
  return out;
}

InputSystem* InputAction::system() const {
  return map_ ? map_->asset().system() : nullptr;
}

// Reads one unit now, without looking at enabled_ or armed; callers handle those. No system, a
// binding the mask excludes and an unbound control all give an empty value with a null device.
ControlValue InputAction::ReadUnit(const Unit& unit) const {
  InputSystem* sys = system();
  if (!sys) return {};
  const InputActionAsset& asset = map_->asset();
  const auto& mask = asset.bindingMask();
  const DeviceList* only = asset.devices() ? &*asset.devices() : nullptr;
  const auto& all = map_->data_.bindings;
  const InputBindingData& b = all[unit.binding];
  if (mask && !mask->Matches(b.binding)) return {};
  if (!b.binding.isComposite) return b.bound ? ReadControl(b.control, *sys, only) : ControlValue{};
  ControlValue parts[kCompositeSlots];
  for (int index : unit.parts) {
    const InputBindingData& part = all[index];
    if (!part.bound || (mask && !mask->Matches(part.binding))) continue;
    ControlValue v = ReadControl(part.control, *sys, only);
    ControlValue& slot = parts[part.slot];
    // Several parts may feed the same slot, such as W and the up arrow; the most actuated one
    // fills it and the first keeps it on a tie. The device test lets the first matched control in
    // even at magnitude 0.
    if (!slot.device || v.magnitude > slot.magnitude) slot = v;
  }
  return EvaluateComposite(b.composite, parts);
}

ControlValue InputAction::Current() const {
  if (!enabled_) return {};
  // Until some binding has changed there is no source, and a pass-through action falls back to the
  // most actuated unit below.
  if (data_.type == InputActionType::PassThrough && passSource_ >= 0) {
    return ReadUnit(units_[passSource_]);
  }
  ControlValue best;
  for (const Unit& u : units_) {
    if (!u.armed) continue;
    ControlValue v = ReadUnit(u);
    if (!best.device || v.magnitude > best.magnitude) best = v;
  }
  return best;
}

// Forgets ownership and interaction progress but leaves the frame stamps alone. Enable relies on
// last being zero afterwards, so that a held control can count as a change.
void InputAction::Reset() {
  owner_ = passSource_ = -1;
  pressed_ = false;
  for (Unit& u : units_) {
    u.state = {};
    u.last = {};
    u.armed = true;
  }
}

void InputAction::Enable() {
  if (enabled_) return;
  // Must precede the loop, which would otherwise have its last and armed values overwritten.
  Reset();
  enabled_ = true;
  for (Unit& u : units_) {
    ControlValue v = ReadUnit(u);
    if (data_.type == InputActionType::PassThrough) {
      // Without the initial-state check only later changes count.
      if (!data_.initialStateCheck) u.last = v;
    } else {
      u.armed = data_.initialStateCheck || v.magnitude == 0.0f;
    }
  }
}

// Raises canceled at once instead of queueing it, with an empty value. The phase and start time
// are gathered before Reset wipes them, and the handler runs last, so it finds the action disabled
// and may enable it again without that being undone here.
void InputAction::Disable() {
  if (!enabled_) return;
  const bool inProgress = IsInProgress();
  InputActionContext context;
  context.action = this;
  context.phase = InputActionPhase::Canceled;
  if (InputSystem* sys = system()) context.time = sys->time();
  if (owner_ >= 0) context.startTime = units_[owner_].state.startTime();
  enabled_ = false;
  Reset();
  if (inProgress) canceled.Invoke(context, alive_);
}

InputActionPhase InputAction::phase() const {
  if (!enabled_) return InputActionPhase::Disabled;
  if (data_.type == InputActionType::PassThrough) {
    // Pass-through actions have no end of their own: after the first change they stay Performed,
    // even back at zero, until a reset.
    return passSource_ >= 0 ? InputActionPhase::Performed : InputActionPhase::Waiting;
  }
  if (owner_ < 0) return InputActionPhase::Waiting;
  return units_[owner_].state.phase() == InteractionPhase::Performed ? InputActionPhase::Performed
                                                                     : InputActionPhase::Started;
}

bool InputAction::IsInProgress() const {
  InputActionPhase p = phase();
  return p == InputActionPhase::Started || p == InputActionPhase::Performed;
}

bool InputAction::ThisFrame(int64_t frame) const {
  InputSystem* sys = system();
  // The stamps start at −1, meaning it has not happened yet; the enabled test hides stamps left
  // from before a Disable.
  return enabled_ && sys && frame >= 0 && frame == sys->frame();
}

bool InputAction::WasPressedThisFrame() const {
  return ThisFrame(pressedFrame_);
}
bool InputAction::WasReleasedThisFrame() const {
  return ThisFrame(releasedFrame_);
}
bool InputAction::WasPerformedThisFrame() const {
  return ThisFrame(performedFrame_);
}

// Meant to run once per frame after the devices have their new state, because changes are measured
// against the previous call. Events are queued, so handlers cannot enable, disable or destroy the
// action in the middle of the loop.
void InputAction::Evaluate(InputEventQueue& queue) {
  InputSystem* sys = system();
  if (!enabled_ || !sys) return;
  const double now = sys->time();
  const int64_t frame = sys->frame();
  const bool valueAction = data_.type == InputActionType::Value;
  auto push = [&](InputActionPhase phase, const Unit& u, const ControlValue& v) {
    InputActionContext c{this, phase, now, u.state.startTime(), v};
    queue.entries.push_back({this, alive_, c});
  };
  float actuation = 0.0f;
  for (size_t i = 0; i < units_.size(); ++i) {
    Unit& u = units_[i];
    ControlValue v = ReadUnit(u);
    if (!u.armed) {
      // A control held since Enable reads as empty until it returns to zero. The release itself
      // only arms the unit, and the next push counts from zero.
      if (v.magnitude == 0.0f) u.armed = true;
      v = {};
    }
    const bool changed = !(v.value == u.last.value);
    u.last = v;
    actuation = std::max(actuation, v.magnitude);
    if (data_.type == InputActionType::PassThrough) {
      if (changed) {
        // When several bindings change in one frame each queues its own event, and the last in
        // binding order becomes the source.
        passSource_ = static_cast<int>(i);
        performedFrame_ = frame;
        push(InputActionPhase::Performed, u, v);
      }
      continue;
    }
    // Every unit is stepped, even those that do not own the action, so their interaction state
    // keeps up with their controls. With D owning, the right arrow still advances here but its
    // events are dropped by the ownership test below.
    InteractionStep step = u.state.Step(u.interaction, valueAction, v.magnitude, changed, now);
    if (owner_ < 0 && (step.started || step.performed)) owner_ = static_cast<int>(i);
    if (owner_ != static_cast<int>(i)) continue;
    if (step.started) push(InputActionPhase::Started, u, v);
    if (step.performed) {
      performedFrame_ = frame;
      push(InputActionPhase::Performed, u, v);
    }
    if (step.canceled) {
      push(InputActionPhase::Canceled, u, v);
      // Cleared only after the event is queued. A unit later in the list that starts or performs
      // in this same pass can then take over; one that started earlier gains nothing until it
      // starts or performs again.
      owner_ = -1;
    }
  }
  // Uses the largest actuation, not the owner's or a sum: with D and the right arrow both at 1 it
  // stays 1, and letting go of D alone changes nothing, so no release is stamped. The previous
  // pressed_ goes in because the answer may depend on it.
  const bool held = HeldPastPressPoint(pressed_, actuation, kDefaultPressPoint);
  if (held && !pressed_) pressedFrame_ = frame;
  if (!held && pressed_) releasedFrame_ = frame;
  pressed_ = held;
}

void InputAction::Fire(const InputActionContext& context) {
  switch (context.phase) {
    case InputActionPhase::Started:
      started.Invoke(context, alive_);
      break;
    case InputActionPhase::Performed:
      performed.Invoke(context, alive_);
      break;
    case InputActionPhase::Canceled:
      canceled.Invoke(context, alive_);
      break;
    default:
      break;
  }
}

}  // namespace fw
