#include "platform/content/Staging.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fw::content_detail {

Scene StagingScene() {
  static Scene staging;
  if (!staging.isLoaded()) staging = SceneManager::CreateTemplateScene("Content staging");
  return staging;
}

void EnsureCoreTypes() {
  // Cheap after the first time (a lookup), and the registry outlives world resets.
  static bool done = false;
  if (!done) {
    RegisterCoreTypes();
    done = true;
  }
}

void PlaceRoots(std::span<GameObject* const> roots, Scene scene, Transform* parent,
                bool worldPositionStays, const std::function<void(GameObject&)>& arrived) {
  // Every root is switched off while it moves, so none of them starts before the others are
  // in place; switching each back on (in order) then runs creation and enable in file order.
  struct Moving {
    Ref<GameObject> root;
    bool active;
  };
  std::vector<Moving> moving;
  moving.reserve(roots.size());
  for (GameObject* root : roots) {
    moving.push_back({root, root->activeSelf()});
    root->SetActive(false);
  }
  for (GameObject* root : roots) {
    if (parent) {
      root->transform()->SetParent(parent, worldPositionStays);
    } else {
      SceneManager::MoveGameObjectToScene(root, scene);
    }
    if (arrived) arrived(*root);
  }
  // A creation routine may destroy a later root at once; it then stays gone.
  for (const Moving& m : moving) {
    if (GameObject* root = m.root.get()) root->SetActive(m.active);
  }
}

void Discard(std::span<GameObject* const> roots) {
  for (GameObject* root : roots)
    DestroyImmediate(root);
}

}  // namespace fw::content_detail
