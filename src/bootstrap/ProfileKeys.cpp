/*
 * Turns entries of the profile table into store keys and carries out the reads and writes on them.
 * Numbered access and ExpandKeys both spell their keys through KeyName, so a listed key and an
 * accessed key always match. The key's shape is not checked on access; the caller picks the
 * overload with or without a number.
 */
#include "bootstrap/ProfileKeys.h"

#include "platform/prefs/PrefsStore.h"

namespace fw::game {

std::string KeyName(const ProfileKey& key, int number) {
  return std::string(key.name) + std::to_string(number);
}

std::vector<std::string> ExpandKeys(const ProfileKey& key, int totalCars, int totalLevels) {
  std::vector<std::string> keys;
  switch (key.shape) {
    case KeyShape::Single:
      keys.push_back(KeyName(key));
      break;
    case KeyShape::PerCar:
      for (int n = 0; n < totalCars; ++n)
        keys.push_back(KeyName(key, n));
      break;
    case KeyShape::PerLevel:
      for (int n = 0; n < totalLevels; ++n)
        keys.push_back(KeyName(key, n));
      break;
    case KeyShape::PerScene:
      // Scene numbers start at 1: 50 levels give "stars1" to "stars50", where the per-level loop
      // gives "lvl0" to "lvl49".
      for (int n = 1; n <= totalLevels; ++n)
        keys.push_back(KeyName(key, n));
      break;
  }
  return keys;
}

int32_t ReadKey(const PrefsStore& store, const ProfileKey& key) {
  return store.GetInt(key.name, key.fallback);
}

int32_t ReadKey(const PrefsStore& store, const ProfileKey& key, int number) {
  return store.GetInt(KeyName(key, number), key.fallback);
}

void WriteKey(PrefsStore& store, const ProfileKey& key, int32_t value) {
  store.SetInt(key.name, value);
}

void WriteKey(PrefsStore& store, const ProfileKey& key, int number, int32_t value) {
  store.SetInt(KeyName(key, number), value);
}

// Tells an absent key from one that holds the fallback value, which ReadKey cannot.
bool HasKey(const PrefsStore& store, const ProfileKey& key) {
  return store.HasKey(key.name);
}

}  // namespace fw::game
