#include "game/HeadlessRun.h"

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameSession.h"
#include "game/GameStatics.h"
#include "platform/app/Application.h"
#include "platform/core/AppInfo.h"
#include "platform/core/StateHash.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputRecording.h"

namespace fw::game {

HeadlessRunResult RunHeadless(const HeadlessRun& run) {
  // What a fresh process starts from: no object left of the last run, every static at its
  // start value.
  World::Reset();
  StaticResets::RunAll();
  ResetGameStatics();

  auto session = std::make_shared<GameSession>();
  if (run.recording) session->UseReplay(run.recording);
  GameHooks hooks = MakeGameHooks(session);
  HeadlessRunResult result;

  auto afterFrame = hooks.afterFrame;
  hooks.afterFrame = [afterFrame, &run, &result] {
    afterFrame();
    ++result.frames;
    if (run.afterFrame && !run.afterFrame()) AppInfo::RequestQuit();
  };
  // The run report's fields are read where the game reads them: after the last frame, before
  // anything is torn down.
  auto shutdown = hooks.shutdown;
  hooks.shutdown = [shutdown, session, &result] {
    result.outcome = session->Outcome();
    result.stateHash = FormatStateHash(HashWorldState());
    result.gameTime = Time::time();
    return shutdown();
  };

  std::vector<std::string> args = {"flipwheel", "--headless", "--data-dir", run.dataDir};
  if (!run.until.empty()) {
    args.push_back("--until");
    args.push_back(run.until);
  }
  args.insert(args.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  result.status = RunApplication(static_cast<int>(argv.size()), argv.data(), hooks);
  return result;
}

}  // namespace fw::game
