#include "game/Game.h"

#include "game/SaveCommands.h"

namespace fw::game {

GameHooks MakeGameHooks() {
  GameHooks hooks;
  hooks.addOptions = [](CommandLine& commandLine) { AddSaveOptions(commandLine); };
  hooks.beforeStart = [](const AppOptions& options) -> std::optional<int> {
    OpenProfile(options);
    return RunSaveCommands();
  };
  hooks.shutdown = [] { CloseProfile(); };
  return hooks;
}

}  // namespace fw::game
