#pragma once
// The languages the player has set up on the system, most wanted first, as language tags with
// a hyphen ("de-DE", "pt-BR", "zh-Hant-TW", "en"). SDL asks the desktop; when it gives nothing
// (no SDL locale support, or a bare environment) the POSIX variables are read instead, in the
// order the C library itself reads them: LC_ALL, LC_MESSAGES, LANG, then the LANGUAGE list.
// "C" and "POSIX" name no language and are skipped.

#include <string>
#include <string_view>
#include <vector>

namespace fw::SystemLocale {

/// The preferred languages, most wanted first; empty when the system names none.
std::vector<std::string> PreferredLanguages();

/// Turns a POSIX locale ("pt_BR.UTF-8@euro") into a tag ("pt-BR"); empty for "C", "POSIX" or
/// nothing.
std::string TagFromPosixLocale(std::string_view locale);

/// The tags the environment names, read as PreferredLanguages reads it without SDL.
std::vector<std::string> FromEnvironment();

/// Tests pretend to run on a system with these languages (an empty list: one that names none);
/// ClearOverride goes back to asking the system. Reset with the test world.
void SetOverride(std::vector<std::string> tags);
void ClearOverride();

}  // namespace fw::SystemLocale
