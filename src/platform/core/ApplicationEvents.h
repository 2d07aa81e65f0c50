#pragma once
// The application's focus and pause, as the window reports them: the window losing the
// keyboard focus (another window came to the front) and the application being put away
// (the window minimised, or sent to the background on a phone). Each change is sent once
// to every active and enabled behaviour (OnApplicationFocus, OnApplicationPause), in tree
// order of the live scenes, at the moment it is reported: in the input phase of a windowed
// run, whenever a test says so.
//
// Headless runs have no window, so nothing is ever reported there: the application has the
// focus and is not paused for the whole run.

namespace fw::ApplicationEvents {

/// The window has the keyboard focus (true until it is reported lost).
bool hasFocus();
/// The application is put away (false until it is reported so).
bool paused();

/// Reports the focus; a report that changes nothing sends nothing.
void SetFocus(bool hasFocus);
/// Reports the application paused or resumed; a report that changes nothing sends nothing.
void SetPaused(bool paused);

/// Focus on, not paused (the start of a run; test worlds reset it).
void Reset();

}  // namespace fw::ApplicationEvents
