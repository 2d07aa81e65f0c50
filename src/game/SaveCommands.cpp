/*
 * Carries out the one-shot save commands and opens and closes the profile for every run. The
 * option callbacks only note what was asked in g_requested; RunSaveCommands acts on it later,
 * because both commands need the store that OpenProfile opens. ExportSave and ImportSave print
 * nothing themselves: they take a store and hand back text and status, so they work on whichever
 * store the caller passes.
 */
#include "game/SaveCommands.h"

#include <cstdio>

#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/SaveSnapshot.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SafeFile.h"

namespace fw::game {
namespace {

// A snapshot is one short line; anything near this size is not one.
constexpr size_t kMaxSnapshotFileBytes = 1u << 20;

struct Requested {
  bool exportSave = false;
  std::optional<std::string> importSave;
};
// Shared by the option callbacks, which fill it, and RunSaveCommands, which reads it.
Requested g_requested;

void Print(std::FILE* stream, const std::string& text) {
  if (text.empty()) return;
  std::fputs(text.c_str(), stream);
  // Flushing at once keeps output and error text in the order they were printed.
  std::fflush(stream);
}

}  // namespace

void AddSaveOptions(CommandLine& commandLine) {
  // Clears requests left from an earlier set of options in the same process.
  g_requested = Requested{};
  commandLine.AddFlag("export-save", "print the save snapshot of the profile and exit",
                      [] { g_requested.exportSave = true; });
  commandLine.AddValue("import-save", "TEXT|@FILE",
                       "import a save snapshot (or the one in FILE) into the profile and exit",
                       [](std::string_view value) -> std::optional<std::string> {
                         if (value.empty()) return "expected a snapshot text or @FILE";
                         g_requested.importSave = std::string(value);
                         return std::nullopt;
                       });
}

void OpenProfile(const AppOptions& options) {
  Prefs::Open(options.dataDir);
}

// Returns nothing when neither command was given, and the game then starts as usual; a status
// means the run ends here.
std::optional<int> RunSaveCommands() {
  if (!g_requested.exportSave && !g_requested.importSave) return std::nullopt;
  // Import goes first, so with both commands the export prints the profile as it stands after the
  // import. An import that sets an error status stops before the export.
  if (g_requested.importSave) {
    SaveCommandResult import = ImportSave(*g_requested.importSave, Prefs::Store());
    Print(stdout, import.out);
    Print(stderr, import.err);
    if (import.status != 0) return import.status;
  }
  if (g_requested.exportSave) {
    SaveCommandResult exported = ExportSave(Prefs::Store());
    Print(stdout, exported.out);
    return exported.status;
  }
  return 0;
}

void CloseProfile() {
  Prefs::Close();
}

SaveCommandResult ExportSave(const PrefsStore& store) {
  SaveCommandResult result;
  result.out =
      ExportSnapshot(store, PlayerPrefsHelper::kCarCount, PlayerPrefsHelper::kLevelCount) + "\n";
  return result;
}

SaveCommandResult ImportSave(std::string_view argument, PrefsStore& store) {
  SaveCommandResult result;
  std::string text(argument);
  // A leading @ makes the rest a file name, so "@save.txt" reads save.txt; other text is taken as
  // the snapshot itself.
  if (!argument.empty() && argument.front() == '@') {
    const std::string file(argument.substr(1));
    if (file.empty()) {
      result.status = 1;
      result.err = "flipwheel: --import-save @FILE needs a file name\n";
      return result;
    }
    // The size limit goes to the reader, so a huge file is turned away as a read failure instead
    // of being parsed.
    SafeFile::ReadResult read = SafeFile::Read(file, kMaxSnapshotFileBytes);
    if (read.status != SafeFile::ReadStatus::Ok) {
      result.status = 1;
      result.err = "flipwheel: cannot read the snapshot file: " +
                   (read.status == SafeFile::ReadStatus::Missing ? "'" + file + "' does not exist"
                                                                 : read.error) +
                   "\n";
      return result;
    }
    text = std::move(read.contents);
  }

  const SnapshotImport import = ImportSnapshot(text, store, PlatformManager::save_keys_and_values);
  switch (import.result) {
    // Text that is no snapshot gets a message but leaves the status at its default, unlike a
    // failed import, which sets 1.
    case SnapshotImport::Result::Ignored:
      result.err = "flipwheel: nothing imported: the text is not a save snapshot\n";
      return result;
    case SnapshotImport::Result::Failed:
      result.status = 1;
      result.err = "flipwheel: " + import.error + "\n";
      return result;
    case SnapshotImport::Result::Imported:
      break;
  }
  // Success is reported only after the store has been flushed, so the closing message never claims
  // values that could not be saved.
  if (!store.Flush()) {
    result.status = 1;
    result.err = "flipwheel: the imported profile could not be saved (see the log)\n";
    return result;
  }
  result.out = "imported " + std::to_string(import.written) + " values into " +
               (store.path().empty() ? std::string("the profile") : store.path()) + "\n";
  return result;
}

}  // namespace fw::game
