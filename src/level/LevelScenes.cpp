#include "level/LevelScenes.h"

#include <filesystem>

#include "levelgen/LevelPlan.h"
#include "levelgen/LevelScene.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace fw::game {

std::string LevelFilePath(int number) {
  return fmt::format("levels/{:02}.json", number);
}

std::string LevelSceneName(int number) {
  return fmt::format("Level {}", number);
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
