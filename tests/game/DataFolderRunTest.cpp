// Two games on one data folder: each keeps the whole profile in memory and writes it back when
// it quits, so the one that quit last used to undo the other's progress without a word, and so
// did a running game to an import made beside it. The second one is now turned away.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "RunGame.h"
#include "platform/prefs/DataFolderLock.h"

namespace fw::test {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// True while the process has not ended (it may be stopped); it is not collected.
bool StillRunning(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

// Waits until the game holds its data folder: it writes its process id into the lock file
// once it has the lock. Gives up when the game ends first.
bool WaitUntilItHoldsTheFolder(const StartedGame& game, const std::string& dir) {
  const std::string lockFile = DataFolderLock::PathIn(dir);
  const std::string pid = std::to_string(game.pid()) + "\n";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline && StillRunning(game.pid())) {
    if (ReadText(lockFile) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(GameDataFolder, ASecondGameOrAnImportIsTurnedAwayWhileTheGameRuns) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(RunGame({"--data-dir", dir, "--import-save", R"({"g":100,"ls":5})"}).status, 0);

  // The first game: level 1 selects level index 0 ("ls"), its own change to the profile.
  StartedGame first = StartGame(
      {"--data-dir", dir, "--headless", "--level", "1", "--autodrive", "--seconds", "240"});
  ASSERT_TRUE(WaitUntilItHoldsTheFolder(first, dir)) << first.Wait().err;
  // Held still while the others try, however fast or slow the machine is.
  ::kill(first.pid(), SIGSTOP);
  ASSERT_TRUE(StillRunning(first.pid())) << "the first game ended before the others could try";

  const std::string message = "the game is already running with the data folder '" + dir +
                              "' (process " + std::to_string(first.pid()) + ")";
  const std::vector<std::vector<std::string>> turnedAway = {
      {"--data-dir", dir, "--headless", "--frames", "10"},
      {"--data-dir", dir, "--headless", "--level", "2", "--autodrive", "--frames", "10"},
      {"--data-dir", dir, "--import-save", R"({"g":777,"ls":9})"},
      {"--data-dir", dir, "--import-save", R"({"g":777})", "--export-save"},
  };
  for (const auto& args : turnedAway) {
    GameRun second = RunGame(args);
    EXPECT_EQ(second.status, 1) << args[2];
    EXPECT_NE(second.err.find(message), std::string::npos) << args[2] << ": " << second.err;
    EXPECT_EQ(second.out, "") << args[2];
  }
  // An export only reads: it runs beside the game and sees what was last saved.
  GameRun look = RunGame({"--data-dir", dir, "--export-save"});
  EXPECT_EQ(look.status, 0) << look.err;
  EXPECT_EQ(look.out, "{\"ls\":5,\"g\":100}\n");

  ::kill(first.pid(), SIGCONT);
  GameRun firstRun = first.Wait();
  EXPECT_EQ(firstRun.status, 0) << firstRun.err;

  // The profile holds the first game's changes (the level it played and won with the gold of
  // its wins, the controls tutorial a headless run counts as seen), and nothing of the imports
  // it turned away.
  GameRun after = RunGame({"--data-dir", dir, "--export-save"});
  EXPECT_NE(after.out.find("\"lvl0\":1,"), std::string::npos) << after.out;
  EXPECT_NE(after.out.find("\"tr\":1,"), std::string::npos) << after.out;
  EXPECT_EQ(after.out.find("777"), std::string::npos) << after.out;
  EXPECT_EQ(after.out.find("\"g\":100}"), std::string::npos) << "the wins paid: " << after.out;
  // With the game gone, the folder is free again.
  EXPECT_EQ(RunGame({"--data-dir", dir, "--import-save", R"({"g":777})"}).status, 0);
  const std::string imported = RunGame({"--data-dir", dir, "--export-save"}).out;
  // The language the first game chose at its first start (English here) stays stored.
  EXPECT_NE(imported.find("\"tr\":1,\"g\":777,\"lan\":0}"), std::string::npos) << imported;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
