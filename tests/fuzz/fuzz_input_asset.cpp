// Fuzzes the readers of input files: action assets (JSON) and recorded input streams. The
// first byte picks the reader; whatever reads cleanly is then built, enabled and run for a
// few frames, so a file that loads can never make the actions misbehave either.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputRecording.h"

namespace {

void RunActions(fw::InputSystem& input, fw::InputActionAsset& asset, int frames) {
  asset.Enable();
  fw::Gamepad* pad = input.ConnectGamepad(fw::GamepadKind::Nintendo, "pad");
  for (int f = 0; f < frames; ++f) {
    input.keyboardDevice().SetKey(static_cast<fw::Key>(1 + f % (fw::kKeyCount - 1)), f % 2 == 0);
    pad->SetButton(static_cast<fw::GamepadButton>(f % fw::kGamepadButtonCount), f % 3 == 0);
    pad->SetLeftStick({f % 2 ? 1.0f : -0.5f, 0.25f});
    input.mouseDevice().MoveBy({3.0f, -1.0f});
    input.Update(0.1 * (f + 1));
    for (fw::InputAction* a : asset) {
      (void)a->ReadValue<float>();
      (void)a->ReadValue<fw::Vector2>();
      (void)a->WasPressedThisFrame();
    }
  }
  asset.Disable();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  fw::InputSystem input;
  if (data[0] & 1) {
    std::string error;
    auto recording = fw::InputRecording::FromText(text, "fuzz.replay", &error);
    if (!recording) return 0;
    auto again = fw::InputRecording::FromText(recording->ToText(), "again", &error);
    if (!again || again->frames != recording->frames) __builtin_trap();  // must read back
    input.StartPlayback(std::make_shared<fw::InputRecording>(std::move(*recording)));
    for (int f = 0; f < 64 && input.playingBack(); ++f)
      input.Update(f);
    return 0;
  }
  fw::InputAssetLoad load = fw::ParseInputAsset(text, "fuzz.json");
  if (!load.data) return 0;
  fw::InputActionAsset asset(load.data, input);
  RunActions(input, asset, 8);
  return 0;
}
