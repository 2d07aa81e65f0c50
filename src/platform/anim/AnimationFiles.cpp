/*
 * Turns JSON into animation clips and controllers, and caches the controllers looked up by content
 * path. Each reading function handles one kind of entry and throws a ContentError at the first
 * problem; Loaded, wrapped round the public parse and load functions, turns that into a message
 * and a null. ControllerFrom reads the clips before the states, because a state finds its clip by
 * name, and validates once everything is in place. FindAnimatorController keeps its results,
 * failures included, in the static Library, which is emptied when the content folder is set or the
 * statics are reset.
 */
#include "platform/anim/AnimationFiles.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include "platform/anim/Animator.h"
#include "platform/content/ContentRead.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace fw {
namespace {

// Files are read by the content reader (ContentRead.h): every problem is one ContentError
// naming the file, the entry and the place, and any key the format does not have is refused.
using content::Entry;
using content::ObjectReader;

// A controller with its clips is a few KB; a file many times that is not one.
constexpr content::ParseLimits kLimits{1u << 20, 64};

using ClipsByName = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

// The keys as given, then the interpolation: "smooth" keeps their tangents (flat where none are
// given), "linear" and "constant" set each segment's tangents to its slope or to a step.
Curve CurveFrom(ObjectReader& c) {
  const std::string interpolation =
      c.Choice("interpolation", "smooth", {"smooth", "linear", "constant"});
  const Entry list = c.Required("keys");
  Curve curve = list.AsCurve();
  if (curve.keys().empty()) list.Fail("a curve needs at least one key");
  if (interpolation == "smooth") return curve;
  std::vector<Keyframe> keys = curve.keys();
  // Each pass sets the two tangents that bound one segment, so the first key's inTangent and the
  // last key's outTangent stay as read. For "linear", keys of value 2 at time 0 and value 5 at
  // time 0.5 give a slope of 3 / 0.5 = 6. A single key has no segment and passes unchanged.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const float slope = interpolation == "linear" ? (keys[i + 1].value - keys[i].value) /
                                                        (keys[i + 1].time - keys[i].time)
                                                  : std::numeric_limits<float>::infinity();
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  curve.SetKeys(std::move(keys));
  return curve;
}

// At most one of "int", "float", "bool" and "string".
OperationArg ArgumentFrom(ObjectReader& event) {
  // All four keys are asked for up front so that the count sees a clash such as "int" beside
  // "bool". The order matters: given[0] to given[3] are matched to their types by position.
  const std::optional<Entry> given[] = {event.Optional("int"), event.Optional("float"),
                                        event.Optional("bool"), event.Optional("string")};
  int count = 0;
  for (const std::optional<Entry>& g : given)
    count += g.has_value();
  if (count > 1) event.entry().Fail("an event takes at most one argument");
  if (given[0]) return OperationArg(static_cast<int>(given[0]->Integer(INT_MIN, INT_MAX)));
  if (given[1]) return OperationArg(given[1]->Float());
  if (given[2]) return OperationArg(given[2]->Bool());
  if (given[3]) return OperationArg(given[3]->String());
  return {};
}

// Serves both the clips listed inside a controller and whole clip files. The name may come back
// empty, and the caller decides what that means: ClipFileFrom takes the file's name,
// ControllerFrom refuses the clip, and ParseAnimationClip returns it as it is.
std::shared_ptr<AnimationClip> ClipFrom(const Entry& entry) {
  ObjectReader c(entry);
  auto clip = std::make_shared<AnimationClip>(c.String("name"));
  if (const std::optional<Entry> length = c.Optional("length")) {
    const float seconds = length->Float();
    // A negative number cannot be let through, because the clip holds -1 for a length that was not
    // set. Without the key SetLength is not called and the length follows from the last key or
    // event.
    if (seconds < 0.0f) length->Expected("a length of 0 or more");
    clip->SetLength(seconds);
  }
  clip->SetLoop(c.Bool("loop", false));
  if (const std::optional<Entry> curves = c.Optional("curves")) {
    curves->ForEach([&](const Entry& e) {
      ObjectReader r(e);
      std::string path = r.String("path");
      std::string type = r.Required("type").String();
      std::string property = r.Required("property").String();
      Curve curve = CurveFrom(r);
      r.Finish();
      clip->AddCurve(std::move(path), std::move(type), std::move(property), std::move(curve));
    });
  }
  if (const std::optional<Entry> events = c.Optional("events")) {
    events->ForEach([&](const Entry& e) {
      ObjectReader r(e);
      AnimationEvent event;
      event.time = r.Required("time").Float();
      event.function = r.Required("function").String();
      event.argument = ArgumentFrom(r);
      r.Finish();
      clip->AddEvent(std::move(event));
    });
  }
  // Finish comes after the last read; a key added to the format has to be read above it.
  c.Finish();
  return clip;
}

// A clip file holds one clip; without a name of its own it takes the file's.
std::shared_ptr<AnimationClip> ClipFileFrom(const content::Document& document) {
  auto clip = ClipFrom(Entry(document));
  // "clips/Fade.json" gives the name "Fade".
  if (clip->name().empty()) clip->SetName(std::filesystem::path(document.file).stem().string());
  return clip;
}

// Takes a short form, "if" or "ifNot" with the parameter as its value, or a long form with "mode",
// "parameter" and an optional "threshold". The short keys are looked for first, and "mode" is
// required only when both are absent.
AnimatorCondition ConditionFrom(const Entry& entry) {
  using Mode = AnimatorCondition::Mode;
  static constexpr std::string_view kModeNames[] = {"greater",  "less", "equals",
                                                    "notEqual", "if",   "ifNot"};
  // Must keep the order of kModeNames, since Choice returns a position in that list: "less" is 1,
  // and kModes[1] is Mode::Less.
  static constexpr Mode kModes[] = {Mode::Greater,  Mode::Less, Mode::Equals,
                                    Mode::NotEqual, Mode::If,   Mode::IfNot};
  ObjectReader c(entry);
  AnimatorCondition out;
  if (const std::optional<Entry> on = c.Optional("if")) {
    out.mode = Mode::If;
    out.parameter = on->String();
  } else if (const std::optional<Entry> off = c.Optional("ifNot")) {
    out.mode = Mode::IfNot;
    out.parameter = off->String();
  } else {
    out.mode = kModes[c.Required("mode").Choice(kModeNames)];
    out.parameter = c.Required("parameter").String();
    out.threshold = c.Float("threshold", 0.0f);
  }
  c.Finish();
  return out;
}

AnimatorTransition TransitionFrom(const Entry& entry) {
  ObjectReader t(entry);
  AnimatorTransition out;
  out.destination = t.Required("to").String();
  if (const std::optional<Entry> conditions = t.Optional("conditions")) {
    conditions->ForEach([&](const Entry& c) { out.conditions.push_back(ConditionFrom(c)); });
  }
  // It is the presence of the key that makes a transition wait for an exit time. The 1.0 below
  // only fills the field when the key is absent.
  out.hasExitTime = t.Has("exitTime");
  out.exitTime = t.Float("exitTime", 1.0f);
  // A negative duration becomes 0, which Animator::Take treats as a switch without a fade.
  out.duration = std::max(0.0f, t.Float("duration", 0.0f));
  out.offset = t.Float("offset", 0.0f);
  out.canTransitionToSelf = t.Bool("canTransitionToSelf", false);
  t.Finish();
  return out;
}

AnimatorParameter ParameterFrom(const Entry& entry) {
  using Type = AnimatorParameterType;
  static constexpr std::string_view kTypeNames[] = {"float", "int", "bool", "trigger"};
  // Same order as kTypeNames, for the lookup by position below.
  static constexpr Type kTypes[] = {Type::Float, Type::Int, Type::Bool, Type::Trigger};
  ObjectReader r(entry);
  AnimatorParameter p;
  p.name = r.Required("name").String();
  p.type = kTypes[r.Required("type").Choice(kTypeNames)];
  // Read after the type, which decides what kind of value "default" has to be and which field
  // receives it.
  if (const std::optional<Entry> value = r.Optional("default")) {
    switch (p.type) {
      case Type::Float:
        p.defaultFloat = value->Float();
        break;
      case Type::Int:
        p.defaultInt = static_cast<int>(value->Integer(INT_MIN, INT_MAX));
        break;
      case Type::Bool:
        p.defaultBool = value->Bool();
        break;
      case Type::Trigger:
        // A trigger starts unset: a default would be ignored.
        value->Fail("a trigger has no default");
    }
  }
  r.Finish();
  return p;
}

// A state's clip: one of the file's own by name, or a clip file beside the controller. A clip
// file that cannot be read is the controller's fault (the name is wrong); a damaged one names
// itself and the place in it.
std::shared_ptr<AnimationClip> StateClip(const Entry& entry, const ClipsByName& clips,
                                         const std::string& folder) {
  const std::string& name = entry.String();
  // An empty name is a state without a clip, not an error.
  if (name.empty()) return nullptr;
  // The file's own clips come first, so one named "Fade.json" hides a clip file of that name.
  if (auto found = clips.find(name); found != clips.end()) return found->second;
  // The suffix has five characters, so a name of that size or less has nothing in front of it:
  // ".json" alone is refused here.
  if (name.size() <= 5 || !name.ends_with(".json"))
    entry.Fail("no clip \"" + name + "\" in the file");
  const std::string path = (std::filesystem::path(folder) / name).string();
  std::string text;
  // Only the reading of the text is inside the try. Parsing stays outside so that its errors keep
  // the clip file's name and place instead of being pinned on this entry.
  try {
    text = content::ReadFileText(path, path, kLimits.maxBytes);
  } catch (const content::ContentError& e) {
    entry.Fail("the clip file \"" + name + "\": " + e.problem());
  }
  return ClipFileFrom(content::Parse(text, path, kLimits));
}

AnimatorState StateFrom(const Entry& entry, const ClipsByName& clips, const std::string& folder) {
  ObjectReader r(entry);
  AnimatorState s;
  s.name = r.Required("name").String();
  s.speed = r.Float("speed", 1.0f);
  // Without the key s.clip stays null, and the animator treats such a state as having a length of
  // 0.
  if (const std::optional<Entry> clip = r.Optional("clip"))
    s.clip = StateClip(*clip, clips, folder);
  if (const std::optional<Entry> transitions = r.Optional("transitions")) {
    transitions->ForEach([&](const Entry& t) { s.transitions.push_back(TransitionFrom(t)); });
  }
  r.Finish();
  return s;
}

std::shared_ptr<AnimatorController> ControllerFrom(const content::Document& document) {
  ObjectReader root{Entry(document)};
  auto controller = std::make_shared<AnimatorController>();
  controller->name = root.String("name");
  controller->defaultState = root.String("defaultState");

  if (const std::optional<Entry> params = root.Optional("parameters")) {
    params->ForEach([&](const Entry& e) {
      AnimatorParameter p = ParameterFrom(e);
      // Parameters, clips and states are all looked up by name, so a second one of the same name
      // is refused before it is stored.
      if (controller->FindParameter(p.name) >= 0) e.Fail("a second parameter \"" + p.name + "\"");
      controller->parameters.push_back(std::move(p));
    });
  }

  ClipsByName clips;
  if (const std::optional<Entry> list = root.Optional("clips")) {
    list->ForEach([&](const Entry& e) {
      auto clip = ClipFrom(e);
      if (clip->name().empty()) e.Fail("a clip in a controller needs a \"name\"");
      if (clips.contains(clip->name())) e.Fail("a second clip \"" + clip->name() + "\"");
      // std::move is only a cast here: the pointer is emptied inside the assignment, after
      // clip->name() has picked the slot.
      clips[clip->name()] = std::move(clip);
    });
  }

  const Entry states = root.Required("states");
  if (states.List().empty()) states.Fail("a controller needs at least one state");
  // Clip files are looked up beside the controller: for "menus/PauseMenu.json" the folder is
  // "menus".
  const std::string folder = std::filesystem::path(document.file).parent_path().string();
  states.ForEach([&](const Entry& e) {
    AnimatorState s = StateFrom(e, clips, folder);
    if (controller->FindState(s.name) >= 0) e.Fail("a second state \"" + s.name + "\"");
    controller->states.push_back(std::move(s));
  });
  if (const std::optional<Entry> any = root.Optional("anyState")) {
    any->ForEach(
        [&](const Entry& t) { controller->anyStateTransitions.push_back(TransitionFrom(t)); });
  }
  root.Finish();
  // Names must lead somewhere: a typo in a file is an error, not a silent dead end.
  for (const std::string& problem : controller->Validate()) {
    throw content::ContentError(document.file, "", problem);
  }
  return controller;
}

// A problem ends the reading at once and is the one message: nothing half-read is returned.
template <class Read>
auto Loaded(std::string& error, Read read) -> decltype(read()) {
  // Only a ContentError is turned into a message; other exceptions pass through. The error string
  // is left untouched on success, so callers go by the returned pointer, and read has to return a
  // type that null converts to.
  try {
    return read();
  } catch (const content::ContentError& e) {
    error = e.message();
  }
  return nullptr;
}

// The state behind the content root functions and FindAnimatorController.
struct Library {
  // Empty: the game's content folder, wherever the run found it.
  std::string root;
  // A null value marks a path that was tried and could not be read. std::less<> lets a string_view
  // be looked up without building a string.
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};

Library& Lib() {
  // Made on first use, so calls during static initialisation of other sources find it ready.
  static Library library;
  return library;
}

// The folder back to the sources' content, and the controllers read from another folder gone.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { Lib() = Library{}; });

}  // namespace

std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view json,
                                                            const std::string& file,
                                                            std::string& error) {
  return Loaded(error, [&] { return ControllerFrom(content::Parse(json, file, kLimits)); });
}

std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view json, const std::string& file,
                                                  std::string& error) {
  return Loaded(error, [&] {
    const content::Document document = content::Parse(json, file, kLimits);
    // Goes to ClipFrom directly, so a clip without a name keeps it empty here, unlike one read by
    // LoadAnimationClip.
    return ClipFrom(Entry(document));
  });
}

std::shared_ptr<AnimatorController> LoadAnimatorController(const std::string& path,
                                                           std::string& error) {
  return Loaded(error, [&] { return ControllerFrom(content::ParseFile(path, path, kLimits)); });
}

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& path, std::string& error) {
  return Loaded(error, [&] { return ClipFileFrom(content::ParseFile(path, path, kLimits)); });
}

std::string AnimationContentRoot() {
  // Worked out on each call, so while no folder is set the answer follows ContentRoot().
  return Lib().root.empty() ? ContentRoot().string() : Lib().root;
}
void SetAnimationContentRoot(std::string folder) {
  Lib().root = std::move(folder);
  // The cache is keyed by relative path, so entries from the old folder would otherwise answer for
  // the new one. Controllers already handed out live on through their shared pointers.
  Lib().controllers.clear();
}

std::shared_ptr<const AnimatorController> FindAnimatorController(std::string_view contentPath) {
  Library& lib = Lib();
  auto it = lib.controllers.find(contentPath);
  if (it != lib.controllers.end()) return it->second;
  std::string error;
  std::shared_ptr<AnimatorController> controller =
      LoadAnimatorController(AnimationContentRoot() + "/" + std::string(contentPath), error);
  if (controller) {
    // Set before the controller is shared as const; ToText later writes this path back out.
    controller->source = std::string(contentPath);
  } else {
    Log::Error("{}", error);
  }
  // A failure is stored as null as well, so a broken file is read and logged once, and later
  // lookups get the null without touching the disk until the cache is emptied.
  lib.controllers.emplace(std::string(contentPath), controller);
  return controller;
}

std::string ReflectCustom<std::shared_ptr<const AnimatorController>>::ToText(
    const std::shared_ptr<const AnimatorController>& c) {
  // Null is written as empty text, and FromText reads empty text back as null.
  return c ? c->source : "";
}

bool ReflectCustom<std::shared_ptr<const AnimatorController>>::FromText(
    std::shared_ptr<const AnimatorController>& c, std::string_view path) {
  if (path.empty()) {
    c = nullptr;
    return true;
  }
  // The old controller is replaced even on failure: c is null when this returns false.
  c = FindAnimatorController(path);
  return c != nullptr;
}

}  // namespace fw
