/*
 * Makes the screenshot folder if needed and tries numbers upwards until one has no file.
 */
#include "platform/app/ScreenshotFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fw {

std::string NextScreenshotPath(const std::string& dataDir) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(dataDir) / "screenshots";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) return "";
  for (int n = 1; n <= 9999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "flipwheel-%04d.png", n);
    const fs::path path = folder / name;
    // Gaps are reused: with 0001 and 0003 present, 0002 is returned. A failed lookup does not
    // count as free.
    if (!fs::exists(path, ec) && !ec) return path.string();
  }
  return "";
}

}  // namespace fw
