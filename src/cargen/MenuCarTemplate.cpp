/*
 * Builds a car's display model when it is loaded by name. A request under "MENU/" is cut down to
 * the car's name, its definition is loaded, and the builder hangs the body and tyre meshes under
 * one root that also carries the price record. Child positions are in the root's space; the root
 * alone holds the lift.
 */
#include "cargen/MenuCarTemplate.h"

#include <algorithm>
#include <string>

#include "bootstrap/CarPrefs.h"
#include "cargen/CarDefinition.h"
#include "cargen/CarLooks.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// Parenting comes before placing, so the position counts from the parent.
GameObject* Looks(GameObject* parent, const std::string& name, Vector3 position,
                  const std::shared_ptr<Mesh>& mesh,
                  std::vector<std::shared_ptr<Material>> materials) {
  GameObject* go = GameObject::Create(name, parent->scene());
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(position);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->SetMesh(mesh);
  renderer->SetSharedMaterials(std::move(materials));
  return go;
}

}  // namespace

GameObject* BuildMenuCarTemplate(const CarDefinition& d, int carNumber, Scene into) {
  const CarLooks looks = BuildCarLooks(d);
  const CarWheels& w = d.wheels;
  GameObject* root = GameObject::Create(d.name + std::string(kMenuTemplateSuffix), into);
  // The stand's spawn point is the turntable's top: the tyres rest on it, as on a road.
  root->transform()->SetLocalPosition({0, w.radius - w.y, 0});
  auto* prefs = root->AddComponent<CarPrefs>();
  prefs->carName = d.displayName;
  prefs->carCost = d.price;
  prefs->carNumber = carNumber;

  Looks(root, "Body", {}, looks.body, looks.bodyMaterials);
  const char* tyres[] = {"tyre FL", "tyre FR", "tyre RL", "tyre RR"};
  for (int i = 0; i < 4; ++i) {
    const float side = (i % 2 == 0) ? -1.0f : 1.0f;
    const float end = (i < 2) ? 1.0f : -1.0f;
    // The root's lift cancels w.y, which leaves each tyre's centre one radius above the spawn
    // point. With a track of 1.6, a wheelbase of 2.6 and an offset of 0.1, i = 1 (FR) gives x =
    // 0.8 and z = 1.4, and i = 2 (RL) gives x = -0.8 and z = -1.2.
    Looks(root, tyres[i], {side * w.track * 0.5f, w.y, w.offset + end * w.wheelbase * 0.5f},
          looks.tyre, looks.tyreMaterials);
  }
  return root;
}

void RegisterMenuCarTemplates() {
  Resources::AddProvider("MENU/", [](std::string_view name, Scene into) -> GameObject* {
    // A name without the suffix, or a car whose definition does not load, yields null.
    if (!name.ends_with(kMenuTemplateSuffix)) return nullptr;
    const std::string car(name.substr(0, name.size() - kMenuTemplateSuffix.size()));
    CarDefinitionResult result = LoadCarDefinition(car);
    if (!result) return nullptr;
    const auto& names = LevelState::kCarNames;
    // A car missing from the list is still built, with number -1.
    const auto at = std::find(names.begin(), names.end(), car);
    const int number = at == names.end() ? -1 : static_cast<int>(at - names.begin());
    return BuildMenuCarTemplate(*result.definition, number, into);
  });
}

}  // namespace fw::game
