/*
 * Owns the actions of one map, finds them by name or id, and forwards enabling, disabling and
 * evaluation to each in asset order. It refers to the asset and its data instead of copying them,
 * so both must outlive the map.
 */
#include "platform/input/InputActionMap.h"

#include "platform/input/InputActionAsset.h"
#include "platform/input/NameMatch.h"

namespace fw {

InputActionMap::InputActionMap(InputActionAsset& asset, const InputActionMapData& data)
    : asset_(asset), data_(data) {
  // The index handed to each action is the same one InputBindingData::action uses.
  for (size_t i = 0; i < data_.actions.size(); ++i) {
    owned_.push_back(
        std::unique_ptr<InputAction>(new InputAction(this, data_.actions[i], static_cast<int>(i))));
    actions_.push_back(owned_.back().get());
  }
  // Copied one for one, so bindings_[i] and data_.bindings[i] describe the same entry.
  for (const InputBindingData& b : data_.bindings)
    bindings_.push_back(b.binding);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  if (InputAction* a = FindByNameOrId(actions_, nameOrId)) return a;
  if (throwIfNotFound) {
    throw InputLookupError("no action '" + std::string(nameOrId) + "' in map '" + name() +
                           "' of '" + asset_.name() + "'");
  }
  return nullptr;
}

void InputActionMap::Enable() {
  for (InputAction* a : actions_)
    a->Enable();
}

void InputActionMap::Disable() {
  for (InputAction* a : actions_)
    a->Disable();
}

bool InputActionMap::enabled() const {
  for (InputAction* a : actions_) {
    if (a->enabled()) return true;
  }
  return false;
}

void InputActionMap::Evaluate(InputEventQueue& queue) {
  for (InputAction* a : actions_)
    a->Evaluate(queue);
}

}  // namespace fw
