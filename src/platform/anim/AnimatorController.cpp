/*
 * Resolves the names that transitions, conditions and the default state use into list indices, by
 * linear search, and reports those that lead nowhere.
 */
#include "platform/anim/AnimatorController.h"

namespace fw {

// With duplicate names the first state wins. An index holds only as long as the list is unchanged.
int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  }
  return -1;
}

// Gives -1 only when there are no states. An unset or missing default falls back to the first
// state, so a controller with a wrong name still plays.
int AnimatorController::defaultStateIndex() const {
  if (states.empty()) return -1;
  const int found = defaultState.empty() ? 0 : FindState(defaultState);
  return found >= 0 ? found : 0;
}

// Changes nothing and does not stop at the first problem; an empty result means that these
// references all resolve.
std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> problems;
  const auto check = [&](const AnimatorTransition& t, const std::string& from) {
    if (FindState(t.destination) < 0) {
      problems.push_back("a transition from " + from + " leads to the missing state \"" +
                         t.destination + "\"");
    }
    for (const AnimatorCondition& c : t.conditions) {
      if (FindParameter(c.parameter) < 0) {
        problems.push_back("a transition from " + from + " tests the missing parameter \"" +
                           c.parameter + "\"");
      }
    }
  };
  for (const AnimatorState& s : states) {
    for (const AnimatorTransition& t : s.transitions) check(t, "\"" + s.name + "\"");
  }
  for (const AnimatorTransition& t : anyStateTransitions) check(t, "any state");
  if (!defaultState.empty() && FindState(defaultState) < 0) {
    problems.push_back("the default state \"" + defaultState + "\" is missing");
  }
  return problems;
}

}  // namespace fw
