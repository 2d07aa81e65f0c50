#pragma once
// The object system's share of the frame, and its reset. The application hooks these into the
// frame loop once (WireCore.cpp); TestWorld does the same for tests. Game code never calls them.

namespace fw {

class FrameLoop;

namespace World {

/// Adds the object system's work to the phases of a frame loop: pending before-first-frame
/// routines, physics-step routines, frame routines, waiting routines and delayed calls,
/// after-frame routines, deferred destroys and the scene load at the end of the frame.
void HookInto(FrameLoop& loop);

/// Destroys every object of every scene (running their disable and destroy routines), stops
/// every routine and delayed call, and forgets the scenes and the build list. Handles made
/// before stay null afterwards.
void Reset();

// The phases, one by one (HookInto adds exactly these).
void RunPendingStarts();
void RunPhysicsUpdate();
void RunPhysicsWaits();
void RunUpdate();
void RunWaits();
void RunLateUpdate();
void RunPendingDestroys();
void RunSceneLoad();

/// Live objects in the table (for tests and the developer console).
int objectCount();

}  // namespace World
}  // namespace fw
