/*
 * Checks how control paths such as "<Gamepad>/leftStick/x" are turned into a layout, a control
 * kind, a value shape and, for some layouts, a pad kind or touch number. One table lists paths
 * that must parse with their expected fields, the other lists paths that must be refused with part
 * of the error. Both run each row through ParseControlPath.
 */
#include "platform/input/ControlPath.h"

#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace {

struct Good {
  const char* path;
  ControlLayout layout;
  ControlKind kind;
  ControlShape shape;
  // Count stands for no particular kind of pad. Rows for plain <Gamepad> and for other devices
  // keep it, while layouts tied to one kind of pad set their own.
  GamepadKind padKind = GamepadKind::Count;
};

TEST(ControlPath, ReadsEveryFormTheAssetsUse) {
  // The last part of a path decides the shape. A whole dpad is a Vector2, leftStick/x is an Axis,
  // and leftStick/left is a Button, as directions can be used like buttons. The row "<keyboard>/A"
  // shows that letter case does not matter.
  const Good cases[] = {
      {"<Keyboard>/upArrow", ControlLayout::Keyboard, ControlKind::Key, ControlShape::Button},
      {"<keyboard>/A", ControlLayout::Keyboard, ControlKind::Key, ControlShape::Button},
      {"<Gamepad>/leftStick/left", ControlLayout::Gamepad, ControlKind::LeftStick,
       ControlShape::Button},
      {"<Gamepad>/leftStick/x", ControlLayout::Gamepad, ControlKind::LeftStick, ControlShape::Axis},
      {"<Gamepad>/rightTrigger", ControlLayout::Gamepad, ControlKind::GamepadButton,
       ControlShape::Button},
      {"<Gamepad>/dpad", ControlLayout::Gamepad, ControlKind::Dpad, ControlShape::Vector2},
      {"<SwitchProControllerHID>/buttonEast", ControlLayout::Gamepad, ControlKind::GamepadButton,
       ControlShape::Button, GamepadKind::Nintendo},
      {"<DualShockGamepad>/crossButton", ControlLayout::Gamepad, ControlKind::GamepadButton,
       ControlShape::Button, GamepadKind::PlayStation},
      {"<XInputController>/start", ControlLayout::Gamepad, ControlKind::GamepadButton,
       ControlShape::Button, GamepadKind::Xbox},
      {"<Mouse>/delta/right", ControlLayout::Mouse, ControlKind::Delta, ControlShape::Button},
      {"<Mouse>/scroll", ControlLayout::Mouse, ControlKind::Scroll, ControlShape::Vector2},
      {"<Mouse>/middleButton", ControlLayout::Mouse, ControlKind::MouseButton,
       ControlShape::Button},
      {"<Touchscreen>/delta/left", ControlLayout::Touchscreen, ControlKind::Delta,
       ControlShape::Button},
      {"<Touchscreen>/primaryTouch/position", ControlLayout::Touchscreen, ControlKind::Position,
       ControlShape::Vector2},
      {"<Touchscreen>/touch*/press", ControlLayout::Touchscreen, ControlKind::Press,
       ControlShape::Button},
      {"<Touchscreen>/touch3/delta/y", ControlLayout::Touchscreen, ControlKind::Delta,
       ControlShape::Axis},
      {"<Pointer>/position", ControlLayout::Pointer, ControlKind::Position, ControlShape::Vector2},
      {"<Pen>/tip", ControlLayout::Pen, ControlKind::Press, ControlShape::Button},
      {"<Joystick>/stick/up", ControlLayout::Joystick, ControlKind::Stick, ControlShape::Button},
      {"<XRController>/deviceRotation", ControlLayout::XRController, ControlKind::DeviceRotation,
       ControlShape::Quaternion},
      {"*/{Submit}", ControlLayout::Any, ControlKind::Submit, ControlShape::Button},
      {"*/{Cancel}", ControlLayout::Any, ControlKind::Cancel, ControlShape::Button},
  };
  for (const Good& c : cases) {
    std::string error;
    auto path = ParseControlPath(c.path, &error);
    // Stops the test on failure, since the checks below dereference the result.
    ASSERT_TRUE(path) << c.path << ": " << error;
    EXPECT_EQ(path->layout, c.layout) << c.path;
    EXPECT_EQ(path->kind, c.kind) << c.path;
    EXPECT_EQ(path->shape, c.shape) << c.path;
    EXPECT_EQ(path->padKind, c.padKind) << c.path;
  }
  // The touch number is kept apart from the kind: touch3 gives 3, while touch* gives a marker that
  // stands for all touches. The error pointer may be null when the caller does not want the
  // message.
  EXPECT_EQ(ParseControlPath("<Touchscreen>/touch3/delta/y", nullptr)->touch, 3);
  EXPECT_EQ(ParseControlPath("<Touchscreen>/touch*/press", nullptr)->touch, kEveryTouch);
}

TEST(ControlPath, RefusesWhatItDoesNotKnowAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Keyboard>/foo", "unknown control 'foo'"},
      {"<Keybord>/a", "unknown device layout 'Keybord'"},
      {"<Keyboard>/a/b", "no parts"},
      {"<Gamepad>/leftStick/sideways", "expected left, right"},
      {"<Gamepad>", "expected '/'"},
      {"<Gamepad/buttonSouth", "no closing '>'"},
      {"Keyboard/a", "expected '<Layout>/control'"},
      {"*/a", "only followed by a {Usage}"},
      {"*/{Jump}", "unknown usage"},
      {"<Mouse>/{Submit}", "no control of this layout"},
      {"<Touchscreen>/touch*", "needs a control after it"},
      {"<Touchscreen>/touch1/tip", "unknown touch control"},
      {"<Keyboard>//a", "empty name"},
      {"<Gamepad>/crossButton", "unknown control"},  // only PlayStation pads have a cross
  };
  for (auto [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(ParseControlPath(text, &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    // Quoting the whole path lets whoever edits an asset find the faulty entry from the message
    // alone.
    EXPECT_NE(error.find(text), std::string::npos) << "the error quotes the path: " << error;
  }
}

}  // namespace
}  // namespace fw
