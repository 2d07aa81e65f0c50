/*
 * Decodes text to UTF-16, lets ICU change its case for a locale and encodes it back to UTF-8, so
 * the result can differ in byte length from the input.
 */
#include "platform/ui/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/core/Utf8.h"

namespace fw::ui {
namespace {

icu::Locale LocaleOf(std::string_view language) {
  std::string tag(language);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  // A tag that ICU cannot parse gets the root locale, whose case rules belong to no particular
  // language.
  if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
  return locale;
}

template <class Change>
std::string Convert(std::string_view text, std::string_view language, Change change) {
  const std::string clean = SanitizeUtf8(text);
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(clean);
  // The change edits the string in place.
  change(s, LocaleOf(language));
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

std::string ToUpper(std::string_view text, std::string_view language) {
  return Convert(text, language, [](icu::UnicodeString& s, const icu::Locale& l) { s.toUpper(l); });
}

std::string ToLower(std::string_view text, std::string_view language) {
  return Convert(text, language, [](icu::UnicodeString& s, const icu::Locale& l) { s.toLower(l); });
}

}  // namespace fw::ui
