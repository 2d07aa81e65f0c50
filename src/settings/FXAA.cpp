/*
 * Sets the camera's anti-aliasing mode from one static flag that all instances share. The flag is
 * read on creation and whenever Enable_AntiAnalising is called, so whoever changes it must call
 * that again for the camera to follow.
 */
#include "settings/FXAA.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"

namespace fw::game {

void FXAA::OnCreate() {
  Enable_AntiAnalising();
}

void FXAA::Enable_AntiAnalising() {
  // Looked up on each call, replacing any reference set before; without a camera only the flag and
  // the log change.
  _camera = gameObject()->GetComponent<Camera>();
  if (fxaa)
    EnableFXAA();
  else
    DisableAntialising();
}

void FXAA::EnableFXAA() {
  if (_camera) _camera->antialiasing = AntialiasingMode::Fxaa;
  fxaa = true;
  Log::Info("FXAA");
}

void FXAA::DisableAntialising() {
  if (_camera) _camera->antialiasing = AntialiasingMode::None;
  fxaa = false;
  Log::Info("No_Antialiasing");
}

// Lasts until the next Enable_AntiAnalising, which goes back to the flag's choice.
void FXAA::EnableSMAA() {
  if (_camera) _camera->antialiasing = AntialiasingMode::Smaa;
  Log::Info("SMAA");
}

void FXAA::Reflect(TypeBuilder<FXAA>& t) {
  t.Field("_camera", &FXAA::_camera);
  t.Operation("Enable_AntiAnalising", &FXAA::Enable_AntiAnalising);
  t.Operation("EnableFXAA", &FXAA::EnableFXAA);
  t.Operation("DisableAntialising", &FXAA::DisableAntialising);
  t.Operation("EnableSMAA", &FXAA::EnableSMAA);
}

}  // namespace fw::game
