#pragma once
// An action asset as read from its file, checked and with every path, composite and
// interaction already parsed. Assets at run time are made from this (each one its own copy of
// the actions), so a file is read and checked once however many assets are made from it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ControlPath.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputComposite.h"
#include "platform/input/InputInteraction.h"

namespace fw {

/// Value: follows the most actuated control and reports its value; Button: press and release;
/// PassThrough: every change of every bound control, without choosing between them.
enum class InputActionType : unsigned char { Value, Button, PassThrough };

struct InputActionData {
  std::string name;
  std::string id;
  InputActionType type = InputActionType::Value;
  std::string expectedControlType;  ///< "Button", "Axis", "Vector2", "Stick", ...
  std::string processors;
  std::string interactions;
  /// When enabled, the action picks up a control that is already actuated.
  bool initialStateCheck = false;
  std::vector<InteractionSettings> interactionSettings;
};

struct InputBindingData {
  InputBinding binding;  ///< as stored
  int action = -1;       ///< index in the map's actions
  bool bound = false;    ///< a plain binding or part with a control (empty paths bind nothing)
  ControlPath control;
  CompositeSettings composite;  ///< for composites
  int slot = -1;                ///< for parts: the composite slot
  int compositeIndex = -1;      ///< for parts: the index of their composite
  std::vector<InteractionSettings> interactions;
};

struct InputActionMapData {
  std::string name;
  std::string id;
  std::vector<InputActionData> actions;
  std::vector<InputBindingData> bindings;
};

struct InputDeviceRequirement {
  std::string devicePath;
  bool isOptional = false;
  bool isOR = false;
};

struct InputControlScheme {
  std::string name;
  std::string bindingGroup;
  std::vector<InputDeviceRequirement> devices;
};

struct InputAssetData {
  std::string name;
  std::vector<InputActionMapData> maps;
  std::vector<InputControlScheme> controlSchemes;
};

struct InputAssetLoad {
  std::shared_ptr<const InputAssetData> data;  ///< null on failure
  /// On failure: "<file>: <entry>: <what is wrong> (line L, column C)".
  std::string error;
};

/// Reads an asset from its JSON text; `source` names it in errors (the file name).
InputAssetLoad ParseInputAsset(std::string_view text, std::string_view source);
/// Reads an asset file.
InputAssetLoad LoadInputAssetFile(const std::string& path);

}  // namespace fw
