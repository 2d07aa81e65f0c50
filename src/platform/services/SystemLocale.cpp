/*
 * Builds the list of preferred language tags from the first source that answers: an override, then
 * SDL's locale list, then the environment variables. Tags from the last two pass through the same
 * normalising step and duplicate check, so both come out hyphenated and in order of preference.
 * The override is the only state kept between calls; the system is asked afresh each time.
 */
#include "platform/services/SystemLocale.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "platform/core/StaticResets.h"

namespace fw::SystemLocale {
namespace {

// The optional tells "no override" from an override with an empty list, which still wins and stops
// the system from being asked.
std::optional<std::vector<std::string>>& Override() {
  static std::optional<std::vector<std::string>> tags;
  return tags;
}

[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { ClearOverride(); });

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

void AddUnique(std::vector<std::string>& tags, std::string tag) {
  if (tag.empty()) return;
  for (const std::string& t : tags)
    if (t == tag) return;
  tags.push_back(std::move(tag));
}

}  // namespace

// "sr_RS@latin" is cut at the '@' to "sr_RS" and becomes "sr-RS", so the modifier is lost.
std::string TagFromPosixLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const size_t cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string tag(locale);
  for (char& c : tag)
    if (c == '_') c = '-';
  return tag;
}

std::vector<std::string> FromEnvironment() {
  std::vector<std::string> tags;
  // The first of these that is set decides the messages' language, as in the C library.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = Env(name);
    // An empty variable counts as unset, but "C" counts as set: with LC_ALL=C and LANG=de_DE the
    // loop ends at LC_ALL and adds nothing.
    if (value.empty()) continue;
    AddUnique(tags, TagFromPosixLocale(value));
    break;
  }
  // GNU's LANGUAGE: a list of fall-backs separated by colons.
  const std::string list = Env("LANGUAGE");
  size_t start = 0;
  // The test is <= because "de:" leaves start at 3, the list's size: that last, empty part is read
  // once, dropped by AddUnique, and the missing colon ends the loop.
  while (start <= list.size()) {
    const size_t end = list.find(':', start);
    const std::string_view part = std::string_view(list).substr(
        start, end == std::string::npos ? std::string::npos : end - start);
    AddUnique(tags, TagFromPosixLocale(part));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return tags;
}

std::vector<std::string> PreferredLanguages() {
  if (Override()) return *Override();
  std::vector<std::string> tags;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the array with an entry whose language is null; the country may be null in any
    // entry.
    for (const SDL_Locale* l = locales; l->language; ++l) {
      std::string tag = l->language;
      if (l->country) tag += std::string("-") + l->country;
      AddUnique(tags, TagFromPosixLocale(tag));
    }
    SDL_free(locales);
  }
  if (tags.empty()) tags = FromEnvironment();
  return tags;
}

void SetOverride(std::vector<std::string> tags) {
  Override() = std::move(tags);
}

void ClearOverride() {
  Override().reset();
}

}  // namespace fw::SystemLocale
