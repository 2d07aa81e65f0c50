#include "platform/core/ApplicationEvents.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"

namespace fw::ApplicationEvents {
namespace {

struct State {
  bool focus = true;
  bool paused = false;
};

State& S() {
  static State state;
  return state;
}

[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&Reset);

// Who hears of a change is settled before anyone hears of it: a handler that opens a menu
// (and so enables new behaviours) does not make them hear of the same change.
template <class Send>
void SendToBehaviours(Send send) {
  std::vector<Ref<Behaviour>> listeners;
  for (Behaviour* b : GameObject::FindObjectsOfType<Behaviour>())
    listeners.emplace_back(b);
  for (const Ref<Behaviour>& b : listeners) {
    if (b && b->isActiveAndEnabled()) send(*b);
  }
}

}  // namespace

bool hasFocus() {
  return S().focus;
}

bool paused() {
  return S().paused;
}

void SetFocus(bool focus) {
  if (S().focus == focus) return;
  S().focus = focus;
  SendToBehaviours([focus](Behaviour& b) { b.OnApplicationFocus(focus); });
}

void SetPaused(bool paused) {
  if (S().paused == paused) return;
  S().paused = paused;
  SendToBehaviours([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Reset() {
  S() = State{};
}

}  // namespace fw::ApplicationEvents
