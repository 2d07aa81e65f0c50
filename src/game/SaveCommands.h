#pragma once
// The profile on the command line: --export-save prints the save snapshot of the profile in
// the data folder and exits; --import-save TEXT (or @FILE, to read the text from a file)
// imports a snapshot into it, saves it and exits. Both use the shipped lists (20 cars, 50
// levels), as the menu does. Given together, the import runs first and the export shows the
// result. Given with --replay, an export prints the profile the replay ends with instead,
// once it has played.
//
// The profile itself is opened for every run here, before the game starts, and saved when it
// ends. A run that may write the profile (the game itself, an import) first locks the data
// folder (DataFolderLock): a game already running there makes it stop with status 1, since
// that game writes its own profile back when it quits and would undo this run's. An export
// only reads, so it runs beside a game and leaves the folder as it is.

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
/// Locks the run's data folder and opens the profile in it (an export alone opens it to read,
/// without the lock). The exit status when the run must end here: 1, with a line on stderr
/// naming the folder, when another game holds it.
std::optional<int> OpenProfile(const AppOptions& options);
/// Runs the save options that were given; the exit status, or nothing when there were none.
/// A run that replays a recording (`replaying`) keeps an export alone for its end: the replay
/// plays on a profile in memory, and what it ends with is seen only then (PrintSaveAtEnd).
std::optional<int> RunSaveCommands(bool replaying = false);
/// At the end of a replay given --export-save: prints the snapshot of the profile it ended with.
void PrintSaveAtEnd();
/// Saves what is left of the profile (the application is quitting) and unlocks the folder.
void CloseProfile();

/// What a save command prints and its exit status.
struct SaveCommandResult {
  int status = 0;
  std::string out;  ///< for stdout
  std::string err;  ///< for stderr
};
SaveCommandResult ExportSave(const PrefsStore& store);
/// `argument` is the snapshot text, or "@" and the name of a file that holds it (a UTF-8
/// byte-order mark in front is skipped). The import is whole or nothing: a text that is not a
/// snapshot, a piece without ':', a snapshot with no value that reads, or one that would take
/// the profile past the preference store's size limit changes nothing and gives status 1. What
/// it prints counts the values it changed, those that already held the value, and the keys
/// it stored that the game does not use (a space around a key is part of the key).
SaveCommandResult ImportSave(std::string_view argument, PrefsStore& store);

}  // namespace fw::game
