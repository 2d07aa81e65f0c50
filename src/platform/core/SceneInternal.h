#pragma once
// Internal to the object system (core/*.cpp): what a scene holds. Game code uses Scene and
// SceneManager.

#include <string>
#include <vector>

namespace fw {
class GameObject;
}

namespace fw::detail {

struct SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool live = true;  ///< its objects run; false while it is being built, and for templates
  bool isTemplate = false;
  std::vector<GameObject*> roots;  ///< in sibling order
};

/// The active scene; an empty one is made when there is none yet.
SceneData* ActiveSceneData();
SceneData* SurvivorsSceneData();
SceneData* FindSceneData(int handle);
SceneData* SceneDataOf(const GameObject* object);
/// The scenes whose objects run, in search order: the active scene, then the survivors.
std::vector<SceneData*> LiveScenes();

void InsertRoot(SceneData* scene, GameObject* object, int index = -1);
void RemoveRoot(SceneData* scene, GameObject* object);
int RootIndex(const SceneData* scene, const GameObject* object);
/// Destroys every object of every scene and forgets the scenes.
void ResetScenes();

}  // namespace fw::detail
