#include "platform/anim/AnimationFiles.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace fw {
namespace {

using Json = nlohmann::json;

// A problem in a file, with where in the file it is.
struct FileError {
  std::string where;
  std::string what;
};

std::string Join(const std::string& where, const std::string& key) {
  return where.empty() ? key : where + "." + key;
}
std::string At(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw FileError{where, what};
}

const Json& Need(const Json& object, const char* key, const std::string& where) {
  if (!object.is_object()) Fail(where, "must be an object");
  auto it = object.find(key);
  if (it == object.end()) Fail(where, std::string("\"") + key + "\" is missing");
  return *it;
}

std::string String(const Json& object, const char* key, const std::string& where,
                   const char* fallback = nullptr) {
  if (!object.contains(key)) {
    if (fallback) return fallback;
    Need(object, key, where);
  }
  const Json& v = object.at(key);
  if (!v.is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
  return v.get<std::string>();
}

float Number(const Json& v, const std::string& where, const std::string& what) {
  if (!v.is_number()) Fail(where, what + " must be a number");
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 1e30) Fail(where, what + " is out of range");
  return static_cast<float>(d);
}

float Number(const Json& object, const char* key, const std::string& where, float fallback) {
  if (!object.contains(key)) return fallback;
  return Number(object.at(key), where, std::string("\"") + key + "\"");
}

bool Bool(const Json& object, const char* key, const std::string& where, bool fallback) {
  if (!object.contains(key)) return fallback;
  const Json& v = object.at(key);
  if (!v.is_boolean()) Fail(where, std::string("\"") + key + "\" must be true or false");
  return v.get<bool>();
}

const Json& Array(const Json& object, const char* key, const std::string& where) {
  static const Json empty = Json::array();
  if (!object.contains(key)) return empty;
  const Json& v = object.at(key);
  if (!v.is_array()) Fail(where, std::string("\"") + key + "\" must be a list");
  return v;
}

Curve ParseCurve(const Json& c, const std::string& where) {
  const std::string interpolation = String(c, "interpolation", where, "smooth");
  if (interpolation != "smooth" && interpolation != "linear" && interpolation != "constant") {
    Fail(where, "\"interpolation\" must be \"smooth\", \"linear\" or \"constant\"");
  }
  std::vector<Keyframe> keys;
  const Json& list = Array(c, "keys", where);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string w = At(Join(where, "keys"), i);
    const Json& k = list[i];
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
      Fail(w, "a key is [time, value] or [time, value, inTangent, outTangent]");
    }
    Keyframe key{Number(k[0], w, "the time"), Number(k[1], w, "the value")};
    if (k.size() == 4) {
      key.inTangent = Number(k[2], w, "the in-tangent");
      key.outTangent = Number(k[3], w, "the out-tangent");
    }
    keys.push_back(key);
  }
  if (keys.empty()) Fail(where, "a curve needs at least one key");
  std::sort(keys.begin(), keys.end(),
            [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time == keys[i - 1].time) Fail(where, "two keys at the same time");
  }
  if (interpolation != "smooth") {
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      const float slope = interpolation == "linear"
                              ? (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time)
                              : std::numeric_limits<float>::infinity();
      keys[i].outTangent = slope;
      keys[i + 1].inTangent = slope;
    }
  }
  return Curve(std::move(keys));
}

OperationArg ParseArgument(const Json& e, const std::string& where) {
  if (e.contains("int")) {
    const Json& v = e.at("int");
    if (!v.is_number_integer()) Fail(where, "\"int\" must be a whole number");
    const int64_t n = v.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      Fail(where, "\"int\" is out of range");
    }
    return OperationArg(static_cast<int>(n));
  }
  if (e.contains("float")) return OperationArg(Number(e, "float", where, 0.0f));
  if (e.contains("bool")) return OperationArg(Bool(e, "bool", where, false));
  if (e.contains("string")) return OperationArg(String(e, "string", where));
  return {};
}

std::shared_ptr<AnimationClip> ClipFromJson(const Json& c, const std::string& where) {
  auto clip = std::make_shared<AnimationClip>(String(c, "name", where, ""));
  if (c.contains("length")) {
    const float length = Number(c, "length", where, 0.0f);
    if (length < 0.0f) Fail(where, "\"length\" must not be negative");
    clip->SetLength(length);
  }
  clip->SetLoop(Bool(c, "loop", where, false));
  const Json& curves = Array(c, "curves", where);
  for (size_t i = 0; i < curves.size(); ++i) {
    const std::string w = At(Join(where, "curves"), i);
    clip->AddCurve(String(curves[i], "path", w, ""), String(curves[i], "type", w),
                   String(curves[i], "property", w), ParseCurve(curves[i], w));
  }
  const Json& events = Array(c, "events", where);
  for (size_t i = 0; i < events.size(); ++i) {
    const std::string w = At(Join(where, "events"), i);
    AnimationEvent e;
    e.time = Number(Need(events[i], "time", w), w, "\"time\"");
    e.function = String(events[i], "function", w);
    e.argument = ParseArgument(events[i], w);
    clip->AddEvent(std::move(e));
  }
  return clip;
}

AnimatorCondition ConditionFromJson(const Json& c, const std::string& where) {
  AnimatorCondition out;
  if (c.contains("if")) {
    out.mode = AnimatorCondition::Mode::If;
    out.parameter = String(c, "if", where);
    return out;
  }
  if (c.contains("ifNot")) {
    out.mode = AnimatorCondition::Mode::IfNot;
    out.parameter = String(c, "ifNot", where);
    return out;
  }
  static const std::map<std::string, AnimatorCondition::Mode> kModes = {
      {"greater", AnimatorCondition::Mode::Greater}, {"less", AnimatorCondition::Mode::Less},
      {"equals", AnimatorCondition::Mode::Equals}, {"notEqual", AnimatorCondition::Mode::NotEqual},
      {"if", AnimatorCondition::Mode::If}, {"ifNot", AnimatorCondition::Mode::IfNot}};
  const std::string mode = String(c, "mode", where);
  auto it = kModes.find(mode);
  if (it == kModes.end()) Fail(where, "unknown condition mode \"" + mode + "\"");
  out.mode = it->second;
  out.parameter = String(c, "parameter", where);
  out.threshold = Number(c, "threshold", where, 0.0f);
  return out;
}

AnimatorTransition TransitionFromJson(const Json& t, const std::string& where) {
  AnimatorTransition out;
  out.destination = String(t, "to", where);
  const Json& conditions = Array(t, "conditions", where);
  for (size_t i = 0; i < conditions.size(); ++i) {
    out.conditions.push_back(ConditionFromJson(conditions[i], At(Join(where, "conditions"), i)));
  }
  out.hasExitTime = t.contains("exitTime");
  out.exitTime = Number(t, "exitTime", where, 1.0f);
  out.duration = std::max(0.0f, Number(t, "duration", where, 0.0f));
  out.offset = Number(t, "offset", where, 0.0f);
  out.canTransitionToSelf = Bool(t, "canTransitionToSelf", where, false);
  return out;
}

std::string ReadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<AnimatorController> ControllerFromJson(const Json& root, const std::string& file) {
  if (!root.is_object()) Fail("", "the file must hold one object");
  auto controller = std::make_shared<AnimatorController>();
  controller->name = String(root, "name", "", "");
  controller->defaultState = String(root, "defaultState", "", "");

  static const std::map<std::string, AnimatorParameterType> kTypes = {
      {"float", AnimatorParameterType::Float}, {"int", AnimatorParameterType::Int},
      {"bool", AnimatorParameterType::Bool}, {"trigger", AnimatorParameterType::Trigger}};
  const Json& params = Array(root, "parameters", "");
  for (size_t i = 0; i < params.size(); ++i) {
    const std::string w = At("parameters", i);
    AnimatorParameter p;
    p.name = String(params[i], "name", w);
    const std::string type = String(params[i], "type", w);
    auto it = kTypes.find(type);
    if (it == kTypes.end()) Fail(w, "unknown parameter type \"" + type + "\"");
    p.type = it->second;
    if (p.type == AnimatorParameterType::Bool) p.defaultBool = Bool(params[i], "default", w, false);
    if (p.type == AnimatorParameterType::Float) p.defaultFloat = Number(params[i], "default", w, 0);
    if (p.type == AnimatorParameterType::Int) {
      p.defaultInt = static_cast<int>(std::lround(Number(params[i], "default", w, 0)));
    }
    if (controller->FindParameter(p.name) >= 0) Fail(w, "a second parameter \"" + p.name + "\"");
    controller->parameters.push_back(std::move(p));
  }

  std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  const Json& clipList = Array(root, "clips", "");
  for (size_t i = 0; i < clipList.size(); ++i) {
    auto clip = ClipFromJson(clipList[i], At("clips", i));
    if (clip->name().empty()) Fail(At("clips", i), "a clip in a controller needs a \"name\"");
    clips[clip->name()] = std::move(clip);
  }

  const Json& states = Array(root, "states", "");
  if (states.empty()) Fail("states", "a controller needs at least one state");
  const std::string folder = std::filesystem::path(file).parent_path().string();
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string w = At("states", i);
    AnimatorState s;
    s.name = String(states[i], "name", w);
    s.speed = Number(states[i], "speed", w, 1.0f);
    const std::string clipName = String(states[i], "clip", w, "");
    if (!clipName.empty()) {
      auto found = clips.find(clipName);
      if (found != clips.end()) {
        s.clip = found->second;
      } else if (clipName.size() > 5 && clipName.substr(clipName.size() - 5) == ".json") {
        std::string error;
        const std::string path = (std::filesystem::path(folder) / clipName).string();
        s.clip = LoadAnimationClip(path, error);
        if (!s.clip) Fail(w, error);
      } else {
        Fail(w, "no clip \"" + clipName + "\" in the file");
      }
    }
    const Json& transitions = Array(states[i], "transitions", w);
    for (size_t k = 0; k < transitions.size(); ++k) {
      s.transitions.push_back(TransitionFromJson(transitions[k], At(Join(w, "transitions"), k)));
    }
    if (controller->FindState(s.name) >= 0) Fail(w, "a second state \"" + s.name + "\"");
    controller->states.push_back(std::move(s));
  }
  const Json& any = Array(root, "anyState", "");
  for (size_t i = 0; i < any.size(); ++i) {
    controller->anyStateTransitions.push_back(TransitionFromJson(any[i], At("anyState", i)));
  }
  // Names must lead somewhere: a typo in a file is an error, not a silent dead end.
  for (const std::string& problem : controller->Validate()) Fail("", problem);
  return controller;
}

template <class Build>
auto ParseWith(std::string_view text, const std::string& file, std::string& error, Build build)
    -> decltype(build(Json(), file)) {
  try {
    const Json root = Json::parse(text.begin(), text.end());
    return build(root, file);
  } catch (const FileError& e) {
    error = file + ": " + (e.where.empty() ? "" : e.where + ": ") + e.what;
  } catch (const Json::exception& e) {
    error = file + ": not valid JSON (" + e.what() + ")";
  }
  return nullptr;
}

struct Library {
  std::string root = std::string(FW_SOURCE_DIR) + "/content";
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};

Library& Lib() {
  static Library library;
  return library;
}

// The folder back to the sources' content, and the controllers read from another folder gone.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { Lib() = Library{}; });

}  // namespace

std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view json,
                                                            const std::string& file,
                                                            std::string& error) {
  return ParseWith(json, file, error, ControllerFromJson);
}

std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view json, const std::string& file,
                                                  std::string& error) {
  return ParseWith(json, file, error, [](const Json& root, const std::string&) {
    if (!root.is_object()) Fail("", "the file must hold one object");
    return ClipFromJson(root, "");
  });
}

std::shared_ptr<AnimatorController> LoadAnimatorController(const std::string& path,
                                                           std::string& error) {
  const std::string text = ReadFile(path, error);
  if (!error.empty()) return nullptr;
  return ParseAnimatorController(text, path, error);
}

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& path, std::string& error) {
  const std::string text = ReadFile(path, error);
  if (!error.empty()) return nullptr;
  auto clip = ParseAnimationClip(text, path, error);
  if (clip && clip->name().empty()) clip->SetName(std::filesystem::path(path).stem().string());
  return clip;
}

const std::string& AnimationContentRoot() { return Lib().root; }
void SetAnimationContentRoot(std::string folder) {
  Lib().root = std::move(folder);
  Lib().controllers.clear();
}

std::shared_ptr<const AnimatorController> FindAnimatorController(std::string_view contentPath) {
  Library& lib = Lib();
  auto it = lib.controllers.find(contentPath);
  if (it != lib.controllers.end()) return it->second;
  std::string error;
  std::shared_ptr<AnimatorController> controller =
      LoadAnimatorController(lib.root + "/" + std::string(contentPath), error);
  if (controller) {
    controller->source = std::string(contentPath);
  } else {
    Log::Error("{}", error);
  }
  lib.controllers.emplace(std::string(contentPath), controller);
  return controller;
}

std::string ReflectCustom<std::shared_ptr<const AnimatorController>>::ToText(
    const std::shared_ptr<const AnimatorController>& c) {
  return c ? c->source : "";
}

bool ReflectCustom<std::shared_ptr<const AnimatorController>>::FromText(
    std::shared_ptr<const AnimatorController>& c, std::string_view path) {
  if (path.empty()) {
    c = nullptr;
    return true;
  }
  c = FindAnimatorController(path);
  return c != nullptr;
}

}  // namespace fw
