#include "platform/audio/AudioLibraryLog.h"

#include <alsa/asoundlib.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"

namespace fw {
namespace {

// Our end of OpenAL's log file: the file itself is unlinked once OpenAL has opened it, so
// nothing is left behind in the temporary folder.
int gOpenAlLog = -1;
std::string gPending;

void AlsaError(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (err != 0) {
    Log::Debug("ALSA: {} ({}:{} {}: {})", text, file, line, function, snd_strerror(err));
  } else {
    Log::Debug("ALSA: {} ({}:{} {})", text, file, line, function);
  }
}

}  // namespace

void CaptureAudioLibraryLog() {
  static bool captured = false;
  if (captured) return;
  captured = true;
  snd_lib_error_set_handler(&AlsaError);
  if (const char* own = std::getenv("ALSOFT_LOGFILE"); own && *own) return;
  std::error_code ec;
  std::string path =
      (std::filesystem::temp_directory_path(ec) / "flipwheel-openal-XXXXXX").string();
  if (ec) return;
  const int fd = mkstemp(path.data());
  if (fd < 0) return;
  gOpenAlLog = fd;
  setenv("ALSOFT_LOGFILE", path.c_str(), 1);
  // OpenAL reads the variable at its first call, opening (and truncating) the same file; our
  // descriptor keeps reading it after the name is gone. Unlinking at the first forward rather
  // than here leaves OpenAL a name to open.
}

void ForwardAudioLibraryLog() {
  if (gOpenAlLog < 0) return;
  if (const char* path = std::getenv("ALSOFT_LOGFILE"); path && *path) {
    unlink(path);
    unsetenv("ALSOFT_LOGFILE");
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(gOpenAlLog, buffer, sizeof buffer);
    if (got <= 0) break;
    gPending.append(buffer, static_cast<size_t>(got));
  }
  size_t start = 0;
  for (size_t end; (end = gPending.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end > start) Log::Debug("OpenAL: {}", gPending.substr(start, end - start));
  }
  gPending.erase(0, start);
}

}  // namespace fw
