#include "platform/content/Resources.h"

#include <map>
#include <utility>

#include "platform/content/ContentRoot.h"
#include "platform/content/SceneFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticResets.h"

namespace fw {
namespace {

struct State {
  Scene scene;
  // Ordered containers: nothing here may depend on a hash order.
  std::map<std::string, Ref<GameObject>, std::less<>> loaded;
  std::map<std::string, Resources::Provider, std::less<>> providers;
};

State& S() {
  static State state;
  return state;
}

// The providers stay: they are registrations the game makes once, like its types; a test that
// adds its own removes it.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&Resources::UnloadAll);

// Templates live in one template scene; a world reset takes it (and them) away.
Scene TemplateScene() {
  State& s = S();
  if (!s.scene.isLoaded()) s.scene = SceneManager::CreateTemplateScene("Resources");
  return s.scene;
}

// The provider with the longest prefix of the path, or null.
const std::pair<const std::string, Resources::Provider>* ProviderFor(std::string_view path) {
  const std::pair<const std::string, Resources::Provider>* best = nullptr;
  for (const auto& entry : S().providers) {
    if (path.substr(0, entry.first.size()) == entry.first &&
        (!best || entry.first.size() > best->first.size())) {
      best = &entry;
    }
  }
  return best;
}

GameObject* Make(std::string_view path) {
  Scene into = TemplateScene();
  if (const auto* provider = ProviderFor(path)) {
    GameObject* made = provider->second(path.substr(provider->first.size()), into);
    if (!made) {
      Log::Error("Resources: no template \"{}\"", path);
      return nullptr;
    }
    if (made->scene() != into || made->transform()->parent()) {
      // Made somewhere it runs: it has started already, but it must not stay in play.
      Log::Warning("Resources: the template \"{}\" was not made as a root of the template scene",
                   path);
      made->transform()->SetParent(nullptr, false);
      SceneManager::MoveGameObjectToScene(made, into);
    }
    return made;
  }
  SceneFileResult result =
      SceneFile::ReadContent(std::string(path) + ".json", into, SceneFile::Kind::Template);
  return result.ok && !result.roots.empty() ? result.roots.front() : nullptr;
}

}  // namespace

GameObject* Resources::Load(std::string_view path) {
  State& s = S();
  if (auto it = s.loaded.find(path); it != s.loaded.end()) {
    if (GameObject* cached = it->second.get()) return cached;
    s.loaded.erase(it);
  }
  // Every new path passes the gate, for providers too: they often turn the name into a path.
  if (!ResolveContentPath(path, "resource")) return nullptr;
  GameObject* made = Make(path);
  if (made) s.loaded.emplace(std::string(path), made);
  return made;
}

bool Resources::IsLoaded(std::string_view path) {
  auto it = S().loaded.find(path);
  return it != S().loaded.end() && it->second;
}

void Resources::AddProvider(std::string prefix, Provider provider) {
  S().providers[std::move(prefix)] = std::move(provider);
}

void Resources::RemoveProvider(std::string_view prefix) {
  auto& providers = S().providers;
  if (auto it = providers.find(prefix); it != providers.end()) providers.erase(it);
}

void Resources::Unload(std::string_view path) {
  auto& loaded = S().loaded;
  if (auto it = loaded.find(path); it != loaded.end()) {
    DestroyImmediate(it->second.get());
    loaded.erase(it);
  }
}

void Resources::UnloadAll() {
  State& s = S();
  for (auto& [path, root] : s.loaded)
    DestroyImmediate(root.get());
  s.loaded.clear();
  if (s.scene.isLoaded()) SceneManager::UnloadTemplateScene(s.scene);
  s.scene = Scene();
}

void Resources::Reset() {
  UnloadAll();
  S().providers.clear();
}

}  // namespace fw
