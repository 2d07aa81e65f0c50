#pragma once
// Scene and template files: object trees as JSON text, read and written through the type
// registry. docs/content.md describes the format with an example.
//
// Reading builds the whole tree first, with nothing running, then moves it into the scene:
// a file that names an unknown type, key or field, holds a bad value or a reference that does
// not resolve creates nothing and gives one message naming the file, the entry (object path,
// component, field) and the line and column, in the words of every content file
// (ContentText.h). Into a running scene the objects start as they arrive (creation and enable
// in file order, parents first); into a scene being loaded or a template scene they wait.
//
// Writing lists only values that differ from their defaults, keys in a fixed order and
// numbers in their shortest exact form, so files diff well and reading a written file gives
// the same tree.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace fw {

class GameObject;

struct SceneFileResult {
  bool ok = false;
  /// Why it failed: "<file>: object "Car/FL rb", component "Wheel", field "radius": <problem>
  /// (line L, column C)"
  std::string error;
  /// The root objects made, in file order (for the current call only).
  std::vector<GameObject*> roots;
  explicit operator bool() const { return ok; }
};

namespace SceneFile {

/// A scene file holds any number of root objects; a template file exactly one.
enum class Kind { Scene, Template };

/// Reads file text into `into`; `fileName` is what messages call it. Failures are logged.
SceneFileResult ReadText(std::string_view text, std::string_view fileName, Scene into,
                         Kind kind = Kind::Scene);
/// Reads a file from anywhere (tools and tests); messages name it by its path.
SceneFileResult ReadFile(const std::filesystem::path& path, Scene into, Kind kind = Kind::Scene);
/// Reads a file given relative to the content folder; paths leading out of it are refused.
SceneFileResult ReadContent(std::string_view relativePath, Scene into, Kind kind = Kind::Scene);

/// The file text of these root objects and everything below them. References that lead out
/// of the trees cannot be written: they are left empty, with a warning.
std::string WriteText(std::span<GameObject* const> roots);
/// Writes the file safely (a temporary file renamed over the old one); false, with the reason
/// in `error` and in the log, when it could not.
bool WriteFile(const std::filesystem::path& path, std::span<GameObject* const> roots,
               std::string* error = nullptr);

/// Lets SceneManager build-list entries that are files ("scenes/Main.json", relative to the
/// content folder) load through this reader.
void InstallSceneLoader();

}  // namespace SceneFile
}  // namespace fw
