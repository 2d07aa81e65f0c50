#pragma once
// The menu camera's flights between the viewpoints of the menu world: the main menu, the car
// stand, the level strip, the credits, the settings, the short entrance's start and the last
// flight towards the race. Each request sets its flag; after every frame each flight whose
// flag is set takes one step, in the order of the table in FromCarToLevels.cpp, so two
// flights asked for together both move and the later one holds the camera.
//
// A step interpolates the camera from one pose to the other by `smooth` × its timer (clamped
// to 1): the position along the arc round the world origin, the rotation spherically. With
// `smooth` above 1 the camera arrives early and rests until the timer passes 1. The anchors
// are read anew every step, so a moving anchor is followed.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class FromCarToLevels : public Behaviour {
 public:
  Ref<Transform> levelSelectAnchor;
  Ref<Transform> carSelectAcnhor;
  Ref<Transform> mainMenuAnchor;
  Ref<Transform> startRacingAnchor;
  Ref<Transform> creditsAnchor;
  Ref<Transform> settingsAnhor;
  float smooth = 1.0f;
  /// The car stand's orbit (switched off while the camera flies away from the stand).
  Ref<Behaviour> rotarot;
  Vector3 startPos;
  Quaternion startRot;
  float timer1 = 0, timer2 = 0, timer3 = 0, timer4 = 0, timer5 = 0;
  float timer6 = 0, timer7 = 0, timer8 = 0, timer9 = 0, timer10 = 0;
  bool startToCars = false;
  bool carsToStart = false;
  bool carsToLevels = false;
  bool levelsToCars = false;
  bool starRace = false;
  bool credits = false;
  bool noCredits = false;
  bool settings = false;
  bool noSettings = false;
  Ref<GameObject> StartRaceCanvas;
  bool alternativeStart = false;
  Ref<Transform> alternativeStartAnchor;
  /// The anti-aliasing switch; none until the quality settings land.
  Ref<Behaviour> antianalising;

  void StartToCars() { startToCars = true; }
  void CarsToStart() { carsToStart = true; }
  void CarsToLevels();
  void LevelsToCars();
  void MenuToCredits() { credits = true; }
  void CreditsToMenu() { noCredits = true; }
  void MenuToSettings() { settings = true; }
  void SettingsToMenu() { noSettings = true; }
  void StartRace();
  void RotPositionSet();
  void ResetTimers();
  void DisableRotator();

  /// True while any flight is under way.
  bool flying() const;

  void LateUpdate() override;

  static void Reflect(TypeBuilder<FromCarToLevels>& t);

 private:
  enum class End { Clear, ClearAndRotate, Stay };
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool valid = false;  ///< false for an anchor the scene does not have
  };
  /// One step of one flight, or its end action once the timer has passed 1.
  void Step(bool& flag, float& timer, const Pose& from, const Pose& to, float step,
            bool disableRotator, End end);
};

}  // namespace fw::game
