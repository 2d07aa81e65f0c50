#pragma once
// The scene named "Main" (build number 51, after the last level): where the menu will live.
// Until the menu is built it is a plain screen that says so and plays a level: the level
// number with a button either side to change it, and the play button, all reachable with
// the mouse, the arrows and Enter or Space, and the pad's d-pad, stick and A.

namespace fw::game {

/// Lists "Main" in the build list.
void RegisterMainScene();
/// Builds its objects into the scene being loaded.
bool BuildMainScene();

}  // namespace fw::game
