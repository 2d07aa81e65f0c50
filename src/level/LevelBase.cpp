#include "level/LevelBase.h"

#include <string>

#include "audio/GameMusicList.h"
#include "audio/LandingThump.h"
#include "audio/RandomMusic.h"
#include "audio/SoundManager.h"
#include "audio/StartEngine.h"
#include "audio/StartStop.h"
#include "camera/FovVsSpeed.h"
#include "camera/SmoothFollow.h"
#include "input/FirstSelectedUI.h"
#include "input/GamepadStatus.h"
#include "input/RumbleManager.h"
#include "level/AnimationTrigger.h"
#include "level/CarExplosionManager.h"
#include "level/CoinCanvasText.h"
#include "level/Coins.h"
#include "level/ExitTraining.h"
#include "level/ExplosionEffects.h"
#include "level/InGameMenuButtonsLogic.h"
#include "level/InGamePause.h"
#include "level/LevelFile.h"
#include "level/LevelInterface.h"
#include "level/ObjectsManager.h"
#include "level/RevardCoins.h"
#include "level/SlowMotion.h"
#include "level/Splash.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/services/CameraShake.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "soundgen/SoundBank.h"
#include "vehicle/EngineSoundMaster.h"
#include "vehicle/NitroSystem.h"

namespace fw::game {
namespace {

// Where the chase camera sits relative to a car facing +x: the car's camera point turned by
// the spawn poses' quarter turn, beside the car on the near side, a little behind and above.
constexpr Vector3 kCameraFromCar(ObjectsManager::kCameraPoint.z, ObjectsManager::kCameraPoint.y,
                                 -ObjectsManager::kCameraPoint.x);

// Gives the chase and finish cameras the same initial lens. Both carry the MainCamera tag, but the
// finish camera's object starts inactive.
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
  // The chase moves and aims the holder; the offset node under it swings the view by its
  // low-speed yaw, so the car sits off centre while it crawls.
  auto* follow = holder->AddComponent<SmoothFollow>();
  follow->cameraOffSet = offset->transform();
  manager.cameraFollow = follow;
  view->AddComponent<FovVsSpeed>()->mainCam = manager.mainCamera;
  // Shakes move the view itself, under the chase: the follow and its aim never see them.
  view->AddComponent<CameraShaker>();
  manager.cameraHolder = holder->transform();

  base.finishCamera = GameObject::Create("Finish Camera");
  MakeCamera(base.finishCamera);
  base.finishCamera->SetActive(false);
}

// The music object: its track list (the level's own track, or every level track), the pick
// and start logic, and the hold on the car until the player's first input.
AudioSource* BuildMusic(const LevelSettings& settings) {
  GameObject* music = GameObject::Create("Music");
  auto* source = music->AddComponent<AudioSource>();
  source->outputGroup = AudioGroup::Music;
  // Playback is left to the start logic below instead of beginning as soon as the object exists.
  source->playOnAwake = false;
  source->loop = true;
  auto* tracks = music->AddComponent<GameMusicList>();
  if (settings.musicTrack) {
    const std::vector<AudioClipPtr> all = GameMusicList::LevelTracks();
    // With 4 tracks, number 3 picks the last one and number 4 leads to the warning, leaving the
    // list as it was created.
    if (*settings.musicTrack < static_cast<int>(all.size())) {
      // Narrowing the list to a single track makes the random pick certain.
      tracks->musicList = {all[static_cast<size_t>(*settings.musicTrack)]};
    } else {
      Log::Warning("level music: there is no track {}; a random one plays", *settings.musicTrack);
    }
  }
  auto* start = music->AddComponent<RandomMusic>();
  start->musicSource = source;
  music->AddComponent<StartStop>()->music = start;
  return source;
}

// The level's shared sounds, one source each (the car fills its engine slots when it spawns).
void BuildSoundSlots(AudioSource* music) {
  GameObject* sounds = GameObject::Create("SoundManager");
  auto* slots = sounds->AddComponent<SoundManager>();
  auto slot = [&](const char* name, const char* clip, bool loop) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(sounds->transform(), false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    source->loop = loop;
    source->playOnAwake = false;
    return Ref<AudioSource>(source);
  };
  slots->nitroEngine = slot("Nitro", "nitro", true);
  slots->skid = slot("Skid", "skid", true);
  slots->starReward = slot("Star", "star", false);
  slots->slowMotionEnter = slot("SlowMotion", "slowmo_enter", false);
  slots->heart = slot("Heart", "heartbeat", true);
  slots->waterSplash = slot("Splash", "splash_water", false);
  slots->check = slot("Checkpoint", "checkpoint", false);
  slots->music = music;

  // The starter cranks as the level opens and hands over to the car's idle; landings after a
  // jump thud. Their sources sit on the manager's own object.
  auto own = [&](const char* clip) {
    auto* source = sounds->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    source->playOnAwake = false;
    return Ref<AudioSource>(source);
  };
  sounds->AddComponent<StartEngine>()->startEngine = own("engine_start");
  sounds->AddComponent<LandingThump>()->sound = own("impact");
}

// A button press calls the handler by name, as a scene file would bind it.
void Bind(GameObject* button, Component* target, const char* operation) {
  if (!button) return;
  auto* b = button->GetComponent<ui::Button>();
  ui::UiCall call;
  call.target = target;
  call.operation = operation;
  b->onClick.calls.push_back(call);
}

Ref<AudioSource> ButtonSound(GameObject* holder, const char* name, float pitch) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetParent(holder->transform(), false);
  auto* source = object->AddComponent<AudioSource>();
  source->clip = SoundBank::Get("ui_click");
  source->outputGroup = AudioGroup::Ui;
  source->playOnAwake = false;
  source->pitch = pitch;
  return Ref<AudioSource>(source);
}

// The pause controller and the button handlers on one object, and every button of the
// overlay and the panels bound to its handler.
void BuildPause(ObjectsManager& manager, const LevelInterface& ui) {
  GameObject* object = GameObject::Create("InGamePause");
  auto* pause = object->AddComponent<InGamePause>();
  auto* menu = object->AddComponent<InGameMenuButtonsLogic>();
  manager.inGamePause = pause;
  pause->pauseMenu = ui.pauseMenu;
  pause->training = ui.training;
  pause->skipLevel = ui.skipLevel;
  pause->gameMenu = menu;
  menu->inGamePause = pause;
  menu->pauseMenu = ui.pauseMenu;
  menu->pauseButton = ui.pause;
  menu->FadeIN = ui.fadeIn;
  menu->animationTrigger = ui.pauseMenu->GetComponent<AnimationTrigger>();
  menu->exitTrainingAni = ui.training->GetComponent<AnimationTrigger>();
  menu->revardTriggger = ui.win->GetComponent<AnimationTrigger>();
  menu->loseTrigger = ui.gameOver->GetComponent<AnimationTrigger>();
  menu->firstSelectedUI = ui.pauseMenu->GetComponent<FirstSelectedUI>();
  menu->enter = ButtonSound(object, "Enter", 1.2f);
  menu->start = ButtonSound(object, "Start", 1.0f);
  if (auto* exit = ui.training->GetComponent<ExitTraining>()) {
    exit->pauseScript = pause;
    exit->pauseAni = ui.pauseMenu->GetComponent<Animator>();
  }

  Bind(ui.pause, menu, "PauseButton");
  Bind(ui.resume, menu, "ResumeButton");
  Bind(ui.restartPause, menu, "RestartButton");
  Bind(ui.checkPointPause, menu, "CheckPointButton");
  Bind(ui.controlsButton, menu, "TrainingButton");
  Bind(ui.menuPause, menu, "MenuButton");
  Bind(ui.next, menu, "Next_WinLose");
  Bind(ui.restartWin, menu, "Restart_WinLose");
  Bind(ui.menuWin, menu, "Menu_WinLose");
  Bind(ui.restartLose, menu, "Restart_WinLose");
  Bind(ui.menuLose, menu, "Menu_WinLose");
  Bind(ui.skipAd, menu, "SkipLevelButton");
  Bind(ui.skipAd, pause, "TRY_SkipLevel");
  Bind(ui.closeTraining, menu, "ExitControls");
}

// The device prompts and the gamepad's connection messages; pulling the pad out during play
// presses the pause button.
void BuildGamepadStatus(const LevelInterface& ui) {
  GameObject* object = GameObject::Create("GamepadStatus");
  object->SetActive(false);  // wired before it looks at the devices
  auto* status = object->AddComponent<GamepadStatus>();
  status->button = ui.pause->GetComponent<ui::Button>();
  status->message = ui.gamepadMessage->GetComponentInChildren<ui::Text>(true);
  status->messageAni = ui.gamepadMessage->GetComponent<Animator>();
  status->flipText = ui.flipText->gameObject();
  status->gamepadButtonsList = {ui.padPauseHint};
  status->pc_ButtonsList = {ui.keyPauseHint};
  object->SetActive(true);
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
  manager.flipAnimator = ui.flipAnimator;
  ui.winReward->coinCanvasText = ui.coins;
  ui.loseReward->coinCanvasText = ui.coins;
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
  GameObject::Create("EngineSoundMaster")->AddComponent<EngineSoundMaster>();

  GameObject* spawns = GameObject::Create("Checkpoints");
  spawns->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  base.spawns = spawns->transform();

  BuildCameraRig(manager, base);
  const LevelInterface ui = BuildLevelInterface(number, settings.name);
  base.ui = ui;
  PublishInterface(manager, ui);
  BuildPause(manager, ui);
  BuildGamepadStatus(ui);
  BuildSoundSlots(BuildMusic(settings));
  base.managerObject->AddComponent<RumbleManager>();
  RegisterSplashTemplates();
  RegisterExplosionTemplates();
  manager.sparcles = BuildSparkObject();
  RegisterCoinTemplates();
  manager.waterParticle = Resources::Load(kWaterSplashPath);
  return base;
}

void AddSpawnPose(LevelBase& base, Vector3 position) {
  // The count before adding serves as the index: the first pose is named Start, the next
  // Checkpoint 1. Call order therefore decides the checkpoint order.
  const size_t index = base.manager->checkpoints.size();
  GameObject* pose =
      GameObject::Create(index == 0 ? std::string("Start") : "Checkpoint " + std::to_string(index));
  // The pose keeps its unturned local rotation and so takes on the parent's quarter turn; only the
  // position is set per pose.
  pose->transform()->SetParent(base.spawns, false);
  pose->transform()->SetPosition(position);
  base.manager->checkpoints.push_back(pose->transform());
}

void PlaceCamera(LevelBase& base, Vector3 start) {
  // The holder is what the chase moves; the view under it follows.
  Transform* holder = base.manager->cameraHolder.get();
  // The position must be set before LookAt, which aims from where the holder stands. The offset is
  // only right for a car facing +x, as the spawn poses do.
  holder->SetPosition(start + kCameraFromCar);
  // Aims one unit above the start point instead of at the ground.
  holder->LookAt(start + Vector3(0.0f, 1.0f, 0.0f));
}

void AddCheckpointLayouts(LevelBase& base) {
  LevelInterface& ui = base.ui;
  if (ui.checkPointWin.checkPoint) return;
  BuildCheckpointLayouts(ui);
  InGameMenuButtonsLogic* menu = base.manager->inGamePause->gameMenu.get();
  for (const LevelInterface::CheckpointRow& row : {ui.checkPointWin, ui.checkPointLose}) {
    Bind(row.checkPoint, menu, "CheckPoint_WinLose");
    Bind(row.restartSmall, menu, "Restart_WinLose");
    Bind(row.menuSmall, menu, "Menu_WinLose");
  }
}

// Spawn poses should be added before this call, so that the manager finds its checkpoints when it
// wakes.
void StartLevelBase(LevelBase& base) {
  base.managerObject->SetActive(true);
}

}  // namespace fw::game
