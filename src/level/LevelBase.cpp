#include "level/LevelBase.h"

#include <string>

#include "camera/SmoothFollow.h"
#include "level/CoinCanvasText.h"
#include "level/GameLayers.h"
#include "level/InGamePause.h"
#include "level/LevelFile.h"
#include "level/LevelInterface.h"
#include "level/ObjectsManager.h"
#include "level/SlowMotion.h"
#include "level/Splash.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "vehicle/CarExplosionManager.h"
#include "vehicle/NitroSystem.h"

namespace fw::game {
namespace {

// Where the chase camera sits relative to a car facing +x: beside it on the near side, a
// little behind and above (the car's camera point is (10.24, 3, -3.81) in its own axes).
const Vector3 kCameraFromCar(-3.81f, 3.0f, -10.24f);

Camera* MakeCamera(GameObject* object) {
  object->SetTag("MainCamera");
  auto* camera = object->AddComponent<Camera>();
  camera->fieldOfView = 55.0f;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 1500.0f;
  camera->antialiasing = AntialiasingMode::Fxaa;
  return camera;
}

void BuildCameraRig(ObjectsManager& manager, LevelBase& base) {
  GameObject* holder = GameObject::Create("CameraHolder");
  holder->AddComponent<AudioListener>();
  GameObject* offset = GameObject::Create("CameraOffSet");
  offset->transform()->SetParent(holder->transform(), false);
  GameObject* view = GameObject::Create("Main Camera");
  view->transform()->SetParent(offset->transform(), false);
  base.mainCamera = view;
  manager.mainCamera = MakeCamera(view);
  auto* follow = view->AddComponent<SmoothFollow>();
  follow->cameraOffSet = offset->transform();
  follow->layerMask = LayerMask(GameLayers::kCameraGroundMask);
  manager.cameraFollow = follow;
  manager.cameraHolder = holder->transform();

  base.finishCamera = GameObject::Create("Finish Camera");
  MakeCamera(base.finishCamera);
  base.finishCamera->SetActive(false);
}

void PublishInterface(ObjectsManager& manager, const LevelInterface& ui) {
  manager.controlsUI = ui.controls;
  manager.winUI = ui.win;
  manager.gameoverUI = ui.gameOver;
  manager.RestartWin = ui.restartWin;
  manager.RestartLose = ui.restartLose;
  manager.pause = ui.pause;
  manager.pauseMenu = ui.pauseMenu;
  manager.training = ui.training;
  manager.gamePadTraining = ui.gamePadTraining;
  manager.fadeOut = ui.fadeOut;
  manager.fps = ui.fps;
  manager.starCoin = ui.starCoin;
  manager.flipText = ui.flipText;
  manager.GameText = ui.distance;
  manager.coinCanvasText = ui.coins;
}

}  // namespace

LevelBase BuildLevelBase(int number, const LevelSettings& settings) {
  LevelBase base;
  base.managerObject = GameObject::Create("ObjectsManager");
  base.managerObject->SetActive(false);
  ObjectsManager& manager = *base.managerObject->AddComponent<ObjectsManager>();
  base.manager = &manager;
  base.managerObject->AddComponent<SlowMotion>();

  GameObject* explosions = GameObject::Create("ExplosionManager");
  auto* explosion = explosions->AddComponent<CarExplosionManager>();
  explosion->SetEnabled(false);
  manager.carExplosionManager = explosion;
  manager.nitroSystem = GameObject::Create("NitroSystem")->AddComponent<NitroSystem>();
  manager.inGamePause = GameObject::Create("InGamePause")->AddComponent<InGamePause>();

  GameObject* spawns = GameObject::Create("Checkpoints");
  spawns->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  base.spawns = spawns->transform();

  BuildCameraRig(manager, base);
  PublishInterface(manager, BuildLevelInterface(number, settings.name));
  RegisterSplashTemplates();
  manager.waterParticle = Resources::Load(kWaterSplashPath);
  return base;
}

void AddSpawnPose(LevelBase& base, Vector3 position) {
  const size_t index = base.manager->checkpoints.size();
  GameObject* pose =
      GameObject::Create(index == 0 ? std::string("Start") : "Checkpoint " + std::to_string(index));
  pose->transform()->SetParent(base.spawns, false);
  pose->transform()->SetPosition(position);
  base.manager->checkpoints.push_back(pose->transform());
}

void PlaceCamera(LevelBase& base, Vector3 start) {
  Transform* view = base.mainCamera->transform();
  view->SetPosition(start + kCameraFromCar);
  view->LookAt(start + Vector3(0.0f, 1.0f, 0.0f));
}

void StartLevelBase(LevelBase& base) {
  base.managerObject->SetActive(true);
}

}  // namespace fw::game
