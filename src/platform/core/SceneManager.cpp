#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneInternal.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {

// Either builder is set, or it is empty and file is handed to the installed file loader.
struct BuildEntry {
  std::string name;
  SceneManager::Builder builder;
  std::string file;
};

struct State {
  std::map<int, std::unique_ptr<detail::SceneData>> scenes;  // by handle
  int nextHandle = 1;
  int active = 0;
  int survivors = 0;
  std::map<int, BuildEntry> build;
  std::optional<int> pendingLoad;
  bool loading = false;
  SceneManager::FileLoader fileLoader;
  std::map<int, std::function<void(Scene)>> listeners;
  int nextListener = 1;
  std::function<void()> requestObserver;
};

State& S() {
  static State state;
  return state;
}

// The scenes, the build list and the listeners go with World::Reset, which destroys their
// objects first; the handle counters keep counting, so a handle from an earlier world stays
// invalid. What is left is the file loader a run installs.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] {
  S().fileLoader = nullptr;
  S().requestObserver = nullptr;
});

// Scene::name returns a reference, so the answer for a missing scene must outlive the call.
const std::string kNoName;

detail::SceneData* NewScene(std::string name, int buildIndex, bool live) {
  State& s = S();
  auto data = std::make_unique<detail::SceneData>();
  data->handle = s.nextHandle++;
  data->name = std::move(name);
  data->buildIndex = buildIndex;
  data->live = live;
  detail::SceneData* raw = data.get();
  s.scenes.emplace(raw->handle, std::move(data));
  return raw;
}

// The scene's root objects as handles: routines that run while they are visited may remove
// some of the others at once.
std::vector<Ref<GameObject>> Roots(const detail::SceneData* scene) {
  return {scene->roots.begin(), scene->roots.end()};
}

// Destroys a scene's objects at once and forgets the scene.
void Unload(detail::SceneData* scene) {
  // Copied because the erase at the end frees the scene.
  const int handle = scene->handle;
  // Destroy routines may make new objects in the dying scene; keep going until it is empty.
  for (int round = 0; round < 16 && !scene->roots.empty(); ++round) {
    // An entry reads null when destroying an earlier root already took that object with it.
    for (const Ref<GameObject>& ref : Roots(scene)) {
      if (GameObject* root = ref.get()) detail::Lifecycle::DestroyObjectNow(root);
    }
  }
  State& s = S();
  if (s.active == handle) s.active = 0;
  if (s.survivors == handle) s.survivors = 0;
  s.scenes.erase(handle);
}

// Prefers the builder over the file. False makes Load log an error, but the scene still goes live
// with whatever was made.
bool Build(const BuildEntry& entry) {
  if (entry.builder) return entry.builder();
  if (!S().fileLoader) {
    Log::Error("scene \"{}\": no loader for scene files is installed (file {})", entry.name,
               entry.file);
    return false;
  }
  return S().fileLoader(entry.file);
}

void Load(int buildIndex) {
  State& s = S();
  auto it = s.build.find(buildIndex);
  if (it == s.build.end()) return;
  const BuildEntry entry = it->second;  // a builder may change the build list
  s.loading = true;
  if (detail::SceneData* old = detail::FindSceneData(s.active)) Unload(old);
  // The new scene is built dormant, then started as a whole: creation and enable run in tree
  // order after every object exists, whatever order the builder made them in.
  detail::SceneData* scene = NewScene(entry.name, buildIndex, false);
  // A handle instead of the pointer, since a routine run below may free the scene before the
  // listeners are told of it.
  const Scene loaded(scene->handle);
  s.active = scene->handle;
  if (!Build(entry)) Log::Error("scene \"{}\" did not load completely", entry.name);
  scene->live = true;
  s.loading = false;
  // From here on routines run, and they may remove roots or even the scene itself.
  for (const Ref<GameObject>& ref : Roots(scene)) {
    if (GameObject* root = ref.get()) detail::Lifecycle::RefreshHierarchy(root);
  }
  Log::Info("scene \"{}\" loaded", entry.name);
  // Copied so that listeners can add or remove listeners during the walk; such changes count from
  // the next load, and one removed here is still called this time.
  auto listeners = s.listeners;
  for (auto& [handle, listener] : listeners)
    listener(loaded);
}

std::optional<int> Resolve(int buildIndex) {
  if (S().build.count(buildIndex)) return buildIndex;
  Log::Error("LoadScene: no scene with build number {}", buildIndex);
  return std::nullopt;
}

std::optional<int> Resolve(std::string_view name) {
  int index = SceneManager::BuildIndexOf(name);
  if (index >= 0) return index;
  Log::Error("LoadScene: no scene named \"{}\"", name);
  return std::nullopt;
}

void TellRequested() {
  if (S().requestObserver) S().requestObserver();
}

bool Request(std::optional<int> index) {
  if (!index) return false;
  TellRequested();
  S().pendingLoad = *index;
  return true;
}

bool LoadAtOnce(std::optional<int> index) {
  if (!index) return false;
  if (S().loading) {
    // Loading from inside a load would pull the scene out from under its own builder.
    Log::Warning("LoadSceneNow during a scene load: the load happens at the end of the frame");
    return Request(index);
  }
  TellRequested();
  S().pendingLoad.reset();
  Load(*index);
  return true;
}

}  // namespace

// ---- Scene ----

int Scene::buildIndex() const {
  const detail::SceneData* d = detail::FindSceneData(handle_);
  return d ? d->buildIndex : -1;
}
const std::string& Scene::name() const {
  const detail::SceneData* d = detail::FindSceneData(handle_);
  return d ? d->name : kNoName;
}
bool Scene::isLoaded() const {
  return detail::FindSceneData(handle_) != nullptr;
}
bool Scene::isTemplate() const {
  const detail::SceneData* d = detail::FindSceneData(handle_);
  return d && d->isTemplate;
}
int Scene::rootCount() const {
  const detail::SceneData* d = detail::FindSceneData(handle_);
  return d ? static_cast<int>(d->roots.size()) : 0;
}
// The list is a copy, so callers may add or remove roots while walking it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  const detail::SceneData* d = detail::FindSceneData(handle_);
  return d ? d->roots : std::vector<GameObject*>();
}

// ---- SceneManager ----

void SceneManager::AddToBuild(int buildIndex, std::string name, Builder builder) {
  // An entry already under this number is replaced.
  S().build[buildIndex] = BuildEntry{std::move(name), std::move(builder), {}};
}

void SceneManager::AddFileToBuild(int buildIndex, std::string name, std::string path) {
  S().build[buildIndex] = BuildEntry{std::move(name), nullptr, std::move(path)};
}

void SceneManager::SetLoadRequestObserver(std::function<void()> observer) {
  S().requestObserver = std::move(observer);
}

void SceneManager::SetFileLoader(FileLoader loader) {
  S().fileLoader = std::move(loader);
}

// One past the highest number, not the number of entries: builds 0 and 3 give 4, and numbers 1 and
// 2 still fail to resolve.
int SceneManager::sceneCountInBuildSettings() {
  return S().build.empty() ? 0 : S().build.rbegin()->first + 1;
}

// The map is walked in key order, so a name used twice gives the lowest number.
int SceneManager::BuildIndexOf(std::string_view name) {
  for (const auto& [index, entry] : S().build) {
    if (entry.name == name) return index;
  }
  return -1;
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
  auto it = S().build.find(buildIndex);
  return it == S().build.end() ? std::string() : it->second.name;
}

// True means the request was recorded, not that the scene is loaded. A number outside the build
// list leaves an earlier request in place.
bool SceneManager::LoadScene(int buildIndex) {
  return Request(Resolve(buildIndex));
}
bool SceneManager::LoadScene(std::string_view name) {
  return Request(Resolve(name));
}

bool SceneManager::ReloadActiveScene() {
  const int index = GetActiveScene().buildIndex();
  // Scenes made by LoadEmptyScene or on demand carry -1 and have no build entry to load again.
  if (index < 0) {
    Log::Error("ReloadActiveScene: the active scene is not in the build list");
    return false;
  }
  return LoadScene(index);
}

bool SceneManager::LoadSceneNow(int buildIndex) {
  return LoadAtOnce(Resolve(buildIndex));
}
bool SceneManager::LoadSceneNow(std::string_view name) {
  return LoadAtOnce(Resolve(name));
}

bool SceneManager::loadPending() {
  return S().pendingLoad.has_value();
}

void SceneManager::RunPendingLoad() {
  State& s = S();
  if (!s.pendingLoad || s.loading) return;
  const int index = *s.pendingLoad;
  // Cleared first, so a request made by a routine during this load waits for the next call instead
  // of being lost.
  s.pendingLoad.reset();
  Load(index);
}

Scene SceneManager::GetActiveScene() {
  return Scene(detail::ActiveSceneData()->handle);
}
Scene SceneManager::survivorsScene() {
  return Scene(detail::SurvivorsSceneData()->handle);
}

// Replaces the active scene at once. The new scene is live from the start, so its objects are not
// held back as in Load, and the scene-loaded listeners are not called.
Scene SceneManager::LoadEmptyScene(std::string name) {
  State& s = S();
  if (s.loading) {
    // The scene being built would go from under its own load.
    Log::Error("LoadEmptyScene(\"{}\") during a scene load is refused", name);
    return GetActiveScene();
  }
  if (detail::SceneData* old = detail::FindSceneData(s.active)) Unload(old);
  // Comes after the unload, so requests made by the old scene's destroy routines are dropped too.
  s.pendingLoad.reset();
  detail::SceneData* scene = NewScene(std::move(name), -1, true);
  s.active = scene->handle;
  return Scene(scene->handle);
}

// The scene is dormant and becomes neither active nor survivors, so loading another scene leaves
// it alone until UnloadTemplateScene.
Scene SceneManager::CreateTemplateScene(std::string name) {
  detail::SceneData* scene = NewScene(std::move(name), -1, false);
  scene->isTemplate = true;
  return Scene(scene->handle);
}

void SceneManager::UnloadTemplateScene(Scene scene) {
  detail::SceneData* data = detail::FindSceneData(scene.handle());
  if (!data || !data->isTemplate) {
    Log::Error("UnloadTemplateScene: not a template scene");
    return;
  }
  Unload(data);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
  detail::SceneData* to = detail::FindSceneData(scene.handle());
  if (!object || !to) return;
  // Only roots stand in a scene's root list; a child belongs to its parent's list and would end up
  // in both.
  if (object->transform()->parent()) {
    Log::Error("MoveGameObjectToScene: \"{}\" is not a root object", object->name());
    return;
  }
  auto* from = static_cast<detail::SceneData*>(detail::Lifecycle::SceneOf(object));
  if (from == to) return;
  if (from) detail::RemoveRoot(from, object);
  detail::InsertRoot(to, object);
  // The root lists are settled first, then the whole tree is told its scene, and only then is its
  // state refreshed.
  detail::Lifecycle::SetSceneOfTree(object, to);
  detail::Lifecycle::RefreshHierarchy(object);
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene)> listener) {
  int handle = S().nextListener++;
  S().listeners.emplace(handle, std::move(listener));
  return handle;
}

void SceneManager::RemoveSceneLoadedListener(int handle) {
  S().listeners.erase(handle);
}

// ---- internals ----

namespace detail {
namespace {

// The scene a handle names, made (empty and live) when it is gone.
SceneData* FindOrMake(int& handle, const char* name) {
  // Handle 0 or that of an unloaded scene finds nothing; the new handle is written back through
  // the reference, so the next call finds the same scene.
  if (SceneData* d = FindSceneData(handle)) return d;
  SceneData* scene = NewScene(name, -1, true);
  handle = scene->handle;
  return scene;
}

}  // namespace

SceneData* ActiveSceneData() {
  return FindOrMake(S().active, "");
}
SceneData* SurvivorsSceneData() {
  return FindOrMake(S().survivors, "Persistent");
}

SceneData* FindSceneData(int handle) {
  auto it = S().scenes.find(handle);
  return it == S().scenes.end() ? nullptr : it->second.get();
}

SceneData* SceneDataOf(const GameObject* object) {
  return static_cast<SceneData*>(Lifecycle::SceneOf(object));
}

// Unlike ActiveSceneData and SurvivorsSceneData, this makes no scene; a missing one is left out.
std::vector<SceneData*> LiveScenes() {
  std::vector<SceneData*> out;
  if (SceneData* a = FindSceneData(S().active)) out.push_back(a);
  if (SceneData* p = FindSceneData(S().survivors)) out.push_back(p);
  return out;
}

// A negative index, or one at or past the end, appends.
void InsertRoot(SceneData* scene, GameObject* object, int index) {
  if (index < 0 || index >= static_cast<int>(scene->roots.size())) {
    scene->roots.push_back(object);
  } else {
    scene->roots.insert(scene->roots.begin() + index, object);
  }
}

void RemoveRoot(SceneData* scene, GameObject* object) {
  // From the back: an object just made at the root and then parented is the usual case.
  auto& roots = scene->roots;
  for (size_t i = roots.size(); i-- > 0;) {
    if (roots[i] == object) {
      roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

int RootIndex(const SceneData* scene, const GameObject* object) {
  auto it = std::find(scene->roots.begin(), scene->roots.end(), object);
  return it == scene->roots.end() ? -1 : static_cast<int>(it - scene->roots.begin());
}

void ResetScenes() {
  State& s = S();
  // The live scenes first (their destroy routines may still look at templates), then the rest.
  for (int round = 0; round < 16 && !s.scenes.empty(); ++round) {
    if (SceneData* a = FindSceneData(s.active)) Unload(a);
    if (SceneData* p = FindSceneData(s.survivors)) Unload(p);
    // Unload erases the entry, so the first one is fetched afresh each time.
    while (!s.scenes.empty())
      Unload(s.scenes.begin()->second.get());
  }
  s.scenes.clear();
  s.active = 0;
  s.survivors = 0;
  // The build list and listeners must be set up again after a reset; the file loader stays
  // installed.
  s.build.clear();
  s.pendingLoad.reset();
  s.loading = false;
  s.listeners.clear();
}

}  // namespace detail
}  // namespace fw
