#pragma once
// Resets of the engine's static state, run by every TestWorld so that nothing one test sets in
// a static (a setting, a hook, a cache that code writes into) is still there in the next test.
//
// Every engine class that keeps such state has one reset that puts all of it back to its start
// value, and registers it once, at namespace scope in the .cpp file that holds the state:
//
//   namespace {
//   [[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&Time::Reset);
//   }
//
// Registering beside the state links the reset into exactly the programs that have the state,
// whatever modules they are built from. The resets run after the world's objects are gone, in
// no set order, so none may lean on another. Registrations (types, layer names, template
// providers), handles and counters stay: see the list in docs/objects.md.

namespace fw::StaticResets {

using Reset = void (*)();

/// Adds a reset for every test world to run; returns true, for the registering constant.
bool Add(Reset reset);
/// Runs every reset added (TestWorld calls it when it starts and when it ends).
void RunAll();

}  // namespace fw::StaticResets
