/*
 * Makes the named objects, drawn meshes, trigger zones and solid boxes that pieces are put
 * together from. Drawing also collects renderers for later merging, and solid boxes add their
 * shape to the shared collider builder.
 */
#include "levelgen/LevelBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "world/GameLayers.h"

namespace fw::game {

GameObject* LevelBuild::Object(std::string name, Vector3 position, Transform* parent) {
  GameObject* object = GameObject::Create(std::move(name));
  // The parent is set before the position, and SetPosition works in world space, so the object
  // lands at `position` wherever its parent is.
  object->transform()->SetParent(parent ? parent : root_, false);
  object->transform()->SetPosition(position);
  return object;
}

MeshRenderer* LevelBuild::Draw(GameObject* object, MeshData mesh,
                               std::shared_ptr<Material> material, bool merge) {
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Create(std::move(mesh), object->name()));
  renderer->SetSharedMaterial(std::move(material));
  // Only the pointer is noted; the renderer belongs to its object.
  if (merge) mergeable_.push_back(renderer);
  return renderer;
}

BoxCollider* LevelBuild::Trigger(GameObject* object, Vector3 size, Vector3 center) {
  object->SetLayer(GameLayers::kZones);
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  box->SetIsTrigger(true);
  return box;
}

MeshRenderer* LevelBuild::SolidBox(std::string name, Vector3 center, Vector3 size,
                                   std::shared_ptr<Material> material, Transform* parent) {
  // AddBox takes half extents: a box 4 wide goes in as 2.
  solids.AddBox({center, Quaternion::identity()}, size * 0.5f);
  GameObject* object = Object(std::move(name), center, parent);
  return Draw(object, MeshBuilder::Box(size, 1.0f / 4.0f), std::move(material));
}

}  // namespace fw::game
