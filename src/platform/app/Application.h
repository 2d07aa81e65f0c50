#pragma once
// The application: command line, data folder and log, window or headless run, the main loop
// and the exit report. The game plugs in through GameHooks; engine modules through Wiring.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/app/ResultJson.h"

namespace fw {

class Window;

struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  std::string dataDir;            ///< resolved, absolute, existing once the app runs
  std::string contentDir;         ///< the game's content folder, when not the one found
  double frameTime = 1.0 / 60.0;  ///< headless frame time
  int64_t frames = -1;            ///< quit after this many frames (-1: no limit)
  double seconds = -1.0;          ///< quit after this much game time (-1: no limit)
  std::string screenshot;         ///< PNG of the last frame drawn
  bool resultJson = false;
  bool profile = false;  ///< add up the processor time of each frame phase
};

/// The longest frame --frame-time takes, in seconds (frames are longer than 0).
constexpr double kMaxFrameTime = 1.0;

/// A headless run given neither --frames nor --seconds still ends after this many frames, so a
/// run that was told no end cannot hang a test. A limit the command line gives is kept as
/// given (a run of an hour of game time is an hour long), and so is a replay's own end.
constexpr int64_t kHeadlessFrameLimit = 36000;

struct GameHooks {
  /// Adds the game's own command-line options.
  std::function<void(CommandLine&)> addOptions;
  /// Runs after the options, data folder and log are ready and before any window opens;
  /// returning an exit code ends the run there (save export and import use it).
  std::function<std::optional<int>(const AppOptions&)> beforeStart;
  /// Builds the game's scenes and starts the first one; false ends the run with status 1.
  std::function<bool(const AppOptions&)> start;
  /// Called once per frame after the engine's Tick (the game's end conditions).
  std::function<void()> afterFrame;
  /// When set and it returns a value, that is the real length of the next frame (a replay
  /// gives every frame the length it had when it was recorded).
  std::function<std::optional<double>()> nextFrameTime;
  /// Adds the game's fields to the exit report.
  std::function<void(ResultJson&)> result;
  /// Last call before the engine shuts down (flush the profile). False when the run could not
  /// keep what it was asked to make (a recording that could not be saved): it then exits 1.
  std::function<bool()> shutdown;
};

/// Runs the application; returns the process exit status (2 for bad command lines).
int RunApplication(int argc, char** argv, const GameHooks& hooks);

/// The options of the running application.
const AppOptions& CurrentOptions();
/// The window of the running application, or null in headless runs.
Window* MainWindow();

/// The XDG data folder of the game: $XDG_DATA_HOME/flipwheel or ~/.local/share/flipwheel.
std::string DefaultDataDir();

}  // namespace fw
