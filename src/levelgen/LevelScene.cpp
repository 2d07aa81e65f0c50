#include "levelgen/LevelScene.h"

#include <algorithm>
#include <filesystem>

#include "level/CheckpointActivator.h"
#include "level/FailedTrigger.h"
#include "level/LevelBase.h"
#include "level/LevelFile.h"
#include "level/LevelScenes.h"
#include "level/ObjectsManager.h"
#include "level/Splash.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelEnvironment.h"
#include "levelgen/LevelPlan.h"
#include "levelgen/TrackMesh.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/StaticBatching.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

// The catch zone reaches this far above (and below) the ground.
constexpr float kCatchHeight = 1.0f;

struct Extent {
  float x0 = 0, x1 = 0;
};

Extent TrackExtent(const LevelPlan& plan) {
  Extent e;
  bool any = false;
  auto take = [&](float x) {
    e.x0 = any ? std::min(e.x0, x) : x;
    e.x1 = any ? std::max(e.x1, x) : x;
    any = true;
  };
  for (const TrackRun& run : plan.track.runs()) {
    take(run.points.front().x);
    take(run.points.back().x);
  }
  for (const auto& piece : plan.pieces)
    take(piece->start.x);
  return e;
}

// The ground is out of bounds: a car that comes down on it anywhere (off the start backwards,
// off the end of the run-out, into a gap) is caught and lost, so no level has a place where a
// car can end up and the attempt never ends. The zone lies under the whole ground, low enough
// that no deck (always 2 m above the ground, 1 m thick) reaches into it.
void BuildGroundCatch(LevelBuild& build, const Extent& extent) {
  const float ground = build.settings.ground;
  const float x = (extent.x0 + extent.x1) * 0.5f;
  const float length = (extent.x1 - extent.x0) + 2.0f * kGroundMargin;
  GameObject* zone = build.Object("Ground Catch", {x, ground, 0.0f});
  build.Trigger(zone, {length, 2.0f * kCatchHeight, Track::kWidth + 8.0f});
  zone->AddComponent<FailedTrigger>();
}

}  // namespace

bool BuildLevel(const LevelPlan& plan, int number) {
  const LevelSettings& settings = plan.file.settings;
  // The level state is the first object of the scene, so it starts (and spawns the car)
  // before anything that looks for it.
  LevelBase base = BuildLevelBase(number, settings);
  const Extent extent = TrackExtent(plan);
  const LevelEnvironment world =
      BuildEnvironment(settings, extent.x0, extent.x1, static_cast<uint32_t>(number));
  base.manager->PostProcessing = world.postProcessing;

  LevelBuild build(settings, plan.track, GameObject::Create("Track")->transform());
  build.finishCamera = base.finishCamera;
  build.waterSplash = base.manager->waterParticle;
  build.lavaSplash = Resources::Load(kLavaSplashPath);
  int deck = 0;
  for (const TrackRun& run : plan.track.runs()) {
    BuildDeck(run, build, "Deck " + std::to_string(++deck));
  }
  for (const auto& piece : plan.pieces)
    piece->Build(build);
  for (const auto& after : build.afterPieces)
    after();
  BuildGroundCatch(build, extent);
  if (!build.startPoint) {
    Log::Error("{}: the level has no start", plan.file.source);
    return false;
  }

  // Every static solid as one mesh, so wheels roll over the joins between pieces.
  GameObject* solids = GameObject::Create("Track Collider");
  solids->SetLayer(GameLayers::kTrack);
  solids->AddComponent<MeshCollider>()->SetMesh(build.solids.Build());
  for (const auto& [tag, mesh] : build.taggedSolids) {
    GameObject* ground = GameObject::Create(tag + " Collider");
    ground->SetTag(tag);
    ground->SetLayer(GameLayers::kTrack);
    ground->AddComponent<MeshCollider>()->SetMesh(mesh.Build());
  }

  AddSpawnPose(base, *build.startPoint);
  for (float x : settings.checkpoints) {
    // On the road: a car lifts itself by its own ride height.
    AddSpawnPose(base, {x, plan.track.HeightAt(x).value_or(0.0f), 0.0f});
  }
  // The planner numbered the checkpoint pieces on after the setting's, without a gap.
  for (const auto& [number, pose] : build.checkpointPoses)
    AddSpawnPose(base, pose);
  if (base.manager->checkpoints.size() > 1) {
    // A level with checkpoints seats the car and the camera at the start the same way as at
    // a checkpoint.
    GameObject* start = build.Object("Start Checkpoint", *build.startPoint);
    start->AddComponent<CheckpointActivator>()->checkPointNumber = 0;
    AddCheckpointLayouts(base);
  }
  PlaceCamera(base, *build.startPoint);
  CombineStatic(build.mergeable());
  StartLevelBase(base);
  return true;
}

bool BuildLevelFromFile(int number) {
  const std::string path = LevelFilePath(number);
  const std::optional<std::filesystem::path> file = ResolveContentPath(path, "level");
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) {
    Log::Warning("level {} has no file {} yet: nothing to load", number, path);
    return false;
  }
  LevelPlanResult plan = PlanContentLevel(path);
  if (!plan) {
    Log::Error("{}", plan.error);
    return false;
  }
  return BuildLevel(*plan.plan, number);
}

void RegisterLevelScenes() {
  for (int number = kFirstLevelScene; number <= kLastLevelScene; ++number) {
    SceneManager::AddToBuild(number, LevelSceneName(number),
                             [number] { return BuildLevelFromFile(number); });
  }
}

}  // namespace fw::game
