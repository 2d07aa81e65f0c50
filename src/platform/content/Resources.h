#pragma once
// Resources: templates by resource path, loaded once and kept.
//
// Resources::Load("Destroy/Buggy_destroy") reads the template file
// "<content root>/Destroy/Buggy_destroy.json" the first time and returns the same template
// afterwards. Code can also make templates: a provider registered for a path prefix builds the
// template for every path under it (the longest matching prefix wins), so
//
//   Resources::AddProvider("CARS/", [](std::string_view name, Scene into) {
//     return BuildCar(name, into);  // makes the tree with GameObject::Create(..., into)
//   });
//   GameObject* buggy = Resources::Load("CARS/Buggy");
//
// serves templates made in code exactly like templates from files. Templates live in a
// template scene: they never run, are not found by GameObject::Find, and are used through
// Instantiate. A path that would leave the content folder is refused with a log line; a
// missing or broken file gives null with a log line (and is tried again next time).

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Scene.h"

namespace fw {

class GameObject;

class Resources {
 public:
  /// Builds the template for `name` (the path after the prefix) in the template scene `into`
  /// and returns its root, or null when there is no such template.
  using Provider = std::function<GameObject*(std::string_view name, Scene into)>;

  /// The template at `path`, or null (with a log line) when there is none. The pointer is for
  /// the current call; keep a Ref or load again (it is cached).
  static GameObject* Load(std::string_view path);
  /// Whether a template for this path is loaded now.
  static bool IsLoaded(std::string_view path);

  /// Lets `provider` make every template whose path starts with `prefix`; replaces an earlier
  /// provider of the same prefix.
  static void AddProvider(std::string prefix, Provider provider);
  static void RemoveProvider(std::string_view prefix);

  /// Drops one loaded template (the next Load makes it again).
  static void Unload(std::string_view path);
  /// Drops every loaded template; the providers stay.
  static void UnloadAll();
  /// Drops every template and every provider (tests).
  static void Reset();
};

}  // namespace fw
