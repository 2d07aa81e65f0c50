#pragma once
// An animation controller: parameters, states that play clips, and the transitions between
// them. A transition fires when all its conditions hold and, if it has an exit time, once the
// state has played that far (as a fraction of its clip). Transitions from "any state" are
// tried before the current state's own. Triggers are switches that the transition which uses
// them turns off again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace fw {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  ///< fraction of the source state's clip
  float duration = 0.0f;  ///< seconds of cross-fade
  float offset = 0.0f;    ///< where the destination starts, as a fraction of its clip
  /// Any-state transitions only: may it restart the state that is playing?
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  ///< null: a state that keys nothing
  float speed = 1.0f;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  std::string name;
  /// The content path it was read from (empty when built in code).
  std::string source;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  /// The state entered first (the first state when empty).
  std::string defaultState;

  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
  int defaultStateIndex() const;
  /// Problems a controller built in code or read from a file may have (transitions to
  /// missing states, conditions on missing parameters); empty when it is sound.
  std::vector<std::string> Validate() const;
};

}  // namespace fw
