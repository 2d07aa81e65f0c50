#pragma once
// Registration of the animation module's component types, and its link to the interface:
// selectables whose transition is "Animation" set their state triggers on the Animator of
// their object. Called once by the application and by test fixtures.

namespace fw {

void RegisterAnimTypes();

}  // namespace fw
