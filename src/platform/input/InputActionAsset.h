#pragma once
// An action asset at run time: its maps with their own actions, made from asset data. Each
// asset made is independent of every other made from the same data: enabling or reading one's
// actions does nothing to another's.
//
// The binding mask keeps only the bindings it matches (see InputBinding); the device list
// restricts every binding to those devices (none given: every device).

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputActionMap.h"
#include "platform/input/InputSystem.h"

namespace fw {

/// Thrown by the Find functions when asked to, for a name that is not there.
class InputLookupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputActionAsset {
 public:
  explicit InputActionAsset(std::shared_ptr<const InputAssetData> data,
                            InputSystem& system = InputSystem::Main());
  /// Reads and makes an asset from JSON text; on failure returns null and says why.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string_view source,
                                                    std::string* error,
                                                    InputSystem& system = InputSystem::Main());
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return data_->name; }
  const std::vector<InputActionMap*>& actionMaps() const { return maps_; }
  /// Every action, map by map in asset order.
  const std::vector<InputAction*>& actions() const { return actions_; }
  std::vector<InputAction*>::const_iterator begin() const { return actions_.begin(); }
  std::vector<InputAction*>::const_iterator end() const { return actions_.end(); }

  /// By name (any case) or id.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  /// "map/action", or an action name (the first map holding it wins), or an action id.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  bool Contains(const InputAction* action) const;

  void Enable();
  void Disable();
  bool enabled() const;

  const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
  const std::optional<DeviceList>& devices() const { return devices_; }
  void SetDevices(std::optional<DeviceList> devices) { devices_ = std::move(devices); }
  const std::vector<InputControlScheme>& controlSchemes() const { return data_->controlSchemes; }

  /// The input system it reads; null once that system is gone.
  InputSystem* system() const { return system_; }

 private:
  friend class InputSystem;
  void Evaluate(InputEventQueue& queue);

  std::shared_ptr<const InputAssetData> data_;
  InputSystem* system_;
  std::vector<std::unique_ptr<InputActionMap>> ownedMaps_;
  std::vector<InputActionMap*> maps_;
  std::vector<InputAction*> actions_;
  std::optional<InputBinding> bindingMask_;
  std::optional<DeviceList> devices_;
};

}  // namespace fw
