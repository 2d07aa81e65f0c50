#pragma once
// What a piece builder builds into: the level's settings and track, the one collider that
// every static solid of the level is merged into, the objects of the shared level base that
// pieces hook up to (the finish camera, the splash templates), and small helpers for the
// objects every piece makes (a named object, a drawn mesh, a trigger zone, a solid box).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelFile.h"
#include "levelgen/Track.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/StaticMesh.h"
#include "platform/render/MeshData.h"

namespace fw {
class BoxCollider;
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace fw

namespace fw::game {

class LevelBuild {
 public:
  LevelBuild(const LevelSettings& settings, const Track& track, Transform* root)
      : settings(settings), track(track), root_(root) {}

  const LevelSettings& settings;
  const Track& track;
  /// Every static solid of the level (deck, basins, supports), merged into the one track
  /// collider once all pieces are built.
  StaticMeshBuilder solids;
  /// Static solids that must keep a tag of their own (the tops of sand and debris
  /// stretches), by tag: each is laid as a collider of its own beside the track collider.
  std::map<std::string, StaticMeshBuilder> taggedSolids;
  /// The car's spawn point at the start of the level (the start piece sets it).
  std::optional<Vector3> startPoint;
  /// The camera rig's finish camera, for a cinematic finish.
  Ref<GameObject> finishCamera;
  /// The splash templates.
  Ref<GameObject> waterSplash;
  Ref<GameObject> lavaSplash;
  /// The spawn poses of the checkpoint pieces, by their numbers.
  std::map<int, Vector3> checkpointPoses;
  /// Work a piece leaves for when every piece is built (a checkpoint looks up the event
  /// triggers before it), run in the order added.
  std::vector<std::function<void()>> afterPieces;

  /// An object under the level's track root (or `parent`), at a world position.
  GameObject* Object(std::string name, Vector3 position, Transform* parent = nullptr);
  /// Draws a mesh at the object; `merge` lets it join the level's static batches, so only
  /// pass it for things that never move.
  MeshRenderer* Draw(GameObject* object, MeshData mesh, std::shared_ptr<Material> material,
                     bool merge = true);
  /// A trigger zone on the object, on the zones layer.
  BoxCollider* Trigger(GameObject* object, Vector3 size, Vector3 center = Vector3::zero());
  /// A drawn box that is part of the track collider; `center` is in world space.
  MeshRenderer* SolidBox(std::string name, Vector3 center, Vector3 size,
                         std::shared_ptr<Material> material, Transform* parent = nullptr);

  /// The level's track root, under which every piece builds.
  Transform* root() const { return root_; }

  /// The renderers that may be merged into static batches.
  const std::vector<MeshRenderer*>& mergeable() const { return mergeable_; }

 private:
  Transform* root_;
  std::vector<MeshRenderer*> mergeable_;
};

}  // namespace fw::game
