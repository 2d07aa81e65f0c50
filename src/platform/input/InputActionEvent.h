#pragma once
// An action's events: started, performed and canceled, each a list of handlers that get the
// action, the phase, the time and the value at the moment of the event. Handlers may add and
// remove handlers, enable and disable actions and destroy assets while they run: a handler
// removed during the call is not called, and a destroyed action calls nothing more.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/input/ControlRead.h"

namespace fw {

class InputAction;

enum class InputActionPhase : unsigned char { Disabled, Waiting, Started, Performed, Canceled };

/// The value of a reading as a float (a pair reads as its length) or as a Vector2 (a number
/// reads as (number, 0)).
template <class T>
T ControlValueAs(const ControlValue& v);
template <>
inline float ControlValueAs<float>(const ControlValue& v) {
  return v.scalar();
}
template <>
inline Vector2 ControlValueAs<Vector2>(const ControlValue& v) {
  return v.isVector ? v.value : Vector2{v.value.x, 0.0f};
}

struct InputActionContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  double time = 0.0;       ///< input clock at the event
  double startTime = 0.0;  ///< when the interaction started
  ControlValue value;      ///< the binding's value at the event

  bool started() const { return phase == InputActionPhase::Started; }
  bool performed() const { return phase == InputActionPhase::Performed; }
  bool canceled() const { return phase == InputActionPhase::Canceled; }
  const InputDevice* device() const { return value.device; }
  template <class T>
  T ReadValue() const {
    return ControlValueAs<T>(value);
  }
};

class InputActionEvent {
 public:
  using Handler = std::function<void(const InputActionContext&)>;
  /// Returns a handle for Remove.
  int Add(Handler handler);
  void Remove(int handle);
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  /// Calls the handlers in the order added; stops as soon as `alive` expires.
  void Invoke(const InputActionContext& context, const std::weak_ptr<void>& alive);

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};

/// Events collected while the actions are updated, sent once every action has its new state.
struct InputEventQueue {
  struct Entry {
    InputAction* action;
    std::weak_ptr<void> alive;
    InputActionContext context;
  };
  std::vector<Entry> entries;
  /// Sends each event unless its action was destroyed or disabled by an earlier handler.
  void Dispatch();
};

}  // namespace fw
