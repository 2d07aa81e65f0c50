#pragma once
// Scenes and the scene manager. A scene owns its root objects; loading a scene replaces every
// object of the active scene except those marked to survive loads (GameObject::SurviveSceneLoads).
//
// The game lists its scenes by build number with a builder (code that makes the objects) or a
// file (read by the loader the content module installs). LoadScene is honoured at the end of
// the frame, so the frame that asks finishes with the old objects and the new scene's objects
// run from the next frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class GameObject;

/// A handle to a scene; it stays safe to hold after the scene is unloaded (then it reads as
/// not loaded, with an empty name and build index -1).
class Scene {
 public:
  Scene() = default;

  /// The build number, or -1 for scenes not in the build list.
  int buildIndex() const;
  const std::string& name() const;
  bool isLoaded() const;
  bool IsValid() const { return isLoaded(); }
  /// Template scenes hold objects that never run (no creation, enable or frames).
  bool isTemplate() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  bool operator==(const Scene&) const = default;
  /// For SceneManager: the scene's internal number.
  int handle() const { return handle_; }
  explicit Scene(int handle) : handle_(handle) {}

 private:
  int handle_ = 0;
};

class SceneManager {
 public:
  /// Builds a scene's objects with GameObject::Create and AddComponent; returns false when it
  /// could not (the scene then stays empty and the failure is logged).
  using Builder = std::function<bool()>;
  /// Reads a scene file into the scene being loaded; installed by the content module.
  using FileLoader = std::function<bool(const std::string& path)>;

  /// Lists a scene in the build list under its build number (replacing an earlier entry).
  static void AddToBuild(int buildIndex, std::string name, Builder builder);
  /// Lists a scene read from a file by the file loader.
  static void AddFileToBuild(int buildIndex, std::string name, std::string path);
  static void SetFileLoader(FileLoader loader);
  /// Number of entries in the build list (highest build number + 1).
  static int sceneCountInBuildSettings();
  /// The build number of the scene with this name, or -1.
  static int BuildIndexOf(std::string_view name);
  static std::string NameOfBuildIndex(int buildIndex);

  /// Asks for the scene to be loaded at the end of this frame (the last request of a frame
  /// wins). An unknown number or name is logged and ignored; the return value says which.
  static bool LoadScene(int buildIndex);
  static bool LoadScene(std::string_view name);
  /// Reloads the active scene at the end of this frame.
  static bool ReloadActiveScene();
  /// Loads at once (start-up and tests; inside a frame use LoadScene).
  static bool LoadSceneNow(int buildIndex);
  static bool LoadSceneNow(std::string_view name);
  /// True while a load asked for this frame is waiting for the end of the frame.
  static bool loadPending();
  /// Runs the pending load; the frame loop calls this at the end of the frame.
  static void RunPendingLoad();

  static Scene GetActiveScene();
  /// Replaces the active scene at once with an empty one that is not in the build list
  /// (tests and tools).
  static Scene LoadEmptyScene(std::string name);
  /// The scene that holds the objects surviving loads.
  static Scene survivorsScene();
  /// A scene whose objects never run: templates live there until they are cloned.
  static Scene CreateTemplateScene(std::string name);
  /// Unloads a template scene and its objects.
  static void UnloadTemplateScene(Scene scene);
  /// Moves a root object to another scene; moving out of a template scene into a live one
  /// starts it (creation and enable in tree order).
  static void MoveGameObjectToScene(GameObject* object, Scene scene);

  /// Called after every load, with the new active scene.
  static int AddSceneLoadedListener(std::function<void(Scene)> listener);
  static void RemoveSceneLoadedListener(int handle);
  /// Called whenever a load is asked for (LoadScene or LoadSceneNow of a known scene): the
  /// run's profile measures a load from here. One observer; an empty function removes it.
  static void SetLoadRequestObserver(std::function<void()> observer);
};

}  // namespace fw
