#pragma once
// The level scenes in the build list: build number k (1..50) is level k, built from its file
// content/levels/kk.json.

namespace fw::game {

constexpr int kFirstLevelScene = 1;
constexpr int kLastLevelScene = 50;

/// Lists every level scene with the scene manager.
void RegisterLevelScenes();

}  // namespace fw::game
