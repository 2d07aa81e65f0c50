#pragma once
// Composite bindings: several controls that make one value.
//
// "1DAxis" (also "Axis") has a negative and a positive part and gives a number: the rest
// value while neither or both are held, towards minValue (−1 unless given) as the negative
// part is pushed and towards maxValue (1) as the positive one is. The rest value is 0 when 0
// lies in the range, so "1DAxis(minValue=0)" reads 0 at rest and 1 with its positive part held
// (a brake that read half-pressed at rest would count as pressed). whichSideWins=1 or 2 lets
// the positive or the negative part win when both are held. Parts read as analog amounts, not
// clamped: a mouse's movement of 12 pixels to the right gives 12.
//
// "2DVector" (also "Dpad") has up, down, left and right parts and gives a pair. By default
// (mode=0) each part counts as on past the press point and the pair is normalised, so a
// diagonal has length 1; mode=1 leaves it unnormalised; mode=2 uses the parts' analog amounts.

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/ControlRead.h"

namespace fw {

enum class CompositeKind : unsigned char { None, Axis1D, Vector2D };

/// Parts by slot: a 1D axis uses Negative (0) and Positive (1); a 2D vector Up, Down, Left,
/// Right (0..3).
enum class CompositePart : unsigned char { None, Negative, Positive, Up, Down, Left, Right };
constexpr int kCompositeSlots = 4;

struct CompositeSettings {
  CompositeKind kind = CompositeKind::None;
  float minValue = -1.0f;
  float maxValue = 1.0f;
  int whichSideWins = 0;  ///< 0 neither, 1 positive, 2 negative
  int mode = 0;           ///< 2D: 0 digital normalised, 1 digital, 2 analog
};

/// Parses a composite's path ("1DAxis(minValue=0)"); on failure says why in `error`.
std::optional<CompositeSettings> ParseComposite(std::string_view path, std::string* error);
/// The part of a composite of this kind that `name` names, or None.
CompositePart CompositePartFromName(CompositeKind kind, std::string_view name);
int CompositeSlot(CompositePart part);

/// The composite's value from its parts' readings (indexed by slot).
ControlValue EvaluateComposite(const CompositeSettings& settings,
                               const ControlValue (&parts)[kCompositeSlots]);

}  // namespace fw
