/*
 * Parses composite descriptions and combines the readings of their parts into one value.
 * ParseComposite fixes the kind and its parameters, and CompositePartFromName with CompositeSlot
 * decides where each part's reading goes in the array. EvaluateComposite then reads the array by
 * those slot numbers, so the slot order and the arithmetic must change together.
 */
#include "platform/input/InputComposite.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputInteraction.h"
#include "platform/input/NameMatch.h"
#include "platform/input/NamedCall.h"

namespace fw {

std::optional<CompositeSettings> ParseComposite(std::string_view path, std::string* error) {
  std::string why;
  auto call = ParseNamedCall(path, &why);
  auto fail = [&](const std::string& reason) -> std::optional<CompositeSettings> {
    if (error) *error = "composite " + reason;
    return std::nullopt;
  };
  if (!call) return fail(why);
  CompositeSettings settings;
  if (SameName(call->name, "1DAxis") || SameName(call->name, "Axis")) {
    settings.kind = CompositeKind::Axis1D;
  } else if (SameName(call->name, "2DVector") || SameName(call->name, "Dpad")) {
    settings.kind = CompositeKind::Vector2D;
  } else {
    return fail("'" + std::string(call->name) + "' is not a known composite");
  }
  // Each kind accepts only its own parameters, so "mode" on an axis is an error. The two choices
  // must be exactly 0, 1 or 2, which keeps the casts to int exact.
  for (auto [key, value] : call->parameters) {
    const bool axis = settings.kind == CompositeKind::Axis1D;
    if (axis && SameName(key, "minValue")) {
      settings.minValue = value;
    } else if (axis && SameName(key, "maxValue")) {
      settings.maxValue = value;
    } else if (axis && SameName(key, "whichSideWins") && (value == 0 || value == 1 || value == 2)) {
      settings.whichSideWins = static_cast<int>(value);
    } else if (!axis && SameName(key, "mode") && (value == 0 || value == 1 || value == 2)) {
      settings.mode = static_cast<int>(value);
    } else {
      return fail("'" + std::string(path) + "': unsupported parameter '" + std::string(key) + "'");
    }
  }
  // Checked after all parameters, so their order does not matter. Axis relies on it: std::clamp
  // needs its lower bound not to exceed the upper one.
  if (settings.kind == CompositeKind::Axis1D && !(settings.minValue < settings.maxValue)) {
    return fail("'" + std::string(path) + "': minValue must be below maxValue");
  }
  return settings;
}

CompositePart CompositePartFromName(CompositeKind kind, std::string_view name) {
  if (kind == CompositeKind::Axis1D) {
    if (SameName(name, "negative")) return CompositePart::Negative;
    if (SameName(name, "positive")) return CompositePart::Positive;
  } else if (kind == CompositeKind::Vector2D) {
    if (SameName(name, "up")) return CompositePart::Up;
    if (SameName(name, "down")) return CompositePart::Down;
    if (SameName(name, "left")) return CompositePart::Left;
    if (SameName(name, "right")) return CompositePart::Right;
  }
  return CompositePart::None;
}

// Slots are reused between kinds: 0 is negative or up, 1 is positive or down, and 2 and 3 are left
// and right.
int CompositeSlot(CompositePart part) {
  switch (part) {
    case CompositePart::Negative:
    case CompositePart::Up:
      return 0;
    case CompositePart::Positive:
    case CompositePart::Down:
      return 1;
    case CompositePart::Left:
      return 2;
    case CompositePart::Right:
      return 3;
    case CompositePart::None:
      break;
  }
  return -1;
}

namespace {

// Moves from the rest value towards minValue or maxValue in proportion to the winning side. With a
// range of -1 to 1, negative at 0.5 gives -0.5.
ControlValue Axis(const CompositeSettings& settings, const ControlValue& negative,
                  const ControlValue& positive) {
  const float neg = negative.magnitude, pos = positive.magnitude;
  bool negOn = neg > 0.0f, posOn = pos > 0.0f;
  // Rest is zero, or the nearest bound if zero is out of range. With a range of 2 to 4 it is 2, so
  // positive at 0.5 gives value 3 and magnitude 1.
  const float rest = std::clamp(0.0f, settings.minValue, settings.maxValue);
  ControlValue out;
  out.device = negative.device ? negative.device : positive.device;
  // With both sides on, 1 lets positive win and 2 lets negative win; 0 leaves both on, so the test
  // below fails and the axis rests.
  if (negOn && posOn) {
    if (settings.whichSideWins == 1) negOn = false;
    if (settings.whichSideWins == 2) posOn = false;
  }
  float v = rest;
  if (negOn != posOn) {
    v = negOn ? rest - (rest - settings.minValue) * neg : rest + (settings.maxValue - rest) * pos;
    out.device = negOn ? negative.device : positive.device;
  }
  out.value = {v, 0.0f};
  out.magnitude = std::fabs(v - rest);
  return out;
}

ControlValue Vector(const CompositeSettings& settings,
                    const ControlValue (&parts)[kCompositeSlots]) {
  float amount[kCompositeSlots];
  ControlValue out;
  float strongest = -1.0f;
  for (int i = 0; i < kCompositeSlots; ++i) {
    const float m = parts[i].magnitude;
    // Mode 2 keeps analog amounts; the other modes turn each part fully on or off at the press
    // point.
    amount[i] = settings.mode == 2 ? m : (m >= kDefaultPressPoint ? 1.0f : 0.0f);
    // Starting from -1 lets a part at zero still supply a device. On equal magnitudes the lower
    // slot keeps it.
    if (parts[i].device && m > strongest) {
      strongest = m;
      out.device = parts[i].device;
    }
  }
  // Right minus left and up minus down, so opposite parts of equal strength cancel out.
  Vector2 v{amount[3] - amount[2], amount[0] - amount[1]};
  // Up and right together give (1, 1), which mode 0 shortens to about (0.71, 0.71) so that
  // diagonals are no longer than straight directions; mode 1 keeps (1, 1).
  if (settings.mode == 0) v = v.normalized();
  out.value = v;
  out.isVector = true;
  out.magnitude = v.magnitude();
  return out;
}

}  // namespace

ControlValue EvaluateComposite(const CompositeSettings& settings,
                               const ControlValue (&parts)[kCompositeSlots]) {
  switch (settings.kind) {
    case CompositeKind::Axis1D:
      return Axis(settings, parts[0], parts[1]);
    case CompositeKind::Vector2D:
      return Vector(settings, parts);
    case CompositeKind::None:
      break;
  }
  return {};
}

}  // namespace fw
