#pragma once
// What the menu's handlers ask of modules that live elsewhere: the rate prompt of the
// platform manager, whose window holds every menu button still while it is up.

namespace fw::game {

/// True while the rate prompt's object is active in the scene (never without a prompt).
bool RatePromptShown();

}  // namespace fw::game
