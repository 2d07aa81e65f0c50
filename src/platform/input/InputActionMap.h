#pragma once
// A named group of actions with their bindings, as one map of an action asset.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"

namespace fw {

class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return data_.name; }
  const std::string& id() const { return data_.id; }
  InputActionAsset& asset() const { return asset_; }
  const std::vector<InputAction*>& actions() const { return actions_; }
  /// Every binding entry of the map in asset order, composite parts included.
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  /// By name (any case) or id; null when missing, or throws InputLookupError when asked to.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

  void Enable();
  void Disable();
  /// True while any of its actions is enabled.
  bool enabled() const;

 private:
  friend class InputActionAsset;
  friend class InputAction;
  InputActionMap(InputActionAsset& asset, const InputActionMapData& data);
  void Evaluate(InputEventQueue& queue);

  InputActionAsset& asset_;
  const InputActionMapData& data_;
  std::vector<std::unique_ptr<InputAction>> owned_;
  std::vector<InputAction*> actions_;
  std::vector<InputBinding> bindings_;
};

}  // namespace fw
