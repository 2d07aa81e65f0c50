#pragma once
// The menu scene "Main": a small 3D world on a coast and the menu's screens over it.
//
//   the world       a plaza by a coast road with passing traffic, the sea behind with its
//                   sound, a lighthouse, hills, trees; the car stand (menu/CarStand.h) at the
//                   origin under "World/Stand", turned to face the main menu's camera; the
//                   plane, the big plane and the hawk of the entrance
//   the camera      "CameraRig" (its intro animation) holding "Main Camera" (the flights,
//                   FromCarToLevels) and the viewpoints' anchors under "CameraAnchors"
//   the screens     "Canvas": the loading screen, "MainCanvas" (the main menu),
//                   "LevelsCanvas" (the level strip), the credits, the exit question, the race
//                   start, the fades; the car stand's screen has a canvas of its own
//   the logic       "MenuLogic": LoadingMenu, the handlers, the relay, the music;
//                   "PlayerPrefsHelper" with the 50 level buttons; the platform manager's
//                   object (it lives on only when none lives yet)

#include <string>

namespace fw {
class GameObject;
class Transform;
}  // namespace fw

namespace fw::game {

/// Builds the menu scene into the scene being loaded.
bool BuildMenuScene();

/// A car's looks alone (body and tyres, no physics) standing on the ground at `parent`'s
/// origin, facing its +z; its tyres are children named "Wheel". None when the car's file
/// cannot be read.
GameObject* BuildDisplayCar(const std::string& carName, Transform* parent);

}  // namespace fw::game
