#pragma once
// The profile on the command line: --export-save prints the save snapshot of the profile in
// the data folder and exits; --import-save TEXT (or @FILE, to read the text from a file)
// imports a snapshot into it, saves it and exits. Both use the shipped lists (20 cars, 50
// levels), as the menu does. Given together, the import runs first and the export shows the
// result.
//
// The profile itself is opened for every run here, before the game starts, and saved when it
// ends.

#include <optional>
#include <string>
#include <string_view>

#include "platform/app/Application.h"

namespace fw {
class PrefsStore;
}

namespace fw::game {

/// Adds --export-save and --import-save.
void AddSaveOptions(CommandLine& commandLine);
/// Opens the profile in the run's data folder.
void OpenProfile(const AppOptions& options);
/// Runs the save options that were given; the exit status, or nothing when there were none.
std::optional<int> RunSaveCommands();
/// Saves what is left of the profile (the application is quitting).
void CloseProfile();

/// What a save command prints and its exit status.
struct SaveCommandResult {
  int status = 0;
  std::string out;  ///< for stdout
  std::string err;  ///< for stderr
};
SaveCommandResult ExportSave(const PrefsStore& store);
/// `argument` is the snapshot text, or "@" and the name of a file that holds it.
SaveCommandResult ImportSave(std::string_view argument, PrefsStore& store);

}  // namespace fw::game
