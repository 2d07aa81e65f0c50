#pragma once
// An animation clip: curves over time that key properties of an object and of the objects
// below it, and events that call a named operation at a moment of the clip.
//
// A curve names its target by
//   path       the child below the animated object ("" for the object itself, "Panel/Title")
//   type       the component type as the type registry names it ("RectTransform", "Image",
//              "CanvasGroup", "Transform", any registered component), or "GameObject"
//   property   a field of that type, with ".x" ".y" ".z" ".w" or ".r" ".g" ".b" ".a" for one
//              part of a vector or colour: "anchoredPosition.x", "sizeDelta.y",
//              "localScale.x", "color.a", "alpha", "localPosition.z", "localEulerAngles.z",
//              "enabled"; for "GameObject", "active"
// Numbers follow the curve; switches (bools, "active", "enabled") take the value of the last
// key at or before the time, on when it is 0.5 or more.

#include <string>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "platform/math/Curve.h"

namespace fw {

struct CurveBinding {
  std::string path;
  std::string type;
  std::string property;
  Curve curve;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string function;  ///< the operation called on the animated object's components
  OperationArg argument;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Seconds; the last key or event unless set.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  void AddCurve(std::string path, std::string type, std::string property, Curve curve);
  /// Adds an event, keeping events in time order.
  void AddEvent(AnimationEvent event);

  const std::vector<CurveBinding>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  std::string name_;
  float length_ = -1.0f;
  bool loop_ = false;
  std::vector<CurveBinding> curves_;
  std::vector<AnimationEvent> events_;
};

/// A curve read as a switch: the value of the last key at or before the time.
float EvaluateStepped(const Curve& curve, float time);

}  // namespace fw
