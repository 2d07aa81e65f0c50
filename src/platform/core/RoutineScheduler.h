#pragma once
// Internal to the object system (core/*.cpp): the waiting routines' scheduler.

#include <coroutine>
#include <cstdint>

namespace fw {
class Behaviour;
}

namespace fw::detail {

/// Resumes routines whose frame, time or condition wait is over (the waiting-routine phase).
void ResumeFrameWaits();
/// Resumes routines waiting for the physics step (after the step's callbacks).
void ResumePhysicsWaits();
/// Destroys every routine (world reset).
void ResetRoutines();
/// Delayed calls (Invoke): fire the due ones; drop all.
void FireInvokes();
void ResetInvokes();

}  // namespace fw::detail
