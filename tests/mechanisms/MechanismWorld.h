#pragma once
// Mechanisms at work in a level: the level tests' world (tests/level/LevelWorld.h) on a plain
// road, with helpers that set up the parts a test puts beside the track.

#include <string>

#include "../level/LevelWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "world/GameLayers.h"

namespace fw::game::testing {

/// A long straight road from x -50 to 350 around the start at x 0.
inline constexpr std::string_view kRoad =
    R"({"type": "road", "id": "road", "x": -50, "y": 0, "length": 400})";

/// An object in the level at a world position.
inline GameObject* Make(const std::string& name, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  return go;
}

/// A trigger zone (on the zones layer, as pieces make them).
inline BoxCollider* Zone(GameObject* go, Vector3 size) {
  go->SetLayer(GameLayers::kZones);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return box;
}

/// A kinematic body with a solid box.
inline Rigidbody* KinematicBox(GameObject* go, Vector3 size) {
  auto* body = go->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return body;
}

}  // namespace fw::game::testing
