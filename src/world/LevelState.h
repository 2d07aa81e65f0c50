#pragma once
// The shared state of one attempt at a level: the level's objects and panels, the spawned
// car's components, a few values derived from the car every frame, and the flags through
// which the car, camera, level, input, rumble, audio and advertising code learn that the level
// is finished, failed, paused or being left. The level's ObjectsManager (level/) is this state
// with the rules that fill it: it spawns the car at the pose of the current checkpoint and
// derives the car's values. Everything else reaches the state through I and keeps no
// reference of its own.
//
// This folder sits below every subsystem that reads the state, so the types of the components
// it points to are only named here, never included.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class AudioMixer;
class Camera;
class GameObject;
class Material;
class Rigidbody;
class Transform;
class Animator;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class SmoothFollow;
class CoinCanvasText;
class CarExplosionManager;
class NitroSystem;
class InGamePause;
class WebAdMidgameMain;
class CarController;
class Car_Initialization;
class MaxVelocity;
class GravityCustom;
class FlipBonus;
class DriftSystem;
class SlowMotion;
class CarDrive;

class LevelState : public Behaviour {
 public:
  /// The state of the current level (its ObjectsManager).
  static inline Ref<LevelState> I;
  /// Puts the statics above back to their start values (ResetGameStatics, for test worlds).
  static void ResetStatics() { I = nullptr; }

  // ---- Scene references (set by the level) ----
  AudioMixer* masterVolume = nullptr;  ///< the game's one mixer
  Ref<Transform> cameraHolder;
  Ref<GameObject> controlsUI;
  Ref<GameObject> gameoverUI;
  Ref<GameObject> winUI;
  Ref<GameObject> sparcles;
  Ref<SmoothFollow> cameraFollow;
  Ref<Camera> mainCamera;
  Ref<CoinCanvasText> coinCanvasText;
  Ref<CarExplosionManager> carExplosionManager;
  Ref<ui::Text> GameText;
  Ref<NitroSystem> nitroSystem;
  Ref<GameObject> PostProcessing;
  Ref<GameObject> fadeOut;
  std::vector<std::shared_ptr<Material>> carTextures;
  Ref<ui::Text> flipText;
  Ref<Animator> flipAnimator;
  Ref<GameObject> training;
  Ref<GameObject> pause;
  Ref<GameObject> pauseMenu;
  Ref<GameObject> starCoin;
  Ref<GameObject> gamePadTraining;
  Ref<GameObject> fps;
  Ref<GameObject> waterParticle;
  Ref<InGamePause> inGamePause;
  Ref<WebAdMidgameMain> webAdMidgame;
  Ref<GameObject> RestartLose;
  Ref<GameObject> RestartWin;
  /// Spawn poses: index 0 is the level start, index n the checkpoint numbered n.
  std::vector<Ref<Transform>> checkpoints;
  bool TEST_RUN = false;
  bool isMagnet = false;
  /// The car template names, in the order of the selected-car preference.
  static inline const std::vector<std::string> kCarNames = {
      "Diziveru",  "Leafe",  "Stargazer", "Phoenix",   "Pathfinder", "Kingslayer",  "Sunset",
      "Destroyer", "Fate",   "Stalker",   "Guardian",  "Lightning",  "Devastation", "Destiny",
      "Crusader",  "Bullet", "Oblivion",  "Vengeance", "Horizon",    "Zuzad"};
  std::vector<std::string> carList = kCarNames;

  // ---- The spawned car ----
  Ref<Transform> playerHolder;
  Ref<GameObject> player;
  Ref<Transform> playerTransform;
  Ref<Rigidbody> playerRigidbody;
  Ref<CarController> carController;
  Ref<Car_Initialization> carComponents;
  Ref<Transform> cameraPoint;
  Ref<MaxVelocity> maxVelocity;
  Ref<GravityCustom> gravityCustom;
  Ref<FlipBonus> flipBonus;
  Ref<DriftSystem> driftSystem;
  Ref<SlowMotion> slowMotion;

  // ---- Derived every frame ----
  float magnitude = 0.0f;             ///< the car's speed, m/s
  float frontWheelSteerAngle = 0.0f;  ///< degrees, kept within -45..45
  bool backWheelsGrounded = false;
  bool carGrounded = false;  ///< the car's wheels are on the ground (CarController.grounded)
  float nitroTimer = 0.0f;   ///< the nitro's remaining seconds (NitroSystem.nitroTimer)

  // ---- Flags owned by other components ----
  bool finished = false;
  bool finishLine = false;
  int finishDirection = 0;
  bool finishT = false;
  bool failed = false;
  bool inWater = false;
  bool paused = false;
  bool resetScene = false;
  bool starReward = false;
  bool noEngineBoost = false;
  bool nitro = false;
  float enginePower = 0.0f;
  bool brake = false;
  bool burnOut = false;
  bool isDrift = false;
  float realDrift = 0.0f;
  float angleCarEulerY = 0.0f;
  bool isJumper = false;
  float wheelsDirection = 1.0f;
  /// The grinder or shark that has the wreck (ExplosionCarTrigger's hand-over).
  Ref<Transform> Grinder;

  /// Where the camera aims, relative to the car, at spawn and at every checkpoint restart.
  static constexpr Vector3 kCameraPoint{10.24f, 3.0f, -3.81f};

  void OnDestroy() override;

  /// carController seen as its drive (a CarController is a CarDrive): what the folders below
  /// the car's, which cannot name the controller, read of it. Null without a car.
  CarDrive* carDrive() const;
  /// carExplosionManager seen as a behaviour: the folders below the level's, which cannot name
  /// it, switch it on to destroy the car. Null without one.
  Behaviour* carExplosion() const;

  /// True while the win panel is shown (the won state).
  bool won() const;
  /// True while the game-over panel is shown (the lost state).
  bool lost() const;
  /// Either panel shown: the attempt is over.
  bool over() const { return won() || lost(); }
};

}  // namespace fw::game
