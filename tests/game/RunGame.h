#pragma once
// Starts the real game executable and captures what it prints, for whole-game tests.

#include <string>
#include <vector>

namespace fw::test {

struct GameRun {
  int status = -1;     ///< exit status, or -1 when the process did not exit normally
  std::string out;     ///< standard output
  std::string err;     ///< standard error
};

/// Runs the game with the given arguments (a fresh data folder is added unless the
/// arguments name one) and waits for it.
GameRun RunGame(const std::vector<std::string>& args);

/// A new empty folder under the system's temporary folder.
std::string MakeTempDir();

}  // namespace fw::test
