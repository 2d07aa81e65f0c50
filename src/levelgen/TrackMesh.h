#pragma once
// The deck of a track run: the solid under the driving surface (for the track collider) and
// what it looks like: asphalt or painted top, red and white kerbs and white lines along the
// edges, concrete faces, and round pillars down to the ground.

#include <functional>
#include <string>

#include "platform/physics/PhysicsTypes.h"
#include "platform/render/MeshData.h"

namespace fw::game {

class LevelBuild;
struct TrackRun;

/// Adds a run's deck to the level: its solid to the track collider, its looks and its
/// supports. `name` names the run's objects.
void BuildDeck(const TrackRun& run, LevelBuild& level, const std::string& name);

/// Round pillars down to the ground under something (a deck, a basin) whose underside is at
/// bottomAt(x) for x in [x0, x1]; each is part of the track collider too.
void BuildSupports(LevelBuild& level, const std::string& name, float x0, float x1,
                   const std::function<float(float)>& bottomAt);

/// The triangles of a mesh, for a collider.
TriangleMesh ToTriangleMesh(const MeshData& mesh);

}  // namespace fw::game
