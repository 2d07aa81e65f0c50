#pragma once
// The scene named "Main" (build number 51, after the last level): the menu's world and its
// screens (menu/MenuScene.h), and the start-up scene before everything (build number 0).

namespace fw::game {

/// Lists "Main" in the build list.
void RegisterMainScene();
/// Builds its objects into the scene being loaded.
bool BuildMainScene();

}  // namespace fw::game
