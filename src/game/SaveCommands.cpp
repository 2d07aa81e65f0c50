#include "game/SaveCommands.h"

#include <cstdio>
#include <set>

#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/ProfileKeys.h"
#include "bootstrap/SaveSnapshot.h"
#include "platform/core/Log.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SafeFile.h"

namespace fw::game {
namespace {

// A snapshot is one short line; anything near this size is not one.
constexpr size_t kMaxSnapshotFileBytes = 1u << 20;

// Keys named in what an import prints: the first few, each cut short.
constexpr size_t kKeysShown = 3;
constexpr size_t kKeyShownBytes = 24;

struct Requested {
  bool exportSave = false;
  bool exportAtEnd = false;  ///< the export waits for the replay's end
  std::optional<std::string> importSave;
};
// Shared by the option callbacks, which fill it, and RunSaveCommands, which reads it.
Requested g_requested;

// Held from OpenProfile to CloseProfile by every run that may write the profile.
DataFolderLock g_folderLock;

void Print(std::FILE* stream, const std::string& text) {
  if (text.empty()) return;
  std::fputs(text.c_str(), stream);
  // Flushing at once keeps output and error text in the order they were printed.
  std::fflush(stream);
}

std::string AlreadyRunning(const std::string& folder, long holder) {
  std::string text = "flipwheel: the game is already running with the data folder '" + folder + "'";
  if (holder > 0) text += " (process " + std::to_string(holder) + ")";
  return text + "; quit it first, or give this run another --data-dir\n";
}

// A key as it is shown on one line: control bytes as '?', long keys cut short.
std::string Shown(std::string_view key) {
  std::string shown = "'";
  for (char c : key.substr(0, kKeyShownBytes))
    shown.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  if (key.size() > kKeyShownBytes) shown += "...";
  return shown + "'";
}

std::string Counted(size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Every key the game reads or writes, for the shipped lists.
const std::set<std::string, std::less<>>& GameKeys() {
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> all;
    for (const ProfileKey& entry : ProfileKeys::kTable) {
      for (std::string& key :
           ExpandKeys(entry, PlayerPrefsHelper::kCarCount, PlayerPrefsHelper::kLevelCount))
        all.insert(std::move(key));
    }
    return all;
  }();
  return keys;
}

// "{}", as the export of an empty profile prints it, with a line break or white space.
bool IsEmptySnapshot(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  const size_t last = text.find_last_not_of(" \t\r\n");
  if (first == std::string_view::npos || text[first] != '{' || text[last] != '}') return false;
  return text.substr(first + 1, last - first - 1).find_first_not_of(" \t\r\n") ==
         std::string_view::npos;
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

std::optional<int> OpenProfile(const AppOptions& options) {
  if (g_requested.exportSave && !g_requested.importSave) {
    // A look only: it may run beside the game, so it neither locks nor tidies the folder.
    Prefs::Open(options.dataDir, PrefsAccess::ReadOnly);
    return std::nullopt;
  }
  switch (g_folderLock.Acquire(options.dataDir)) {
    case DataFolderLock::Result::Locked:
      break;
    case DataFolderLock::Result::Busy:
      Print(stderr, AlreadyRunning(options.dataDir, g_folderLock.holder()));
      return 1;
    case DataFolderLock::Result::Unavailable:
      // Without the lock the run is as safe as a run has always been (a read-only folder
      // cannot be saved to anyway); stopping here would be worse.
      Log::Warning(
          "the data folder {} cannot be locked ({}): a second game on it would not be "
          "stopped",
          options.dataDir, g_folderLock.error());
      break;
  }
  Prefs::Open(options.dataDir);
  return std::nullopt;
}

std::optional<int> RunSaveCommands(bool replaying) {
  if (!g_requested.exportSave && !g_requested.importSave) return std::nullopt;
  if (replaying && g_requested.exportSave && !g_requested.importSave) {
    g_requested.exportAtEnd = true;
    return std::nullopt;
  }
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

void PrintSaveAtEnd() {
  if (g_requested.exportAtEnd) Print(stdout, ExportSave(Prefs::Store()).out);
}

void CloseProfile() {
  Prefs::Close();
  g_folderLock.Release();
}

SaveCommandResult ExportSave(const PrefsStore& store) {
  SaveCommandResult result;
  result.out =
      ExportSnapshot(store, PlayerPrefsHelper::kCarCount, PlayerPrefsHelper::kLevelCount) + "\n";
  return result;
}

SaveCommandResult ImportSave(std::string_view argument, PrefsStore& store) {
  SaveCommandResult result;
  auto fail = [&result](std::string reason) {
    result.status = 1;
    result.err = "flipwheel: " + std::move(reason) + "\n";
    return result;
  };
  std::string text(argument);
  if (!argument.empty() && argument.front() == '@') {
    const std::string file(argument.substr(1));
    if (file.empty()) return fail("--import-save @FILE needs a file name");
    SafeFile::ReadResult read = SafeFile::Read(file, kMaxSnapshotFileBytes);
    if (read.status != SafeFile::ReadStatus::Ok) {
      return fail("cannot read the snapshot file: " + (read.status == SafeFile::ReadStatus::Missing
                                                           ? "'" + file + "' does not exist"
                                                           : read.error));
    }
    text = std::move(read.contents);
  }
  if (IsEmptySnapshot(WithoutByteOrderMark(text))) {
    result.out = "nothing imported: the snapshot is empty\n";
    return result;
  }
  // The menu's import, word for word: only what it prints is the command line's own.
  const SnapshotImport import = ImportSnapshot(text, store, PlatformManager::save_keys_and_values);
  switch (import.result) {
    case SnapshotImport::Result::Ignored:
      return fail("nothing imported: the text is not a save snapshot (" + import.error + ")");
    case SnapshotImport::Result::Failed:
      return fail(import.error);
    case SnapshotImport::Result::Imported:
      break;
  }
  if (import.stored.empty() && import.unchanged == 0) {
    return fail(
        "nothing imported: no value in the snapshot is a whole number (the log says which)");
  }
  size_t changed = 0;
  size_t unused = 0;  // keys stored that no part of the game reads
  std::string unusedShown;
  bool spaced = false;
  for (const std::string& key : import.stored) {
    if (GameKeys().count(key) != 0) {
      ++changed;
      continue;
    }
    if (unused < kKeysShown) unusedShown += (unused == 0 ? " " : ", ") + Shown(key);
    ++unused;
    spaced = spaced || key.find_first_of(" \t\r\n") != std::string::npos;
  }
  const size_t same = static_cast<size_t>(import.unchanged);
  if (!store.Flush()) return fail("the imported profile could not be saved (see the log)");

  result.out = "imported " + Counted(changed, "value", "values") + " into " +
               (store.path().empty() ? std::string("the profile") : store.path());
  if (same > 0)
    result.out += "; " + Counted(same, "value was", "values were") + " the same already";
  if (unused > 0) {
    result.out += "; also stored " + Counted(unused, "key", "keys") + " the game does not use:";
    result.out += unusedShown;
    if (unused > kKeysShown) result.out += ", ...";
    if (spaced) result.out += " (a space around a key is part of the key)";
  }
  result.out += "\n";
  return result;
}

}  // namespace fw::game
