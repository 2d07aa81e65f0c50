#include <filesystem>
#include <memory>

#include "platform/app/Window.h"
#include "platform/app/Wiring.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputBackend.h"

namespace fw {

// Windowed runs feed the devices from SDL's events (pumped earlier in the input phase);
// headless runs have no SDL input at all, and their devices are fed by scripts or replays.
// Either way the input frame runs once per frame, in the input phase, on the real clock.
void WireInput(AppContext& context) {
  InputSystem& input = InputSystem::Main();
  input.Reset();
  std::shared_ptr<SdlInputBackend> backend;
  if (context.window) {
    backend = std::make_shared<SdlInputBackend>(input, context.window->sdlWindow());
    AddSdlEventListener([backend](const SDL_Event& event) { backend->HandleEvent(event); });
    // Mappings for pads SDL's own database lacks: the game's, then the player's own.
    backend->AddGamepadMappingsFromFile((ContentRoot() / "input/gamecontrollerdb.txt").string());
    if (!context.options.dataDir.empty()) {
      backend->AddGamepadMappingsFromFile(
          (std::filesystem::path(context.options.dataDir) / "gamecontrollerdb.txt").string());
    }
  }
  FrameLoop::Main().Add(FramePhase::PollInput, [backend, &input] {
    if (backend) backend->BeforeFrame();
    input.Update(Time::unscaledTime());
  });
  context.shutdown.push_back([backend, &input] {
    if (backend) backend->Close();
    input.StopRecording();
    input.StopPlayback();
  });
}

}  // namespace fw
