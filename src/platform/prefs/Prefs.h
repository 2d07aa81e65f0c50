#pragma once
// The application's one preference store, kept in the data folder as "preferences.txt".
// Until Open is called (and again after Close) it is a store in memory that writes nothing,
// so tests and tools can use code that reads preferences without touching the disk.
//
// Game code reads and writes through these calls; nothing is written until Flush, and Close
// (called when the application quits) flushes what is left.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

namespace fw::Prefs {

constexpr std::string_view kFileName = "preferences.txt";

/// Loads the store from `folder`/preferences.txt (see PrefsStore::Load). A read-only store is
/// for a look at a folder whose game may be running: it changes nothing on disk.
PrefsSource Open(const std::string& folder, PrefsAccess access = PrefsAccess::Write);
/// Flushes, then goes back to an empty store in memory. False when the last flush failed.
bool Close();
/// Replaces the store by an empty one in memory (tests).
void UseMemory();

int32_t GetInt(std::string_view key, int32_t fallback = 0);
/// False when the store is full (see PrefsStore::SetInt).
bool SetInt(std::string_view key, int32_t value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Writes the store to disk now; false when that failed (the reason is in the log).
bool Flush();

/// The store itself (for code that works on any store, such as the save snapshot).
PrefsStore& Store();

}  // namespace fw::Prefs
