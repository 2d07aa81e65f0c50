#include "platform/app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/app/FrameRate.h"
#include "platform/app/RunProfile.h"
#include "platform/app/ScreenshotFile.h"
#include "platform/app/Window.h"
#include "platform/app/Wiring.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/AppInfo.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"

namespace fw {
namespace {

AppOptions g_options;
// Not an owner: the unique_ptr in RunApplication is. Null in headless runs and outside the
// window's lifetime.
Window* g_window = nullptr;
std::vector<SdlEventListener> g_listeners;

// "1", "0.5": seconds as the help and the messages show them.
std::string FormatSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

void AddEngineOptions(CommandLine& cl, AppOptions& o, bool& help, bool& version) {
  cl.AddFlag("help", "print this help and exit", [&help] { help = true; });
  cl.AddFlag("version", "print the version and exit", [&version] { version = true; });
  cl.AddFlag("windowed", "run in a window (the default)", [&o] { o.fullscreen = false; });
  cl.AddFlag("fullscreen", "run full screen (borderless, desktop size)",
             [&o] { o.fullscreen = true; });
  cl.AddValue("size", "WxH", "window size in pixels (default 1280x720)",
              [&o](std::string_view v) -> std::optional<std::string> {
                auto size = ParseSize(v);
                if (!size) {
                  return "expected WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxSizeSide) +
                         ", for example 1280x720";
                }
                o.width = size->first;
                o.height = size->second;
                return std::nullopt;
              });
  cl.AddValue("data-dir", "DIR",
              "folder for the profile, log and caches (default: " + DefaultDataDir() + ")",
              [&o](std::string_view v) -> std::optional<std::string> {
                if (v.empty()) return "expected a folder";
                o.dataDir = std::string(v);
                return std::nullopt;
              });
  cl.AddValue("content-dir", "DIR",
              "the game's content folder (default: share/flipwheel beside the installed "
              "program, else the sources' content/)",
              [&o](std::string_view v) -> std::optional<std::string> {
                std::error_code ec;
                if (v.empty() || !std::filesystem::is_directory(std::string(v), ec))
                  return "expected a folder that exists";
                o.contentDir = std::filesystem::absolute(std::string(v), ec).lexically_normal();
                return std::nullopt;
              });
  cl.AddFlag("headless", "run with no window, sound or drawing, at a fixed frame time",
             [&o] { o.headless = true; });
  cl.AddValue("frame-time", "SECONDS", "headless frame time (default 1/60)",
              [&o](std::string_view v) -> std::optional<std::string> {
                auto t = ParseNumber(v);
                if (!t || *t <= 0.0 || *t > kMaxFrameTime)
                  return "expected a number of seconds in (0, " + FormatSeconds(kMaxFrameTime) +
                         "]";
                o.frameTime = *t;
                return std::nullopt;
              });
  cl.AddValue("frames", "N", "quit after N frames",
              [&o](std::string_view v) -> std::optional<std::string> {
                auto n = ParseInteger(v);
                if (!n || *n < 0) return "expected a whole number of frames, 0 or more";
                o.frames = *n;
                return std::nullopt;
              });
  cl.AddValue("seconds", "S", "quit after S seconds of game time",
              [&o](std::string_view v) -> std::optional<std::string> {
                auto s = ParseNumber(v);
                if (!s || *s < 0.0) return "expected a number of seconds, 0 or more";
                o.seconds = *s;
                return std::nullopt;
              });
  cl.AddValue("screenshot", "FILE", "write the last frame drawn to a PNG file (needs a window)",
              [&o](std::string_view v) -> std::optional<std::string> {
                if (v.empty()) return "expected a file name";
                o.screenshot = std::string(v);
                return std::nullopt;
              });
  cl.AddFlag("result-json", "print one line of JSON about the run at exit",
             [&o] { o.resultJson = true; });
  cl.AddFlag("profile",
             "time the frame phases, the start-up and the last load; the run report gives "
             "the seconds and the peak memory",
             [&o] { o.profile = true; });
  // A run is one of these; a second one would silently overrule the first.
  cl.AddExclusive({"windowed", "fullscreen", "headless"});
}

bool PrepareDataDir(AppOptions& o) {
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  std::error_code ec;
  std::filesystem::create_directories(o.dataDir, ec);
  // A folder that already exists sets no error. The second test covers a path that exists but is
  // something else.
  if (ec || !std::filesystem::is_directory(o.dataDir)) {
    std::fprintf(stderr, "flipwheel: cannot use data folder '%s': %s\n", o.dataDir.c_str(),
                 ec ? ec.message().c_str() : "not a folder");
    return false;
  }
  // Made absolute so that a later change of working directory cannot move it. Started in /home/me,
  // "saves/../data/" becomes "/home/me/data/", and the next line drops the slash because callers
  // append "/name" themselves.
  o.dataDir = std::filesystem::absolute(o.dataDir, ec).lexically_normal().string();
  if (!o.dataDir.empty() && o.dataDir.back() == '/') o.dataDir.pop_back();
  return true;
}

// Frames as the command line counts them: each one drawn (or, headless, each one ticked),
// however many logical frames the loop splits a slow one into.
int64_t g_framesRun = 0;
// True once the game gives the length of the frames (a replay): it then ends the run too.
bool g_gameTimesFrames = false;
// Wall-clock figures of the run for --profile.
RunProfile g_profile;

// True once the run has reached one of its limits. The frame cap is for runs told no end: a
// replay ends with its recording (at most InputRecording::kMaxFrames), however long it is.
bool ReachedLimit(const AppOptions& o) {
  if (AppInfo::QuitRequested()) return true;
  if (o.frames >= 0 && g_framesRun >= o.frames) return true;
  if (o.seconds >= 0.0 && Time::time() >= o.seconds - 1e-9) return true;
  if (o.headless && o.frames < 0 && o.seconds < 0.0 && !g_gameTimesFrames &&
      g_framesRun >= kHeadlessFrameLimit)
    return true;
  return false;
}

// Where the processor time of the run went, by group of phases.
void AddProfile(ResultJson& result, const FrameLoop& loop) {
  result.Add("cpuSeconds", loop.totalSeconds());
  result.Add("physicsSeconds", loop.physicsSeconds());
  result.Add("physicsWorldSeconds", loop.phaseSeconds(FramePhase::PhysicsWorld));
  result.Add("drawSeconds", loop.phaseSeconds(FramePhase::Draw));
}

// Empties the whole SDL queue each time it is called. Listeners see the quit event too. A listener
// must not add another one from inside its call, as growing the vector would invalidate this loop.
void PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) AppInfo::RequestQuit();
    for (auto& listener : g_listeners)
      listener(event);
  }
}

// The frame just drawn (before the swap) to a PNG file.
bool WriteFrame(const Window& window, const std::string& path) {
  Image image;
  // An empty path counts as failure, which is how a failed NextScreenshotPath reaches the caller's
  // error message.
  if (path.empty() || !window.ReadPixels(image) || !WritePng(path, image)) return false;
  Log::Info("screenshot written to {}", path);
  return true;
}

// The screenshot key: the frame just drawn, to the next free file of the data folder.
void WriteScreenshotKey(const Window& window, const std::string& dataDir) {
  if (!WriteFrame(window, NextScreenshotPath(dataDir))) {
    Log::Error("could not write a screenshot into {}/screenshots", dataDir);
  }
}

// ---- the stages of a run, in the order RunApplication takes them ----

// The command line, the engine's options and the game's. A value is the exit status of a run
// that ends here: help, version or a bad command line.
std::optional<int> ReadCommandLine(int argc, char** argv, const GameHooks& hooks, AppOptions& o) {
  bool help = false, version = false;
  CommandLine cl;
  AddEngineOptions(cl, o, help, version);
  if (hooks.addOptions) hooks.addOptions(cl);

  const std::vector<std::string> args(argv + 1, argv + argc);
  if (auto error = cl.Parse(args)) {
    std::fprintf(stderr, "flipwheel: %s (see --help)\n", error->c_str());
    return 2;
  }
  if (help) {
    std::fputs(cl.Usage("flipwheel").c_str(), stdout);
    return 0;
  }
  if (version) {
    std::printf("flipwheel %s\n", FW_VERSION);
    return 0;
  }
  if (o.headless && !o.screenshot.empty()) {
    std::fprintf(
        stderr,
        "flipwheel: --screenshot needs a window; it cannot be used with --headless (see --help)\n");
    return 2;
  }
  return std::nullopt;
}

// The data folder made ready and the log opened in it; false when the folder cannot be used.
bool OpenDataFolderAndLog(AppOptions& o) {
  if (!PrepareDataDir(o)) return false;
  AppInfo::SetDataDir(o.dataDir);
  if (!o.contentDir.empty()) SetContentRoot(o.contentDir);
  AppInfo::SetHeadless(o.headless);
  AppInfo::ClearQuitRequest();
  if (!Log::SetFile(o.dataDir + "/flipwheel.log")) {
    Log::Warning("cannot write the log file in {}", o.dataDir);
  }
  Log::Info("flipwheel {} starting ({}, content from {})", FW_VERSION,
            o.headless ? "headless" : "windowed", ContentRoot().string());
  return true;
}

// A run that stops once the log is open closes it on the way out.
int CloseLog(int status) {
  Log::SetFile("");
  return status;
}

// The game's window; null, with the reason on stderr, when none can be opened.
std::unique_ptr<Window> OpenWindow(const AppOptions& o) {
  WindowSettings ws;
  ws.width = o.width;
  ws.height = o.height;
  ws.fullscreen = o.fullscreen;
  // A screenshot run wants every frame as fast as it comes.
  ws.vsync = o.screenshot.empty();
  std::string error;
  std::unique_ptr<Window> window = Window::Create(ws, error);
  if (!window) {
    std::fprintf(stderr,
                 "flipwheel: %s.\nStart it from a desktop session, under xvfb-run, or with "
                 "--headless to run without a window.\n",
                 error.c_str());
  }
  return window;
}

// An empty frame loop with every engine module wired into it, in order; with a window, the
// event pump and the screenshot key come first.
void WireEngine(AppContext& context, const std::shared_ptr<bool>& screenshotAsked) {
  Time::Reset();
  FrameRate::Reset();
  g_framesRun = 0;
  g_gameTimesFrames = false;
  FrameLoop& loop = FrameLoop::Main();
  loop.Clear();
  loop.ResetProfile();
  loop.SetProfiling(context.options.profile);
  if (context.window) {
    loop.Add(FramePhase::PollInput, PumpEvents);
    // The screenshot key is looked at in every logical frame (a slow frame runs several), and
    // the picture is taken once the frame is drawn.
    loop.Add(FramePhase::LateUpdate, [screenshotAsked] {
      if (Keyboard* keys = InputSystem::Main().keyboard();
          keys && keys->WasPressedThisFrame(Key::F12)) {
        *screenshotAsked = true;
      }
    });
  }
  WireCore(context);
  WireContent(context);
  WirePhysics(context);
  WireInput(context);
  WireAudio(context);
  WireRender(context);
  WireUi(context);
  WireAnim(context);
}

// The game builds its scenes and starts the first one: status 0, or 1 when it cannot.
int StartGame(const GameHooks& hooks, const AppOptions& o) {
  if (!hooks.start || hooks.start(o)) return 0;
  Log::Error("the game could not start");
  return 1;
}

// The real length of each frame: measured with a window, the fixed frame time headless, and
// whatever the game forces over either (a replay gives every frame its recorded length).
class FrameClock {
 public:
  double Next(const AppOptions& o, const GameHooks& hooks, bool windowed) {
    double dt = o.frameTime;
    if (windowed) {
      const uint64_t now = SDL_GetPerformanceCounter();
      dt = static_cast<double>(now - last_) / rate_;
      last_ = now;
    }
    if (hooks.nextFrameTime) {
      if (auto forced = hooks.nextFrameTime()) {
        dt = *forced;
        g_gameTimesFrames = true;
      }
    }
    return dt;
  }

 private:
  uint64_t last_ = SDL_GetPerformanceCounter();
  const double rate_ = static_cast<double>(SDL_GetPerformanceFrequency());
};

// The game's frame-rate settings (FrameRate.h): the vertical-sync count whenever it changes,
// and a wait after a frame that came sooner than the target frame rate allows.
void PaceFrame() {
  static int appliedVSync = -1;
  static uint64_t lastSwap = 0;
  const int vSync = FrameRate::vSyncCount();
  if (vSync != appliedVSync) {
    // Some drivers refuse intervals above 1; every refresh is the next best.
    if (SDL_GL_SetSwapInterval(vSync) != 0 && vSync > 1) SDL_GL_SetSwapInterval(1);
    appliedVSync = vSync;
  }
  const double rate = static_cast<double>(SDL_GetPerformanceFrequency());
  const uint64_t now = SDL_GetPerformanceCounter();
  if (lastSwap != 0) {
    const double wait = FrameRate::WaitAfterFrame(static_cast<double>(now - lastSwap) / rate);
    if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  lastSwap = SDL_GetPerformanceCounter();
}

// After a frame drawn in the window: the screenshot key's picture, the command line's
// screenshot on the last frame, then the swap. True when the command line's was written.
bool PresentFrame(Window& window, const AppOptions& o, bool& screenshotAsked) {
  if (screenshotAsked) {
    screenshotAsked = false;
    WriteScreenshotKey(window, o.dataDir);
  }
  const bool wrote = !o.screenshot.empty() && ReachedLimit(o) && WriteFrame(window, o.screenshot);
  window.Swap();
  if (o.screenshot.empty()) PaceFrame();
  return wrote;
}

// The main loop, a frame at a time until the run reaches a limit: status 0, or 1 when the
// screenshot the command line asked for could not be written.
int RunFrames(const AppOptions& o, const GameHooks& hooks, Window* window, bool& screenshotAsked) {
  FrameLoop& loop = FrameLoop::Main();
  FrameClock clock;
  bool wroteScreenshot = false;
  while (!ReachedLimit(o)) {
    g_profile.FrameStarting();
    loop.Tick(clock.Next(o, hooks, window != nullptr));
    ++g_framesRun;
    if (hooks.afterFrame) hooks.afterFrame();
    if (window && PresentFrame(*window, o, screenshotAsked)) wroteScreenshot = true;
    g_profile.FrameShown();
  }
  g_profile.LoopEnded();
  if (!o.screenshot.empty() && !wroteScreenshot) {
    std::fprintf(stderr, "flipwheel: could not write the screenshot '%s'\n", o.screenshot.c_str());
    return 1;
  }
  return 0;
}

// The one line of JSON about the run (--result-json): the engine's fields, then the game's.
void PrintRunReport(const AppOptions& o, const GameHooks& hooks) {
  ResultJson result;
  result.Add("frames", g_framesRun);
  result.Add("gameTime", Time::time());
  result.Add("scene", SceneManager::GetActiveScene().name());
  if (hooks.result) hooks.result(result);
  if (o.profile) {
    AddProfile(result, FrameLoop::Main());
    g_profile.AddTo(result);
  }
  std::printf("%s\n", result.ToString().c_str());
  std::fflush(stdout);
}

// The objects go first, while every module they may touch in their destroy routines is
// still there; then the modules shut down in reverse order of wiring, then the window.
// False when the game's shutdown could not keep what the run made.
bool ShutDown(const GameHooks& hooks, AppContext& context, std::unique_ptr<Window>& window) {
  const bool kept = !hooks.shutdown || hooks.shutdown();
  g_profile.Detach();
  World::Reset();
  for (auto it = context.shutdown.rbegin(); it != context.shutdown.rend(); ++it)
    (*it)();
  FrameLoop::Main().Clear();
  g_listeners.clear();
  g_window = nullptr;
  window.reset();
  SDL_Quit();
  Log::Info("flipwheel stopped");
  Log::SetFile("");
  return kept;
}

}  // namespace

const AppOptions& CurrentOptions() {
  return g_options;
}
Window* MainWindow() {
  return g_window;
}

void AddSdlEventListener(SdlEventListener listener) {
  g_listeners.push_back(std::move(listener));
}

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME is tried next. With neither
// usable the result is relative to the working directory until PrepareDataDir resolves it.
std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/flipwheel";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/flipwheel";
  return "./flipwheel-data";
}

int RunApplication(int argc, char** argv, const GameHooks& hooks) {
  AppOptions& o = g_options;
  o = AppOptions{};
  if (std::optional<int> exit = ReadCommandLine(argc, argv, hooks, o)) return *exit;
  if (!OpenDataFolderAndLog(o)) return 1;
  if (hooks.beforeStart) {
    if (std::optional<int> exit = hooks.beforeStart(o)) return CloseLog(*exit);
  }
  std::unique_ptr<Window> window;
  if (!o.headless) {
    window = OpenWindow(o);
    if (!window) return CloseLog(1);
    g_window = window.get();
  }
  g_profile = RunProfile{};
  if (o.profile) g_profile.Attach();
  AppContext context{o, window.get(), {}};
  auto screenshotAsked = std::make_shared<bool>(false);
  WireEngine(context, screenshotAsked);
  int status = StartGame(hooks, o);
  if (status == 0) status = RunFrames(o, hooks, window.get(), *screenshotAsked);
  if (o.resultJson) PrintRunReport(o, hooks);
  if (!ShutDown(hooks, context, window) && status == 0) status = 1;
  return status;
}

}  // namespace fw
