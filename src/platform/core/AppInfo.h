#pragma once
// Facts about the running application that any module may read: where the data folder is,
// whether the run is headless, and the request to quit. Set up by the application at start.

#include <string>

namespace fw::AppInfo {

/// The folder that holds the profile, the log and caches (always exists once the app runs).
const std::string& DataDir();
void SetDataDir(std::string dir);

/// True when there is no window: null drawing and sound, fixed frame time.
bool IsHeadless();
void SetHeadless(bool headless);

/// Asks the main loop to end after the current frame.
void RequestQuit();
bool QuitRequested();
void ClearQuitRequest();

}  // namespace fw::AppInfo
