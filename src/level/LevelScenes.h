#pragma once
// The level scenes in the build list: build number k (1..50) is level k, made from its file
// content/levels/kk.json (levelgen/LevelScene.h registers and builds them), and the menu
// scene after them.

#include <string>
#include <string_view>

namespace fw::game {

constexpr int kFirstLevelScene = 1;
constexpr int kLastLevelScene = 50;
/// The menu: the scene after the last level, so "next level" after level 50 leads there.
constexpr int kMenuScene = 51;
constexpr std::string_view kMenuSceneName = "Main";

/// "levels/07.json": the content path of a level's file.
std::string LevelFilePath(int number);
/// "Level 7": the scene's name.
std::string LevelSceneName(int number);

}  // namespace fw::game
