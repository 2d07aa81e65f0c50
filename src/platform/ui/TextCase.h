#pragma once
// Upper and lower case by the rules of a language, so a Turkish "i" becomes "İ" and a
// German "ß" becomes "SS". Languages are BCP 47 tags ("en", "tr", "pt-BR", "zh-Hant").

#include <string>
#include <string_view>

namespace fw::ui {

std::string ToUpper(std::string_view text, std::string_view language);
std::string ToLower(std::string_view text, std::string_view language);

}  // namespace fw::ui
