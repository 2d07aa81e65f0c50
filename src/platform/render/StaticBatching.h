#pragma once
// Merges renderers that never move into a few big meshes, one per material and area, so a
// level built from hundreds of differently sized pieces (each its own mesh, so nothing to
// instance) still draws in a handful of calls. The originals are switched off, not removed:
// their objects, colliders and behaviours stay as they were.
//
// Only call it on geometry that stays put: a merged piece no longer follows its transform.

#include <vector>

namespace fw {

class GameObject;
class MeshRenderer;

struct StaticBatchingOptions {
  /// Pieces are grouped into square cells of this size (metres, in X and Z) so the merged
  /// meshes can still be culled; 0 merges everything of a material into one mesh.
  float cellSize = 150.0f;
};

/// Merges the enabled renderers of the root's tree whose objects and parents are switched on
/// (also while their scene is still being built, when nothing is active yet). Returns the
/// renderers made, each on a new object at the scene root named "Combined <material>".
std::vector<MeshRenderer*> CombineStatic(GameObject* root,
                                         const StaticBatchingOptions& options = {});
std::vector<MeshRenderer*> CombineStatic(const std::vector<MeshRenderer*>& renderers,
                                         const StaticBatchingOptions& options = {});

}  // namespace fw
