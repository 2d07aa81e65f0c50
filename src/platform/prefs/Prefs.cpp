/*
 * Keeps one PrefsStore for the whole process and forwards the free functions to it. Open, Close
 * and UseMemory replace that store by assignment, so a reference from Store stays valid but then
 * shows other entries.
 */
#include "platform/prefs/Prefs.h"

#include "platform/core/StaticResets.h"

namespace fw::Prefs {
namespace {
PrefsStore& Current() {
  static PrefsStore store;
  return store;
}
// A fresh store in memory, as at start (a store opened on a file is dropped unsaved).
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&UseMemory);
}  // namespace

PrefsSource Open(const std::string& folder, PrefsAccess access) {
  std::string path =
      folder.empty() ? std::string(kFileName) : folder + "/" + std::string(kFileName);
  // The old store is replaced without a Flush, so its unsaved changes are lost.
  Current() = PrefsStore(std::move(path), access);
  return Current().Load();
}

bool Close() {
  const bool ok = Current().Flush();
  // The store is emptied even when the flush failed; those changes are then gone.
  Current() = PrefsStore();
  return ok;
}

void UseMemory() {
  Current() = PrefsStore();
}

int32_t GetInt(std::string_view key, int32_t fallback) {
  return Current().GetInt(key, fallback);
}
bool SetInt(std::string_view key, int32_t value) {
  return Current().SetInt(key, value);
}
bool HasKey(std::string_view key) {
  return Current().HasKey(key);
}
void DeleteKey(std::string_view key) {
  Current().DeleteKey(key);
}
void DeleteAll() {
  Current().DeleteAll();
}
bool Flush() {
  return Current().Flush();
}
PrefsStore& Store() {
  return Current();
}

}  // namespace fw::Prefs
