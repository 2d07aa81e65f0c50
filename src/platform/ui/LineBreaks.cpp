#include "platform/ui/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <map>
#include <memory>
#include <string>

namespace fw::ui {
namespace {

icu::Locale LocaleOf(std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(std::string(language), status);
  if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
  return locale;
}

// Runs a break iterator over UTF-8 text through UText, so positions come out as byte offsets.
template <class Visit>
bool Iterate(icu::BreakIterator* it, std::string_view text, Visit visit) {
  if (!it) return false;
  UErrorCode status = U_ZERO_ERROR;
  UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  if (U_FAILURE(status)) return false;
  it->setText(ut, status);
  if (U_SUCCESS(status)) {
    for (int32_t pos = it->next(); pos != icu::BreakIterator::DONE; pos = it->next()) {
      visit(static_cast<uint32_t>(pos), it->getRuleStatus());
    }
  }
  utext_close(ut);
  return U_SUCCESS(status);
}

// Making a break iterator loads rules and dictionaries, which costs far more than using one,
// so one is kept per language (the interface runs on the main thread only).
icu::BreakIterator* LineIterator(std::string_view language) {
  static std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
  auto found = iterators.find(language);
  if (found != iterators.end()) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(
      icu::BreakIterator::createLineInstance(LocaleOf(language), status));
  if (U_FAILURE(status)) it.reset();
  return iterators.emplace(std::string(language), std::move(it)).first->second.get();
}

icu::BreakIterator* CharacterIterator() {
  static const std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) it.reset();
    return it;
  }();
  return iterator.get();
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::string_view text, std::string_view language) {
  std::vector<LineBreak> breaks;
  const bool ok = Iterate(LineIterator(language), text, [&](uint32_t pos, int32_t rule) {
    const bool hard = rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT;
    breaks.push_back({pos, hard});
  });
  if (!ok || breaks.empty() || breaks.back().offset != text.size()) {
    // Without ICU's data the text still lays out: one break at every line feed and the end.
    breaks.clear();
    for (uint32_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') breaks.push_back({i + 1, true});
    }
    if (breaks.empty() || breaks.back().offset != text.size()) {
      breaks.push_back({static_cast<uint32_t>(text.size()), true});
    }
  }
  return breaks;
}

std::vector<uint32_t> FindCharacterBoundaries(std::string_view text) {
  std::vector<uint32_t> starts{0};
  Iterate(CharacterIterator(), text, [&](uint32_t pos, int32_t) { starts.push_back(pos); });
  if (starts.back() != text.size()) starts.push_back(static_cast<uint32_t>(text.size()));
  return starts;
}

}  // namespace fw::ui
