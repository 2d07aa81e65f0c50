/*
 * Wires a game session into the callbacks the application runs, from options to shutdown. Each
 * callback holds the session's shared pointer, so the session lives as long as they do.
 */
#include "game/Game.h"

#include <memory>

#include "game/GameSession.h"
#include "game/GameTypes.h"
#include "game/SaveCommands.h"
#include "soundgen/SoundBank.h"

namespace fw::game {

GameHooks MakeGameHooks() {
  return MakeGameHooks(std::make_shared<GameSession>());
}

GameHooks MakeGameHooks(std::shared_ptr<GameSession> session) {
  // One session for the whole run; the hooks share it.
  GameHooks hooks;
  hooks.addOptions = [session](CommandLine& commandLine) {
    AddSaveOptions(commandLine);
    session->AddOptions(commandLine);
  };
  hooks.beforeStart = [session](const AppOptions& options) -> std::optional<int> {
    // The profile opens first because Prepare may switch to recorded values in memory; a status
    // from either step ends the run before Prepare.
    if (auto status = OpenProfile(options)) return status;
    if (auto status = RunSaveCommands(session->Replaying())) return status;
    return session->Prepare(options);
  };
  hooks.start = [session](const AppOptions&) {
    // Types are registered before Start, which loads the first scene.
    RegisterGameTypes();
    SoundBank::InstallAsClipResolver();
    return session->Start();
  };
  hooks.afterFrame = [session] { session->AfterFrame(); };
  hooks.nextFrameTime = [session] { return session->NextFrameTime(); };
  hooks.result = [session](ResultJson& result) { session->AddResult(result); };
  hooks.shutdown = [session] {
    // The result is held back so that the profile is closed even when the recording could not be
    // saved.
    const bool saved = session->Finish();
    PrintSaveAtEnd();
    CloseProfile();
    return saved;
  };
  return hooks;
}

}  // namespace fw::game
