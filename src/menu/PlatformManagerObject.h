#pragma once
// The object that carries the platform manager, with its developer console: a window of
// coloured log lines over everything, hidden until asked for (the credits screen's
// Developer console button, or ShowDevLogsAndFPS). The start-up scene holds one, inactive
// until the loader wakes it; the menu scene holds another, which lives on only when no
// platform manager lives yet (a player on the direct first-level path meets it there).

namespace fw {
class GameObject;
}

namespace fw::game {

/// Builds the object as a root of the scene being built, active or not.
GameObject* BuildPlatformManagerObject(bool active);

}  // namespace fw::game
