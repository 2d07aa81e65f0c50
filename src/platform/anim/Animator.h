#pragma once
// Animator: plays an animation controller on its object. Game code sets parameters
// (triggers, switches, numbers); every frame, in the frame's animation phase, the animator
// follows the transitions those allow, advances the current state's clip, calls the clip's
// events that it passes and writes the keyed properties.
//
// It runs on game time (which stops while the game is paused) or on real time, for menus
// that animate over a paused game. Disabling it (or its object) forgets the state and the
// parameters unless keepStateOnDisable is set: enabled again, it starts from the default
// state, as a freshly shown panel should.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace fw {

class FrameLoop;

class Animator : public Behaviour {
 public:
  enum class UpdateMode : int { Normal, UnscaledTime };

  UpdateMode updateMode = UpdateMode::Normal;
  float speed = 1.0f;
  bool keepStateOnDisable = false;

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  /// Starts the controller from its default state with default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  /// Whether the parameter exists in the controller.
  bool HasParameter(std::string_view name) const;

  /// The playing state (during a cross-fade, the state being left).
  bool IsInState(std::string_view stateName) const;
  std::string currentStateName() const;
  /// How far the current state has played, in clip lengths (1.5: one and a half times).
  float normalizedTime() const;
  bool isInTransition() const { return next_ >= 0; }
  /// Jumps to a state at once (no transition), at a point of its clip.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);
  /// Back to the default state and parameters.
  void Rebind();

  /// Advances by a step of seconds (before speed) and writes the pose: what the animation
  /// phase does with the frame's step.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

  /// The animation phase: every enabled animator, in the order they were enabled.
  static void UpdateAll();
  /// Adds UpdateAll to a frame loop's animation phase.
  static int HookInto(FrameLoop& loop);

  static void Reflect(TypeBuilder<Animator>& t);

 private:
  // Forms for named calls (animation events, buttons in files).
  void SetTriggerNamed(std::string name);
  void ResetTriggerNamed(std::string name);
  void PlayNamed(std::string state);

  struct Param {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Playing {
    int state = -1;
    double time = 0.0;  ///< seconds into the clip (not wrapped)
  };

  int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
  void ResetParameters();
  void Enter(int state, float normalizedOffset);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimeReached(const AnimatorTransition& t, double before, double after) const;
  const AnimatorTransition* PickTransition(double before, double after) const;
  void Take(const AnimatorTransition& t);
  void FireEvents(const Playing& playing, double from, double to, bool inclusiveStart);
  float ClipTime(const Playing& playing) const;
  float LengthOf(int state) const;
  void WritePose();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Param> params_;
  Playing current_;
  int next_ = -1;
  Playing nextPlaying_;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  bool freshState_ = false;  ///< the current state was entered and has not advanced yet
  std::unique_ptr<AnimatedProperties> properties_;
};

}  // namespace fw

namespace fw {
template <>
struct ReflectCustom<std::shared_ptr<const AnimatorController>> {
  /// The controller's content path (see AnimationFiles.h).
  static std::string ToText(const std::shared_ptr<const AnimatorController>& c);
  static bool FromText(std::shared_ptr<const AnimatorController>& c, std::string_view path);
};
}  // namespace fw
