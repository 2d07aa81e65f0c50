#pragma once
// Where the screenshot key writes: numbered PNG files in the data folder's "screenshots"
// folder, never over an earlier one.

#include <string>

namespace fw {

/// The first free "DIR/screenshots/flipwheel-NNNN.png" (numbered from 1, the folder made if
/// need be), or "" when the folder cannot be made or every number is taken.
std::string NextScreenshotPath(const std::string& dataDir);

}  // namespace fw
