/*
 * Keeps the application-wide facts in one state object, built on first use, which the accessors
 * read and write directly.
 */
#include "platform/core/AppInfo.h"

#include <utility>

#include "platform/core/StaticResets.h"

namespace fw::AppInfo {
namespace {
struct State {
  std::string dataDir;
  bool headless = true;
  bool quit = false;
};
State& S() {
  static State state;
  return state;
}
// The reset assigns over the same object, so a reference from DataDir() stays valid but then reads
// empty.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { S() = State{}; });
}  // namespace

const std::string& DataDir() { return S().dataDir; }
void SetDataDir(std::string dir) { S().dataDir = std::move(dir); }
bool IsHeadless() { return S().headless; }
void SetHeadless(bool headless) { S().headless = headless; }
void RequestQuit() { S().quit = true; }
bool QuitRequested() { return S().quit; }
void ClearQuitRequest() { S().quit = false; }

}  // namespace fw::AppInfo
