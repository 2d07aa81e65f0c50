#pragma once
// What an interface element calls when something happens to it (a click, a value change):
// handlers added in code (std::function) and calls described in scene files, each a target
// component and the name of one of its registered operations, with a fixed argument or the
// event's own value. Calls to components that are gone are skipped.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace fw::ui {

/// One call described in data: `target.operation(argument)`.
struct UiCall {
  enum class Argument : int {
    None,    ///< no argument
    Int,     ///< intArgument
    Float,   ///< floatArgument
    Bool,    ///< boolArgument
    String,  ///< stringArgument
    Value,   ///< the event's value (a toggle's state, a slider's value)
  };
  Ref<Component> target;
  std::string operation;
  Argument argument = Argument::None;
  int intArgument = 0;
  float floatArgument = 0.0f;
  bool boolArgument = false;
  std::string stringArgument;

  /// Calls the operation; false (with a warning in the log) when the target is gone or has
  /// no such operation.
  bool Invoke(const OperationArg& eventValue) const;

  static void Reflect(TypeBuilder<UiCall>& t);
};

namespace event_detail {
inline OperationArg ToArg() { return {}; }
inline OperationArg ToArg(bool v) { return OperationArg(v); }
inline OperationArg ToArg(float v) { return OperationArg(v); }
inline OperationArg ToArg(int v) { return OperationArg(v); }
}  // namespace event_detail

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; returns an id for RemoveListener.
  int AddListener(Handler handler) {
    listeners_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  /// Removes the code handlers (calls from data stay).
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  /// Calls from data first, then code handlers, each in the order added. A handler may add
  /// or remove handlers; the change counts from the next Invoke.
  void Invoke(Args... args) const {
    const OperationArg value = event_detail::ToArg(args...);
    for (const UiCall& call : calls) call.Invoke(value);
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners) l.handler(args...);
  }

  std::vector<UiCall> calls;

  static void Reflect(TypeBuilder<UiEvent>& t) { t.Field("calls", &UiEvent::calls); }

 private:
  struct Listener {
    int id;
    Handler handler;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace fw::ui
