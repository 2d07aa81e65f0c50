#pragma once
// Internal to the content module: where object trees are put together before they go live.
//
// Loading a file and cloning a template both build a whole tree first and only then let it
// run, so that every object exists (and every reference points where it should) before the
// first creation routine, and so that a failure can throw the half-built tree away without
// any routine having seen it. The staging scene is a template scene: nothing in it runs.

#include <functional>
#include <span>

#include "platform/core/Scene.h"

namespace fw {

class GameObject;
class Transform;

namespace content_detail {

/// The content module's staging scene (made again after the world was reset).
Scene StagingScene();

/// Makes sure the engine's own types (Transform) are registered before a file names them.
void EnsureCoreTypes();

/// Moves finished root objects out of the staging scene, in order: under `parent` (keeping
/// their local pose, or their world pose with worldPositionStays) or to the root of `scene`. Each
/// root's creation and enable routines run only once every root has arrived, and only if the
/// destination runs; `arrived` sees each root in place before that (to set its pose).
void PlaceRoots(std::span<GameObject* const> roots, Scene scene, Transform* parent = nullptr,
                bool worldPositionStays = false,
                const std::function<void(GameObject&)>& arrived = {});

/// Removes a half-built tree from the staging scene; no routine runs (nothing was created).
void Discard(std::span<GameObject* const> roots);

}  // namespace content_detail
}  // namespace fw
