#include "Play.h"

#include <cstdio>
#include <memory>

#include "game/Game.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::solver {
namespace {

struct TraceOptions {
  std::string file;
  bool stopWhenOver = false;
  std::FILE* out = nullptr;
  int64_t frame = 0;
};

void WriteTraceLine(TraceOptions& trace) {
  const game::LevelState* level = game::LevelState::I.get();
  ++trace.frame;
  if (!trace.out || !level || !level->playerTransform) return;
  const Vector3 p = level->playerTransform->position();
  const float speed = level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0;
  const bool grounded = level->carController && level->carController->grounded;
  const char state = level->won() ? 'w' : level->lost() ? 'l' : 'p';
  std::fprintf(trace.out, "%lld %.4f %.3f %.3f %.1f %.2f %d %.3f %c\n",
               static_cast<long long>(trace.frame), Time::time(), p.x, p.y, level->angleCarEulerY,
               speed, grounded ? 1 : 0, Time::timeScale(), state);
}

}  // namespace

int Play(int argc, char** argv) {
  auto trace = std::make_shared<TraceOptions>();
  GameHooks hooks = game::MakeGameHooks();
  auto addOptions = hooks.addOptions;
  hooks.addOptions = [addOptions, trace](CommandLine& commandLine) {
    addOptions(commandLine);
    commandLine.AddValue("trace", "FILE", "write the car's state every frame to FILE",
                         [trace](std::string_view v) -> std::optional<std::string> {
                           trace->file = std::string(v);
                           return std::nullopt;
                         });
    commandLine.AddFlag("stop-when-over", "quit as soon as the win or the game-over panel shows",
                        [trace] { trace->stopWhenOver = true; });
  };
  auto start = hooks.start;
  hooks.start = [start, trace](const AppOptions& options) {
    if (!trace->file.empty()) trace->out = std::fopen(trace->file.c_str(), "w");
    return start(options);
  };
  auto afterFrame = hooks.afterFrame;
  hooks.afterFrame = [afterFrame, trace] {
    afterFrame();
    WriteTraceLine(*trace);
    const game::LevelState* level = game::LevelState::I.get();
    if (trace->stopWhenOver && level && level->over()) AppInfo::RequestQuit();
  };
  auto shutdown = hooks.shutdown;
  hooks.shutdown = [shutdown, trace] {
    const bool kept = shutdown();
    if (trace->out) std::fclose(trace->out);
    trace->out = nullptr;
    return kept;
  };
  return RunApplication(argc, argv, hooks);
}

}  // namespace fw::solver
