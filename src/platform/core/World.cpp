/*
 * Connects the object system to the frame loop. HookInto registers one function per phase, and
 * those functions hand the work to the lifecycle, routine and scene code; no state is kept here.
 * The physics and frame updates first run pending starts again, because objects may have been made
 * since the StartPending phase.
 */
#include "platform/core/World.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneInternal.h"

namespace fw::World {

void HookInto(FrameLoop& loop) {
  loop.Add(FramePhase::StartPending, RunPendingStarts);
  loop.Add(FramePhase::PhysicsBehaviours, RunPhysicsUpdate);
  loop.Add(FramePhase::PhysicsWaits, RunPhysicsWaits);
  loop.Add(FramePhase::Update, RunUpdate);
  loop.Add(FramePhase::Waits, RunWaits);
  loop.Add(FramePhase::LateUpdate, RunLateUpdate);
  loop.Add(FramePhase::DestroyPending, RunPendingDestroys);
  loop.Add(FramePhase::SceneLoad, RunSceneLoad);
}

void Reset() {
  detail::ResetScenes();
  detail::ResetRoutines();
  detail::ResetInvokes();
  detail::Lifecycle::Reset();
}

void RunPendingStarts() {
  detail::Lifecycle::RunPendingStarts();
}

void RunPhysicsUpdate() {
  // Behaviours made during the last step (in a callback, say) start before their first step.
  detail::Lifecycle::RunPendingStarts();
  detail::Lifecycle::RunPhase(kCallbackPhysicsUpdate);
}

void RunPhysicsWaits() {
  detail::ResumePhysicsWaits();
}

void RunUpdate() {
  // Behaviours made during the physics phase start before their first frame routine.
  detail::Lifecycle::RunPendingStarts();
  detail::Lifecycle::RunPhase(kCallbackUpdate);
}

void RunWaits() {
  // Delayed calls fire before waiting routines resume, so a routine resumed in this frame already
  // sees what those calls changed.
  detail::FireInvokes();
  detail::ResumeFrameWaits();
}

void RunLateUpdate() {
  // Unlike the two update phases, this one makes no RunPendingStarts call of its own first.
  detail::Lifecycle::RunPhase(kCallbackLateUpdate);
}
void RunPendingDestroys() {
  detail::Lifecycle::RunPendingDestroys();
}
void RunSceneLoad() {
  SceneManager::RunPendingLoad();
}

int objectCount() {
  return detail::LiveObjectCount();
}

}  // namespace fw::World
