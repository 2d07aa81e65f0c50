/*
 * Runs a program as a child process whose stdout and stderr go to two files in a new temporary
 * folder, so a chatty child cannot stall on a full pipe. StartGame and RunProgram build the
 * argument list and hand it to Start, which forks; Wait on the resulting StartedGame reaps the
 * child, reads both files back and deletes the folder.
 */
#include "RunGame.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fw::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "flipwheel-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so the pattern becomes the folder's real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

namespace {

// Starts `full` (the program and its arguments) with its output going to files in `dir`.
StartedGame Start(std::vector<std::string> full, std::string dir,
                  const std::vector<std::string>& environment = {}) {
  std::string outPath = dir + "/stdout", errPath = dir + "/stderr";

  pid_t pid = fork();
  if (pid == 0) {
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    // putenv keeps the pointer itself, so the strings must live until execv.
    for (const std::string& e : environment)
      putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (auto& a : full)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stdio buffers inherited from
    // the parent.
    _exit(127);
  }
  return StartedGame(pid, std::move(dir));
}

}  // namespace

StartedGame StartGame(const std::vector<std::string>& args) {
  std::vector<std::string> full = {FW_GAME_EXECUTABLE};
  bool hasDataDir = false;
  for (const auto& a : args)
    hasDataDir = hasDataDir || a == "--data-dir" || a.rfind("--data-dir=", 0) == 0;
  full.insert(full.end(), args.begin(), args.end());
  std::string dir = MakeTempDir();
  // The added data folder sits inside the output folder, so Wait deletes both together.
  if (!hasDataDir) {
    full.push_back("--data-dir");
    full.push_back(dir + "/data");
  }
  return Start(std::move(full), std::move(dir));
}

GameRun RunProgram(const std::string& executable, const std::vector<std::string>& args,
                   const std::vector<std::string>& environment) {
  std::vector<std::string> full = {executable};
  full.insert(full.end(), args.begin(), args.end());
  return Start(std::move(full), MakeTempDir(), environment).Wait();
}

GameRun StartedGame::Wait() {
  GameRun run;
  // Covers a failed fork and a second call: both give status -1 and no output.
  if (pid_ <= 0) return run;
  int status = 0;
  waitpid(pid_, &status, 0);
  // Marks the child as collected, so the destructor cannot signal a reused process id.
  pid_ = -1;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(dir_ + "/stdout");
  run.err = ReadAll(dir_ + "/stderr");
  std::filesystem::remove_all(dir_);
  return run;
}

StartedGame::~StartedGame() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  Wait();
}

GameRun RunGame(const std::vector<std::string>& args) {
  return StartGame(args).Wait();
}

}  // namespace fw::test
