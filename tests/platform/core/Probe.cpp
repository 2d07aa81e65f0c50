/*
 * Keeps one journal for the whole process and lets probes append to it, running their scripted
 * action after the entry.
 */
#include "Probe.h"

#include "platform/core/Transform.h"

namespace fw::test {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Note(const std::string& entry) {
  Journal().push_back(entry);
}

void Probe::Record(const char* what, const std::function<void(Probe&)>& action) {
  Note((label.empty() ? name() : label) + ":" + what);
  if (action) {
    // Copy: the action may destroy this probe.
    auto run = action;
    run(*this);
  }
}

Probe* MakeProbe(const std::string& name, GameObject* parent) {
  GameObject* object = GameObject::Create(name);
  // Parented before the probe is added, so under an inactive parent it is not created yet.
  if (parent) object->transform()->SetParent(parent->transform(), false);
  return object->AddComponent<Probe>();
}

}  // namespace fw::test
