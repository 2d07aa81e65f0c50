#pragma once
// The level scenes in the build list: build number k (1..50) is level k, built from its file
// content/levels/kk.json each time it loads (so an edited file shows on the next restart).
// A level whose file does not exist yet loads nothing, with a line in the log.

#include <string>

namespace fw::game {

constexpr int kFirstLevelScene = 1;
constexpr int kLastLevelScene = 50;

/// Lists every level scene with the scene manager.
void RegisterLevelScenes();

/// "levels/07.json": the content path of a level's file.
std::string LevelFilePath(int number);
/// "Level 7": the scene's name.
std::string LevelSceneName(int number);
/// Builds level `number` from its file into the scene being loaded; false (logged) when the
/// file is missing or wrong.
bool BuildLevelFromFile(int number);

}  // namespace fw::game
