#pragma once
// Starts the real game executable and captures what it prints, for whole-game tests.

#include <sys/types.h>

#include <string>
#include <vector>

namespace fw::test {

struct GameRun {
  int status = -1;  ///< exit status, or -1 when the process did not exit normally
  std::string out;  ///< standard output
  std::string err;  ///< standard error
};

/// A game running in the background, for tests of games that meet each other. Wait collects
/// it; a game never waited for is killed when this goes.
class StartedGame {
 public:
  StartedGame(pid_t pid, std::string dir) : pid_(pid), dir_(std::move(dir)) {}
  StartedGame(StartedGame&& other) noexcept : pid_(other.pid_), dir_(std::move(other.dir_)) {
    other.pid_ = -1;
  }
  StartedGame(const StartedGame&) = delete;
  StartedGame& operator=(const StartedGame&) = delete;
  ~StartedGame();

  pid_t pid() const { return pid_; }
  /// Waits for the game to end and gives what it printed.
  GameRun Wait();

 private:
  pid_t pid_;
  std::string dir_;  // where its output goes
};

/// Starts the game with the given arguments (a fresh data folder is added unless the
/// arguments name one).
StartedGame StartGame(const std::vector<std::string>& args);

/// Runs the game with the given arguments (a fresh data folder is added unless the
/// arguments name one) and waits for it.
GameRun RunGame(const std::vector<std::string>& args);

/// Runs another program of the build (a tool) with the given arguments as they stand, and
/// `environment` ("NAME=value") added to its environment, and waits for it.
GameRun RunProgram(const std::string& executable, const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {});

/// A new empty folder under the system's temporary folder.
std::string MakeTempDir();

}  // namespace fw::test
