/*
 * Plain and Composite turn each binding into rows of BindingText, and AssetJson writes those rows
 * and their actions as the JSON that InputActionAsset::FromJson reads. InputFixture ties this to
 * one input system: a test builds its asset there, changes devices, calls Frame and then reads the
 * actions.
 */
#pragma once
// Small fixtures for the input tests: an input system of its own with a clock that moves on
// in whole frames, and asset text written from a compact list of actions and bindings.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"

namespace fw::testkit {

// One row of the asset's bindings list. A composite takes several rows, its own first and its
// parts straight after it.
struct BindingText {
  std::string name;
  std::string path;
  std::string interactions;
  std::string groups;
  bool composite = false;
  bool part = false;
};

inline std::vector<BindingText> Plain(std::string path, std::string interactions = "",
                                      std::string groups = "") {
  // Values go in by field order, starting with an empty name; both flags keep their default of
  // false.
  return {{"", std::move(path), std::move(interactions), std::move(groups)}};
}

/// A composite and its parts: Composite("1DAxis", {{"negative", "<Keyboard>/a"}, ...}).
inline std::vector<BindingText> Composite(std::string path,
                                          std::vector<std::pair<std::string, std::string>> parts,
                                          std::string interactions = "") {
  // The head row's path holds the kind of composite, such as 1DAxis, while real control paths sit
  // in the part rows.
  std::vector<BindingText> out{{"composite", std::move(path), std::move(interactions), "", true}};
  for (auto& [name, partPath] : parts)
    out.push_back({name, partPath, "", "", false, true});
  return out;
}

struct ActionText {
  std::string name;
  std::string type;  ///< "Value", "Button", "PassThrough"
  // One inner list per Plain or Composite call, so a composite's rows stay together.
  std::vector<std::vector<BindingText>> bindings;
  std::string interactions = "";
  bool initialStateCheck = false;
};

// Text goes in unescaped, so names and paths must hold no quotes or backslashes.
inline std::string AssetJson(const std::vector<ActionText>& actions) {
  std::string actionsJson, bindingsJson;
  // Actions and bindings share this counter, so ids do not repeat: an action with two bindings
  // gives a1, b2 and b3, and the next action is a4.
  int id = 0;
  for (const ActionText& a : actions) {
    if (!actionsJson.empty()) actionsJson += ",";
    actionsJson += "{\"name\":\"" + a.name + "\",\"type\":\"" + a.type + "\",\"id\":\"a" +
                   std::to_string(++id) + "\",\"interactions\":\"" + a.interactions +
                   "\",\"initialStateCheck\":" + (a.initialStateCheck ? "true" : "false") + "}";
    for (const auto& group : a.bindings) {
      for (const BindingText& b : group) {
        if (!bindingsJson.empty()) bindingsJson += ",";
        bindingsJson += "{\"name\":\"" + b.name + "\",\"id\":\"b" + std::to_string(++id) +
                        "\",\"path\":\"" + b.path + "\",\"interactions\":\"" + b.interactions +
                        "\",\"groups\":\"" + b.groups + "\",\"action\":\"" + a.name +
                        "\",\"isComposite\":" + (b.composite ? "true" : "false") +
                        ",\"isPartOfComposite\":" + (b.part ? "true" : "false") + "}";
      }
    }
  }
  return "{\"name\":\"test\",\"maps\":[{\"name\":\"map\",\"id\":\"m\",\"actions\":[" + actionsJson +
         "],\"bindings\":[" + bindingsJson + "]}],\"controlSchemes\":[]}";
}

/// An input system of the test's own, advanced one frame of 0.1 s at a time.
class InputFixture : public ::testing::Test {
 protected:
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the update, so the first frame runs at 0.1 and Frame(3) from the
      // start ends near 0.3.
      now += 0.1;
      input.Update(now);
    }
  }
  std::unique_ptr<InputActionAsset> Asset(const std::vector<ActionText>& actions) {
    std::string error;
    auto asset = InputActionAsset::FromJson(AssetJson(actions), "test.json", &error, input);
    // A failed parse is reported here, but the null asset is still returned to the test.
    EXPECT_TRUE(asset) << error;
    return asset;
  }
  InputAction& Action(InputActionAsset& asset, const std::string& name) {
    return *asset.FindAction(name, true);
  }
  Keyboard& keys() { return input.keyboardDevice(); }

  InputSystem input;
  double now = 0.0;
};

}  // namespace fw::testkit
