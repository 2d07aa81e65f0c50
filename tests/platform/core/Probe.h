#pragma once
// A behaviour that writes every lifecycle routine it gets into one shared journal, as
// "label:routine", with optional scripted actions, so tests can compare whole sequences.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fw::test {

std::vector<std::string>& Journal();
void Note(const std::string& entry);

class Probe : public Behaviour {
 public:
  std::string label;  ///< defaults to the object's name
  std::function<void(Probe&)> onCreate;
  std::function<void(Probe&)> onStart;
  std::function<void(Probe&)> onPhysics;
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onDestroy;

  void OnCreate() override { Record("create", onCreate); }
  void OnEnable() override { Record("enable", nullptr); }
  void OnStart() override { Record("start", onStart); }
  void PhysicsUpdate() override { Record("physics", onPhysics); }
  void Update() override { Record("update", onUpdate); }
  void LateUpdate() override { Record("late", nullptr); }
  void OnDisable() override { Record("disable", nullptr); }
  void OnDestroy() override { Record("destroy", onDestroy); }

 private:
  void Record(const char* what, const std::function<void(Probe&)>& action);
};

/// An object with a probe; the probe's label is the object's name.
Probe* MakeProbe(const std::string& name, GameObject* parent = nullptr);

}  // namespace fw::test
