/*
 * Turns shared asset data into live maps and actions and passes work down to them: enabling,
 * disabling and evaluating go from the asset to its maps, then to their actions. The constructor
 * registers the asset with an input system and the destructor unregisters it while that system
 * still exists. Lookups give null for a missing entry unless the caller asks for an exception.
 */
#include "platform/input/InputActionAsset.h"

#include <algorithm>

#include "platform/input/NameMatch.h"

namespace fw {

InputActionAsset::InputActionAsset(std::shared_ptr<const InputAssetData> data, InputSystem& system)
    : data_(data ? std::move(data) : std::make_shared<InputAssetData>()), system_(&system) {
  // Each map keeps a reference to its entry in data_, so data_ must be set before this loop and
  // outlive the maps.
  for (const InputActionMapData& m : data_->maps) {
    ownedMaps_.push_back(std::unique_ptr<InputActionMap>(new InputActionMap(*this, m)));
    maps_.push_back(ownedMaps_.back().get());
    for (InputAction* a : maps_.back()->actions())
      actions_.push_back(a);
  }
  // Registering comes last, when the lists are complete; if building a map throws, nothing has
  // been registered.
  system_->Register(this);
}

InputActionAsset::~InputActionAsset() {
  if (system_) system_->Unregister(this);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text,
                                                             std::string_view source,
                                                             std::string* error,
                                                             InputSystem& system) {
  InputAssetLoad load = ParseInputAsset(text, source);
  if (!load.data) {
    if (error) *error = load.error;
    return nullptr;
  }
  return std::make_unique<InputActionAsset>(load.data, system);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId,
                                                bool throwIfNotFound) const {
  if (InputActionMap* m = FindByNameOrId(maps_, nameOrId)) return m;
  if (throwIfNotFound) {
    throw InputLookupError("no action map '" + std::string(nameOrId) + "' in '" + name() + "'");
  }
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  // The first slash splits the name: "a/b/c" means action "b/c" in map "a". The flag goes to both
  // steps, so the exception names the one that failed.
  size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    InputActionMap* map = FindActionMap(nameOrId.substr(0, slash), throwIfNotFound);
    return map ? map->FindAction(nameOrId.substr(slash + 1), throwIfNotFound) : nullptr;
  }
  for (InputActionMap* m : maps_) {
    // Called without the throw flag, so a miss in one map moves on to the next.
    if (InputAction* a = m->FindAction(nameOrId)) return a;
  }
  if (throwIfNotFound) {
    throw InputLookupError("no action '" + std::string(nameOrId) + "' in '" + name() + "'");
  }
  return nullptr;
}

bool InputActionAsset::Contains(const InputAction* action) const {
  // Compares addresses and never reads through the pointer.
  return action && std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

void InputActionAsset::Enable() {
  for (InputActionMap* m : maps_)
    m->Enable();
}

void InputActionAsset::Disable() {
  for (InputActionMap* m : maps_)
    m->Disable();
}

bool InputActionAsset::enabled() const {
  return std::any_of(maps_.begin(), maps_.end(), [](InputActionMap* m) { return m->enabled(); });
}

void InputActionAsset::Evaluate(InputEventQueue& queue) {
  for (InputActionMap* m : maps_)
    m->Evaluate(queue);
}

}  // namespace fw
