/*
 * Runs a call described in data: finds the target, picks the one argument that the setting names,
 * and calls the operation by name through TypeRegistry. A failure is logged and returned as false;
 * UiEvent::Invoke ignores that result and goes on to the next call.
 */
#include "platform/ui/UiEvent.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace fw::ui {

bool UiCall::Invoke(const OperationArg& eventValue) const {
  Component* component = target.get();
  if (!component) {
    Log::Warning("interface call \"{}\": its target is gone", operation);
    return false;
  }
  // Stays empty for Argument::None. With Value, a toggle that has just turned on passes true,
  // whatever boolArgument holds.
  OperationArg arg;
  switch (argument) {
    case Argument::None:
      break;
    case Argument::Int:
      arg = OperationArg(intArgument);
      break;
    case Argument::Float:
      arg = OperationArg(floatArgument);
      break;
    case Argument::Bool:
      arg = OperationArg(boolArgument);
      break;
    case Argument::String:
      arg = OperationArg(stringArgument);
      break;
    case Argument::Value:
      arg = eventValue;
      break;
  }
  if (!TypeRegistry::Call(*component, operation, arg)) {
    Log::Warning("interface call: \"{}\" has no operation \"{}\"", component->name(), operation);
    return false;
  }
  return true;
}

void UiCall::Reflect(TypeBuilder<UiCall>& t) {
  t.Field("target", &UiCall::target);
  t.Field("operation", &UiCall::operation);
  t.Field("argument", &UiCall::argument);
  t.Field("intArgument", &UiCall::intArgument);
  t.Field("floatArgument", &UiCall::floatArgument);
  t.Field("boolArgument", &UiCall::boolArgument);
  t.Field("stringArgument", &UiCall::stringArgument);
}

}  // namespace fw::ui
