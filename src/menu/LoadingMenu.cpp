/*
 * Brings the menu in by one of two paths, chosen by isFirstTimeGameRun, a static that outlives the
 * scene's objects. On the first path three warm-up routines run side by side; two report through
 * loaded1 and loaded2, and the third waits for both before calling LoadMenu. Both paths meet in
 * LoadMenu, which clears the loading visuals and then plays the long or the short entrance.
 */
#include "menu/LoadingMenu.h"

#include "menu/FromCarToLevels.h"
#include "menu/LevelLoader.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "world/Visibility.h"

namespace fw::game {

// Statics keep their values between scenes, so they need an explicit reset for the next enable to
// warm up again.
void LoadingMenu::ResetStatics() {
  stopLoadingScreen = false;
  isFirstTimeGameRun = true;
}

void LoadingMenu::OnEnable() {
  if (!isFirstTimeGameRun) {
    LoadMenu();
    return;
  }
  LevelLoader::firstLevelShaderFix = true;
  StartRoutine(WarmUp1());
  StartRoutine(WarmUp2());
  StartRoutine(WarmUp3());
}

Routine LoadingMenu::WarmUp1() {
  SetShown(loadingScreen, true);
  SetShown(fadeIN, false);
  SetShown(fadeOUT, false);
  // Each list has its own cube, so the lists advance together: with 10, 6 and 8 materials the
  // warm-up takes about 10 frames, not 24.
  for (const std::shared_ptr<Material>& material : Shaders) {
    if (cube) cube->SetSharedMaterial(material);
    // Without this wait the next material would replace this one before it had been drawn.
    co_await NextFrame{};
  }
  // Ensures at least one frame passes before loaded1 is set, even with an empty list.
  co_await NextFrame{};
  loaded1 = true;
}

Routine LoadingMenu::WarmUp2() {
  for (const std::shared_ptr<Material>& material : Shaders2) {
    if (cube2) cube2->SetSharedMaterial(material);
    co_await NextFrame{};
  }
  loaded2 = true;
}

Routine LoadingMenu::WarmUp3() {
  for (const std::shared_ptr<Material>& material : Shaders3) {
    if (cube3) cube3->SetSharedMaterial(material);
    co_await NextFrame{};
  }
  // The third list needs no flag of its own, since its loop is finished by the time this line is
  // reached.
  co_await WaitUntil{[this] { return loaded1 && loaded2 && Time::timeScale() != 0.0f; }};
  LoadMenu();
}

void LoadingMenu::PlaneSound(bool on) {
  if (!plane) return;
  if (auto* source = plane->GetComponent<AudioSource>()) source->SetEnabled(on);
}

void LoadingMenu::LoadMenu() {
  // The warm-up cubes have done their work; they sit before the camera, so they go.
  for (const Ref<MeshRenderer>& warmUp : {cube, cube2, cube3}) {
    // Only the renderer is switched off; the cube's object stays.
    if (warmUp) warmUp->SetEnabled(false);
  }
  SetShown(loadingScreen, false);
  SetShown(fadeIN, false);
  SetShown(menu, true);
  // The flag must still be true here for the long entrance to be chosen, which is why OnEnable
  // reads it without changing it.
  if (isFirstTimeGameRun) {
    SetShown(fadeOUT, false);
    if (mainCameraANI) mainCameraANI->SetEnabled(true);
    if (mainMenuAnimator) mainMenuAnimator->SetTrigger("GameStart");
    isFirstTimeGameRun = false;
    PlaneSound(true);
    // The reference is tested first because the screen may be unset or already gone.
    if (loadingScreen) Destroy(loadingScreen.get());
    return;
  }
  SetShown(fadeOUT, true);
  StartRoutine(ShortEntrance());
  // Set on the flight component directly; its glide lasts about 3 seconds, so it is over before
  // the plane's sound starts at 1.5 + 3 = 4.5 seconds.
  if (cameraMove) cameraMove->alternativeStart = true;
}

Routine LoadingMenu::ShortEntrance() {
  // Switched off to leave the camera to cameraMove's glide.
  if (mainCameraANI) mainCameraANI->SetEnabled(false);
  SetShown(bigPlane, false);
  SetShown(hawk, false);
  SetShown(plane, true);
  co_await WaitForSeconds{1.5f};
  if (mainMenuAnimator) mainMenuAnimator->SetTrigger("Enter");
  co_await WaitForSeconds{3.0f};
  PlaneSound(true);
  if (loadingScreen) Destroy(loadingScreen.get());
}

void LoadingMenu::ShowScreenError(const std::string& message) {
  if (errorLabel) {
    errorLabel->gameObject()->SetActive(true);
    errorLabel->SetText(message);
  }
  // The loading text goes even when there is no label to show the message.
  SetShown(loadingTextBlock, false);
}

// Another way into LoadMenu, with no warm-up: it waits for the static stopLoadingScreen to turn
// true.
Routine LoadingMenu::ConsoleLoading() {
  co_await WaitUntil{[] { return stopLoadingScreen; }};
  LoadMenu();
}

void LoadingMenu::Reflect(TypeBuilder<LoadingMenu>& t) {
  t.Field("fadeIN", &LoadingMenu::fadeIN);
  t.Field("fadeOUT", &LoadingMenu::fadeOUT);
  t.Field("loadingScreen", &LoadingMenu::loadingScreen);
  t.Field("menu", &LoadingMenu::menu);
  t.Field("mainCameraANI", &LoadingMenu::mainCameraANI);
  t.Field("plane", &LoadingMenu::plane);
  t.Field("mainMenuAnimator", &LoadingMenu::mainMenuAnimator);
  t.Field("cameraMove", &LoadingMenu::cameraMove);
  t.Field("bigPlane", &LoadingMenu::bigPlane);
  t.Field("hawk", &LoadingMenu::hawk);
  t.Field("cube", &LoadingMenu::cube);
  t.Field("cube2", &LoadingMenu::cube2);
  t.Field("cube3", &LoadingMenu::cube3);
  t.Field("_camera", &LoadingMenu::_camera);
  t.Field("loadingTextBlock", &LoadingMenu::loadingTextBlock);
  t.Field("errorLabel", &LoadingMenu::errorLabel);
  t.Field("loaded1", &LoadingMenu::loaded1);
  t.Field("loaded2", &LoadingMenu::loaded2);
  t.Operation("LoadMenu", &LoadingMenu::LoadMenu);
  t.Operation("ShowScreenError", &LoadingMenu::ShowScreenError);
}

}  // namespace fw::game
