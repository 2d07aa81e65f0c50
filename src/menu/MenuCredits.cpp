/*
 * Holds the credits as a fixed table of headings and lines and hands it out as a view, without
 * copying.
 */
#include "menu/MenuCredits.h"

namespace fw::game {
namespace {

using K = CreditLine::Kind;

// A line belongs to the heading above it by position alone, so the order matters.
const CreditLine kLines[] = {
    {K::Heading, "Flipwheel"},
    {K::Line, "Game, cars, levels, sound and music made by the Flipwheel team, all in code."},
    {K::Heading, "Libraries"},
    {K::Line, "SDL 2 (window, input, sound device): zlib licence"},
    {K::Line, "Bullet Physics: zlib licence"},
    {K::Line, "OpenAL Soft: GNU LGPL 2.1 or later"},
    {K::Line, "libepoxy (OpenGL loading): MIT licence"},
    {K::Line, "FreeType: FreeType Project licence (FTL)"},
    {K::Line, "HarfBuzz: MIT licence (\"Old MIT\")"},
    {K::Line, "Fontconfig: MIT-style licence"},
    {K::Line, "ICU: Unicode licence"},
    {K::Line, "stb_image, stb_image_write: public domain or MIT"},
    {K::Line, "{fmt}: MIT licence"},
    {K::Heading, "Fonts"},
    {K::Line, "Noto Sans, Noto Sans Thai, Noto Sans CJK: SIL Open Font Licence 1.1"},
    {K::Heading, "Thanks"},
    {K::Line, "To everyone who flips, lands and drives on."},
};

}  // namespace

// The span points at static storage, so callers may keep it, but other static initialisers must
// not call this: the strings are built at start-up.
std::span<const CreditLine> CreditLines() {
  return kLines;
}

}  // namespace fw::game
