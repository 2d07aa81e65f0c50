#pragma once
// The start-up scene, build number 0, the first scene of a run not told to play a level:
// the loader with its list of scenes (reference 0 opens level 1, reference 1 the menu), the
// profile component the platform manager counts from before its first frame, and the
// platform manager's object, inactive until the loader wakes it. It lives for one frame.

namespace fw::game {

constexpr int kStartupScene = 0;
inline constexpr const char* kStartupSceneName = "Startup";

/// Lists the start-up scene in the build list.
void RegisterStartupScene();
/// Builds its objects into the scene being loaded.
bool BuildStartupScene();

}  // namespace fw::game
