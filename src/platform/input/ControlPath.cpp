/*
 * Parses the text of a control path into a ControlPath record. ParseControlPath settles the device
 * layout first, then either resolves a {Usage} itself or splits the remainder at the slashes and
 * passes the names to ParseControl, which chooses the controls to try by layout. The helpers below
 * it fill in kind, part and shape, and on failure leave a short reason in a shared string.
 * ParseControlPath puts the full path in front of that reason, and the partly filled record is
 * dropped.
 */
#include "platform/input/ControlPath.h"

#include <array>
#include <vector>

#include "platform/input/NameMatch.h"

namespace fw {
namespace {

// One device name and what it stands for. Several names share the Gamepad layout and differ only
// in padKind, where Count means the name does not narrow the kind of pad.
struct LayoutName {
  std::string_view name;
  ControlLayout layout;
  GamepadKind padKind;
};

// The size is written out and has to change with the table: too many rows do not compile, while
// too few leave a zeroed row with an empty name.
constexpr std::array<LayoutName, 15> kLayouts = {{
    {"Keyboard", ControlLayout::Keyboard, GamepadKind::Count},
    {"Mouse", ControlLayout::Mouse, GamepadKind::Count},
    {"Pen", ControlLayout::Pen, GamepadKind::Count},
    {"Pointer", ControlLayout::Pointer, GamepadKind::Count},
    {"Touchscreen", ControlLayout::Touchscreen, GamepadKind::Count},
    {"Gamepad", ControlLayout::Gamepad, GamepadKind::Count},
    {"XInputController", ControlLayout::Gamepad, GamepadKind::Xbox},
    {"XInputControllerWindows", ControlLayout::Gamepad, GamepadKind::Xbox},
    {"DualShockGamepad", ControlLayout::Gamepad, GamepadKind::PlayStation},
    {"DualShock4GamepadHID", ControlLayout::Gamepad, GamepadKind::PlayStation},
    {"DualSenseGamepadHID", ControlLayout::Gamepad, GamepadKind::PlayStation},
    {"SwitchProControllerHID", ControlLayout::Gamepad, GamepadKind::Nintendo},
    {"Joystick", ControlLayout::Joystick, GamepadKind::Count},
    {"XRController", ControlLayout::XRController, GamepadKind::Count},
    {"XRControllerWithRumble", ControlLayout::XRController, GamepadKind::Count},
}};

// PlayStation pads also answer to the names printed on them.
struct Alias {
  std::string_view name;
  GamepadButton button;
};
// Consulted only for layouts whose padKind is PlayStation, and only after the common button names
// have failed.
constexpr std::array<Alias, 12> kPlayStationNames = {{
    {"crossButton", GamepadButton::South},
    {"circleButton", GamepadButton::East},
    {"squareButton", GamepadButton::West},
    {"triangleButton", GamepadButton::North},
    {"L1", GamepadButton::LeftShoulder},
    {"R1", GamepadButton::RightShoulder},
    {"L2", GamepadButton::LeftTrigger},
    {"R2", GamepadButton::RightTrigger},
    {"L3", GamepadButton::LeftStickPress},
    {"R3", GamepadButton::RightStickPress},
    {"optionsButton", GamepadButton::Start},
    {"shareButton", GamepadButton::Select},
}};

// Splits at each slash and keeps empty pieces, so that the caller can refuse them. The loop runs
// while start <= size, which gives "a/" the pieces "a" and "" and gives an empty text one empty
// piece; the result therefore has at least one element. The pieces are views into the given text
// and must not outlive it.
std::vector<std::string_view> Segments(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::optional<ControlPart> PartOf(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, ControlPart>, 6> kParts = {{
      {"left", ControlPart::Left},
      {"right", ControlPart::Right},
      {"up", ControlPart::Up},
      {"down", ControlPart::Down},
      {"x", ControlPart::X},
      {"y", ControlPart::Y},
  }};
  for (auto [n, part] : kParts) {
    if (SameName(n, name)) return part;
  }
  return std::nullopt;
}

// X and Y keep their sign and so are axes. A single direction such as Left is read as zero or
// more, which makes it a button.
ControlShape ShapeOfPart(ControlPart part) {
  switch (part) {
    case ControlPart::Whole:
      return ControlShape::Vector2;
    case ControlPart::X:
    case ControlPart::Y:
      return ControlShape::Axis;
    default:
      return ControlShape::Button;
  }
}

// A two-axis control with an optional part ("leftStick", "delta/left").
bool TwoAxis(ControlPath& c, ControlKind kind, const std::vector<std::string_view>& rest,
             std::string* why) {
  // With nothing after the name, c.part keeps its default of Whole and the control reads as a
  // pair.
  c.kind = kind;
  if (rest.empty()) {
    c.shape = ControlShape::Vector2;
    return true;
  }
  // Just one part may follow: "leftStick/left" passes, "leftStick/left/up" fails here.
  auto part = rest.size() == 1 ? PartOf(rest[0]) : std::nullopt;
  if (!part) {
    *why = "expected left, right, up, down, x or y after it";
    return false;
  }
  c.part = *part;
  c.shape = ShapeOfPart(*part);
  return true;
}

// Finishes a control that takes no part. Kind and shape are set before the check, so after a false
// return the record must not be used.
bool Leaf(ControlPath& c, ControlKind kind, ControlShape shape,
          const std::vector<std::string_view>& rest, std::string* why) {
  c.kind = kind;
  c.shape = shape;
  if (!rest.empty()) {
    *why = "it has no parts";
    return false;
  }
  return true;
}

// NotMine lets the caller try other names or report an unknown control. Bad means the name was
// recognised but what follows it is wrong, and the reason is already written, so the caller must
// stop there and not overwrite it.
enum class Match { NotMine, Ok, Bad };

Match AsMatch(bool ok) {
  return ok ? Match::Ok : Match::Bad;
}

// position, delta[/part], press: what pointers and touches share.
Match PointerControl(ControlPath& c, std::string_view name,
                     const std::vector<std::string_view>& rest, std::string* why) {
  // A position cannot be split: "position/x" is refused, while "delta/x" is accepted below.
  if (SameName(name, "position")) {
    return AsMatch(Leaf(c, ControlKind::Position, ControlShape::Vector2, rest, why));
  }
  if (SameName(name, "delta")) return AsMatch(TwoAxis(c, ControlKind::Delta, rest, why));
  if (SameName(name, "press")) {
    return AsMatch(Leaf(c, ControlKind::Press, ControlShape::Button, rest, why));
  }
  return Match::NotMine;
}

// Finger slots are a single digit, touch0 to touch9; "touch12" has seven characters and is not a
// slot. The two special results are negative, so they cannot collide with a slot number.
std::optional<int> TouchSlot(std::string_view name) {
  if (SameName(name, "primaryTouch")) return kPrimaryTouch;
  if (SameName(name, "touch*")) return kEveryTouch;
  if (name.size() == 6 && SameName(name.substr(0, 5), "touch") && name[5] >= '0' &&
      name[5] <= '9') {
    return name[5] - '0';
  }
  return std::nullopt;
}

// Needs at least one name in segs, which Segments guarantees. A case that recognises the name
// returns its own result; a case that does not breaks out of the switch to the shared "unknown
// control" message at the end.
bool ParseControl(ControlPath& c, const std::vector<std::string_view>& segs, std::string* why) {
  std::string_view name = segs[0];
  std::vector<std::string_view> rest(segs.begin() + 1, segs.end());
  switch (c.layout) {
    case ControlLayout::Keyboard: {
      if (SameName(name, "anyKey"))
        return Leaf(c, ControlKind::AnyKey, ControlShape::Button, rest, why);
      Key key = KeyFromName(name);
      // Key::None is the lookup's "no such key" answer, so it is never stored as an index.
      if (key == Key::None) break;
      c.index = static_cast<int>(key);
      return Leaf(c, ControlKind::Key, ControlShape::Button, rest, why);
    }
    case ControlLayout::Mouse: {
      MouseButton b = MouseButtonFromName(name);
      if (b != MouseButton::Count) {
        c.index = static_cast<int>(b);
        return Leaf(c, ControlKind::MouseButton, ControlShape::Button, rest, why);
      }
      if (SameName(name, "scroll")) return TwoAxis(c, ControlKind::Scroll, rest, why);
      if (Match m = PointerControl(c, name, rest, why); m != Match::NotMine) return m == Match::Ok;
      break;
    }
    case ControlLayout::Pen:
      if (SameName(name, "tip"))
        return Leaf(c, ControlKind::Press, ControlShape::Button, rest, why);
      // Apart from its tip, a pen has the same controls as a pointer.
      [[fallthrough]];
    case ControlLayout::Pointer:
      if (Match m = PointerControl(c, name, rest, why); m != Match::NotMine) return m == Match::Ok;
      break;
    case ControlLayout::Touchscreen: {
      // The slot takes up one name and the control after it the next. For "touch3/delta/x",
      // c.touch becomes 3, rest is delta and x, and sub is x, which gives kind Delta, part X and
      // shape Axis.
      if (auto slot = TouchSlot(name)) {
        c.touch = *slot;
        if (rest.empty()) {
          *why = "a touch needs a control after it (position, delta or press)";
          return false;
        }
        std::vector<std::string_view> sub(rest.begin() + 1, rest.end());
        Match m = PointerControl(c, rest[0], sub, why);
        // Only NotMine needs a message here; for Bad, Leaf or TwoAxis has already written one.
        if (m == Match::NotMine) *why = "unknown touch control '" + std::string(rest[0]) + "'";
        return m == Match::Ok;
      }
      // Without a touch name, c.touch keeps its default, so "<Touchscreen>/position" means the
      // primary touch.
      if (Match m = PointerControl(c, name, rest, why); m != Match::NotMine) return m == Match::Ok;
      break;
    }
    case ControlLayout::Gamepad: {
      if (SameName(name, "leftStick")) return TwoAxis(c, ControlKind::LeftStick, rest, why);
      if (SameName(name, "rightStick")) return TwoAxis(c, ControlKind::RightStick, rest, why);
      if (SameName(name, "dpad")) return TwoAxis(c, ControlKind::Dpad, rest, why);
      GamepadButton b = GamepadButtonFromName(name);
      // The layout decides whether the printed names count: "<DualShockGamepad>/crossButton" can
      // become South through this table, while "<Gamepad>/crossButton" does not reach it.
      if (b == GamepadButton::Count && c.padKind == GamepadKind::PlayStation) {
        for (const Alias& a : kPlayStationNames) {
          if (SameName(a.name, name)) b = a.button;
        }
      }
      if (b == GamepadButton::Count) break;
      c.index = static_cast<int>(b);
      return Leaf(c, ControlKind::GamepadButton, ControlShape::Button, rest, why);
    }
    case ControlLayout::Joystick:
      if (SameName(name, "stick")) return TwoAxis(c, ControlKind::Stick, rest, why);
      if (SameName(name, "trigger"))
        return Leaf(c, ControlKind::Trigger, ControlShape::Button, rest, why);
      break;
    case ControlLayout::XRController:
      if (SameName(name, "trigger"))
        return Leaf(c, ControlKind::Trigger, ControlShape::Button, rest, why);
      if (SameName(name, "devicePosition")) {
        return Leaf(c, ControlKind::DevicePosition, ControlShape::Vector3, rest, why);
      }
      if (SameName(name, "deviceRotation")) {
        return Leaf(c, ControlKind::DeviceRotation, ControlShape::Quaternion, rest, why);
      }
      break;
    // ParseControlPath refuses this layout before it gets here unless a usage follows, and usages
    // are resolved there.
    case ControlLayout::Any:
      break;
  }
  *why = "unknown control '" + std::string(name) + "'";
  return false;
}

}  // namespace

// For "<Gamepad>/leftStick/left" the layout is Gamepad, the remainder "leftStick/left" splits into
// two names, and the result is kind LeftStick, part Left, shape Button. The error pointer may be
// null, and on success its string is left untouched.
std::optional<ControlPath> ParseControlPath(std::string_view path, std::string* error) {
  std::string why;
  auto fail = [&](const std::string& reason) -> std::optional<ControlPath> {
    if (error) *error = "control path '" + std::string(path) + "': " + reason;
    return std::nullopt;
  };
  ControlPath c;
  std::string_view rest;
  if (path.size() >= 2 && path.substr(0, 2) == "*/") {
    c.layout = ControlLayout::Any;
    rest = path.substr(2);
  } else if (!path.empty() && path[0] == '<') {
    size_t close = path.find('>');
    if (close == std::string_view::npos) return fail("no closing '>'");
    std::string_view layout = path.substr(1, close - 1);
    const LayoutName* found = nullptr;
    for (const LayoutName& l : kLayouts) {
      if (SameName(l.name, layout)) found = &l;
    }
    if (!found) return fail("unknown device layout '" + std::string(layout) + "'");
    c.layout = found->layout;
    c.padKind = found->padKind;
    // A slash must exist at close + 1, which keeps the substr below within range. "<Keyboard>/"
    // gets past this with an empty remainder and fails later as an empty name.
    if (close + 1 >= path.size() || path[close + 1] != '/')
      return fail("expected '/' after the layout");
    rest = path.substr(close + 2);
  } else {
    return fail("expected '<Layout>/control' or '*/{Usage}'");
  }
  // The size test comes first because front() and back() must not be called on an empty view.
  if (rest.size() >= 2 && rest.front() == '{' && rest.back() == '}') {
    std::string_view usage = rest.substr(1, rest.size() - 2);
    if (SameName(usage, "Submit")) {
      c.kind = ControlKind::Submit;
    } else if (SameName(usage, "Cancel") || SameName(usage, "Back")) {
      c.kind = ControlKind::Cancel;
    } else {
      return fail("unknown usage '{" + std::string(usage) + "}'");
    }
    // Submit and Cancel are read only from keyboards and gamepads, so a usage on another layout is
    // refused here instead of loading and never giving a value.
    if (c.layout != ControlLayout::Any && c.layout != ControlLayout::Keyboard &&
        c.layout != ControlLayout::Gamepad) {
      return fail("no control of this layout has that usage");
    }
    c.shape = ControlShape::Button;
    return c;
  }
  if (c.layout == ControlLayout::Any) return fail("'*/' is only followed by a {Usage}");
  auto segs = Segments(rest);
  for (auto s : segs) {
    if (s.empty()) return fail("an empty name between '/'");
  }
  if (!ParseControl(c, segs, &why)) return fail(why);
  return c;
}

}  // namespace fw
