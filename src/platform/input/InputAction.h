#pragma once
// One action of an action map: its bindings read the devices, its kind and interactions turn
// them into a phase and events, and the game reads its value or asks whether it was pressed.
//
// - Reading the value returns the bound controls' current value whatever the phase: the most
//   actuated binding's value (first on a tie), or for a pass-through action the value of the
//   binding that changed last. A disabled action reads 0.
// - IsPressed / WasPressedThisFrame / WasReleasedThisFrame follow the most actuated binding
//   against the press point (0.5), whatever the interactions; triggered() and
//   WasPerformedThisFrame() say that the action performed in this frame.
// - Several bindings never add up: the first binding to start an interaction owns the action
//   until it ends, and the others are ignored meanwhile, so holding D and then pressing the
//   right arrow as well gives one press, not two.
// - An action enabled while one of its controls is already actuated picks that state up only
//   if it checks the initial state; otherwise that control is ignored until it lets go once.
// - Disabling an action that is in progress cancels it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputActionEvent.h"
#include "platform/input/InputAssetData.h"

namespace fw {

class InputActionMap;
class InputSystem;

class InputAction {
 public:
  /// An action bound to nothing, outside any map: it can be enabled and read, and reads 0.
  static std::unique_ptr<InputAction> CreateUnbound(std::string name);
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return data_.name; }
  const std::string& id() const { return data_.id; }
  InputActionType type() const { return data_.type; }
  const std::string& expectedControlType() const { return data_.expectedControlType; }
  const std::string& interactions() const { return data_.interactions; }
  bool initialStateCheck() const { return data_.initialStateCheck; }
  /// The map it belongs to; null for an unbound action.
  InputActionMap* actionMap() const { return map_; }
  /// Its binding entries as the asset stores them (composites followed by their parts).
  std::vector<InputBinding> bindings() const;

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }
  InputActionPhase phase() const;
  bool IsInProgress() const;

  template <class T>
  T ReadValue() const {
    return ControlValueAs<T>(Current());
  }
  /// How far the action is actuated (0 when nothing is).
  float magnitude() const { return Current().magnitude; }
  /// The device whose control gives the value now (null when none).
  const InputDevice* activeDevice() const { return Current().device; }

  bool IsPressed() const { return enabled_ && pressed_; }
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  bool WasPerformedThisFrame() const;
  bool triggered() const { return WasPerformedThisFrame(); }

  InputActionEvent started;
  InputActionEvent performed;
  InputActionEvent canceled;

 private:
  friend class InputActionMap;
  friend struct InputEventQueue;
  struct Unit {
    int binding = -1;        ///< index in the map's binding data
    std::vector<int> parts;  ///< composite parts, indices in the map's binding data
    const InteractionSettings* interaction = nullptr;
    InteractionState state;
    bool armed = true;
    ControlValue last;
  };

  InputAction(InputActionMap* map, const InputActionData& data, int index);
  InputSystem* system() const;
  ControlValue ReadUnit(const Unit& unit) const;
  ControlValue Current() const;
  void Evaluate(InputEventQueue& queue);
  void Fire(const InputActionContext& context);
  bool ThisFrame(int64_t frame) const;
  void Reset();

  InputActionMap* map_;
  InputActionData data_;
  std::vector<Unit> units_;
  bool enabled_ = false;
  int owner_ = -1;       ///< the unit whose interaction drives the action
  int passSource_ = -1;  ///< pass-through: the unit that changed last
  bool pressed_ = false;
  int64_t pressedFrame_ = -1, releasedFrame_ = -1, performedFrame_ = -1;
  std::shared_ptr<char> alive_;
};

}  // namespace fw
