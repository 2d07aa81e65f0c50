/*
 * Starts a level around its car and then mirrors the car's state every frame. On creation the
 * instance claims the shared pointer I, picks the spawn point from CheckPointManager, restores the
 * banked gold and star, spawns the car and stores its components in fields inherited from
 * LevelState. The order matters: the spawn point must be known before the car is made, and the car
 * before its components are looked up. Update then reads those fields, and in a test run it also
 * drives and restarts the level.
 */
#include "level/ObjectsManager.h"

#include <algorithm>

#include "bootstrap/PlayerPrefsHelper.h"
#include "camera/SmoothFollow.h"
#include "level/CarExplosionManager.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "level/InGamePause.h"
#include "level/SlowMotion.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "settings/FXAA.h"
#include "settings/QualitySettingsMenu.h"
#include "vehicle/CarController.h"
#include "vehicle/Car_Initialization.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/FlipBonus.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/NitroSystem.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

// Clicks the restart button of a shown panel; false when the button is not shown.
bool ClickIfShown(const Ref<GameObject>& buttonObject) {
  // False means only that the button is hidden: a shown object without a Button component still
  // returns true, so the caller tries nothing further.
  if (!Shown(buttonObject)) return false;
  if (auto* button = buttonObject->GetComponent<ui::Button>()) button->onClick.Invoke();
  return true;
}

}  // namespace

void ObjectsManager::OnCreate() {
  if (I && I.get() != this) return;  // a second manager stays inert
  I = this;
  if (!masterVolume) masterVolume = &AudioMixer::Main();

  // A checkpoint number the level does not have (a level edited since the player banked it)
  // falls back to the start rather than spawning nowhere.
  int number = CheckPointManager::checkPointNumber;
  // The range tests come before the indexing, so an out-of-range number never reads the list. With
  // 3 checkpoints, 0 to 2 pass if their entry is set, while -1 and 3 become 0. An empty list also
  // lands here with number 0, without a warning.
  if (number < 0 || number >= static_cast<int>(checkpoints.size()) || !checkpoints[number]) {
    if (number != 0)
      Log::Warning("ObjectsManager: no checkpoint {}, spawning at the start", number);
    number = 0;
  }
  // Stays null when the level has no checkpoints; the car is then created without a parent.
  playerHolder = checkpoints.empty() ? Ref<Transform>() : checkpoints[number];

  if (coinCanvasText) {
    coinCanvasText->score = CheckPointManager::goldCount;
    coinCanvasText->coinCounter = CheckPointManager::goldCount;
    coinCanvasText->RefreshText();
  }
  starReward = CheckPointManager::isStarPickedUp;
  if (starReward && starCoin) starCoin->SetActive(true);

  InstantiatePlayer();
  // A template that failed to load leaves no car, and everything below is skipped, the display
  // settings included.
  if (!player) return;

  if (playerHolder) player->transform()->SetLocalRotation(playerHolder->localRotation());
  carComponents = player->GetComponent<Car_Initialization>();
  playerTransform = player->transform();
  playerRigidbody = player->GetComponent<Rigidbody>();
  carController = player->GetComponent<CarController>();
  maxVelocity = player->GetComponent<MaxVelocity>();
  gravityCustom = player->GetComponent<GravityCustom>();
  driftSystem = player->GetComponent<DriftSystem>();
  if (carComponents) {
    cameraPoint = carComponents->cameraPoint;
    flipBonus = carComponents->flipBonus;
  }
  slowMotion = gameObject()->GetComponent<SlowMotion>();
  if (cameraPoint) cameraPoint->SetLocalPosition(kCameraPoint);

  // A level opened without the menu (the first start goes straight to level 1) still gets
  // the machine's quality.
  QualitySettingsMenu::ApplyStoredQuality();
  if (mainCamera) {
    mainCamera->antialiasing = FXAA::fxaa ? AntialiasingMode::Fxaa : AntialiasingMode::None;
  }
  // Quality 0 switches the effects object off; other values leave it as the scene set it.
  if (Prefs::GetInt(PlayerPrefsHelper::QualityID) == 0 && PostProcessing) {
    PostProcessing->SetActive(false);
  }
  if (QualitySettingsMenu::isShowFPS && fps) fps->SetActive(true);
}

void ObjectsManager::InstantiatePlayer() {
  // A test-drive car takes precedence over the stored selection, which is read only when this name
  // is empty.
  std::string name = PlayerPrefsHelper::onTestDriveCar;
  if (name.empty()) {
    int index = Prefs::GetInt(PlayerPrefsHelper::SelectedCarID);
    // A damaged or hand-edited profile may hold any number; the first car is always there.
    if (index < 0 || index >= static_cast<int>(carList.size())) index = 0;
    name = carList.empty() ? std::string() : carList[static_cast<size_t>(index)];
  }
  GameObject* carTemplate = Resources::Load("CARS/" + name);
  if (!carTemplate) {
    Log::Error("ObjectsManager: no car template \"CARS/{}\"", name);
    return;
  }
  player = Instantiate(carTemplate, playerHolder ? playerHolder.get() : nullptr, false);
}

void ObjectsManager::LoadAddressableScene(int number) {
  SceneManager::LoadScene(number);
}

void ObjectsManager::Update() {
  if (I.get() != this) return;
  // A null source leaves its value at the last reading.
  if (playerRigidbody) magnitude = playerRigidbody->velocity().magnitude();
  // Limits in place whatever was last written to the angle: 60 becomes 45, -50 becomes -45.
  frontWheelSteerAngle = std::clamp(frontWheelSteerAngle, -45.0f, 45.0f);
  if (carController) {
    backWheelsGrounded = carController->isRRgrounded || carController->isRLgrounded;
    carGrounded = carController->grounded;
  }
  if (nitroSystem) nitroTimer = nitroSystem->nitroTimer;

  if (!TEST_RUN) return;
  // The tests below stop at the first success: the lose button, then the win button, and the
  // direct restart only if neither is shown and resetScene is still false.
  if (over()) {
    // The checkpoint layout of a panel hides its standard restart: the test run starts over
    // from the top all the same.
    if (!ClickIfShown(RestartLose) && !ClickIfShown(RestartWin) && !resetScene && inGamePause) {
      // Must precede the restart, because OnCreate takes its spawn point, gold and star from
      // CheckPointManager.
      CheckPointManager::ResetState();
      inGamePause->Restart();
    }
  } else if (carController) {
    // Holds the input at 1 every frame until over() turns true.
    carController->InputValue = 1.0f;
  }
}

// Registers fields under their string names; what OnCreate finds for itself, such as player,
// playerHolder and carComponents, is not listed.
void ObjectsManager::Reflect(TypeBuilder<ObjectsManager>& t) {
  t.Field("cameraHolder", &ObjectsManager::cameraHolder);
  t.Field("controlsUI", &ObjectsManager::controlsUI);
  t.Field("gameoverUI", &ObjectsManager::gameoverUI);
  t.Field("winUI", &ObjectsManager::winUI);
  t.Field("sparcles", &ObjectsManager::sparcles);
  t.Field("cameraFollow", &ObjectsManager::cameraFollow);
  t.Field("mainCamera", &ObjectsManager::mainCamera);
  t.Field("coinCanvasText", &ObjectsManager::coinCanvasText);
  t.Field("carExplosionManager", &ObjectsManager::carExplosionManager);
  t.Field("GameText", &ObjectsManager::GameText);
  t.Field("PostProcessing", &ObjectsManager::PostProcessing);
  t.Field("fadeOut", &ObjectsManager::fadeOut);
  t.Field("flipText", &ObjectsManager::flipText);
  t.Field("training", &ObjectsManager::training);
  t.Field("pause", &ObjectsManager::pause);
  t.Field("pauseMenu", &ObjectsManager::pauseMenu);
  t.Field("starCoin", &ObjectsManager::starCoin);
  t.Field("gamePadTraining", &ObjectsManager::gamePadTraining);
  t.Field("fps", &ObjectsManager::fps);
  t.Field("waterParticle", &ObjectsManager::waterParticle);
  t.Field("RestartLose", &ObjectsManager::RestartLose);
  t.Field("RestartWin", &ObjectsManager::RestartWin);
  t.Field("checkpoints", &ObjectsManager::checkpoints);
  t.Field("TEST_RUN", &ObjectsManager::TEST_RUN);
  t.Field("isMagnet", &ObjectsManager::isMagnet);
  t.Field("carList", &ObjectsManager::carList);
  t.Operation("LoadAddressableScene", &ObjectsManager::LoadAddressableScene);
}

}  // namespace fw::game
