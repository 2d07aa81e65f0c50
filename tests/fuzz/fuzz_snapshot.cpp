// The save snapshot parser and import: any text a host hands back must parse or be refused
// without harm, and what the game exports from the result must read back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bootstrap/SaveSnapshot.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fw::game;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  fw::PrefsStore store;
  SnapshotEntries last;
  const SnapshotImport import = ImportSnapshot(text, store, last);
  if (import.result != SnapshotImport::Result::Imported && !store.values().empty())
    __builtin_trap();
  if (import.result == SnapshotImport::Result::Imported &&
      static_cast<size_t>(import.written) != store.values().size()) {
    __builtin_trap();
  }

  // Export what was imported and read it back: every exported key returns with its value.
  const std::string exported = ExportSnapshot(store, 20, 50);
  const SnapshotParse again = ParseSnapshot(exported);
  if (exported.size() >= kSnapshotMinLength) {
    if (again.result != SnapshotParse::Result::Parsed) __builtin_trap();
    for (const auto& [key, value] : again.entries) {
      if (!store.HasKey(key) || store.GetInt(key) != value) __builtin_trap();
    }
  }
  return 0;
}
