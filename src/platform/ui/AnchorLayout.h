#pragma once
// Building interfaces in code, element by element: each element is placed by one anchor point
// of its parent (which is also its pivot), an offset and a size in reference units, or covers
// its parent. The level's panels, the menu's screens and the car stand are all laid out with
// these, so one change of how an element is placed shows the same everywhere.

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"

namespace fw {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace fw

namespace fw::ui::layout {

/// The engine's "UI" layer, where every element made here goes.
inline constexpr int kUiLayer = 5;

/// An element under `parent`, anchored (and pivoted) at `anchor` (a point of the parent, 0..1),
/// moved by `position` and sized `size`.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                    Vector2 size);
/// An element covering its parent, grown by `outset` on every side.
GameObject* Cover(const std::string& name, GameObject* parent, float outset = 0.0f);
/// Paints the element in `colour`, with a sliced sprite from the library when one is named.
Image* Fill(GameObject* object, Color colour, const char* sprite = nullptr);
/// A one-line label: a line taller than its box still shows, and it never takes a click.
Text* Write(GameObject* object, const std::string& text, int size,
            TextAnchor alignment = TextAnchor::MiddleCenter, Color colour = Color::white(),
            bool bold = true);

/// Makes `object` a button whose focus shows on `ring` alone: clear until focused, lit to
/// `hoverAlpha` under the pointer, full while focused or pressed.
Button* AddRingFocus(GameObject* object, Image* ring, float hoverAlpha);

/// How a ring button looks: its face, the focus ring around it and its caption.
struct RingButtonLook {
  Color face;
  Color ring;
  float ringOutset = 8.0f;
  int fontSize = 44;
  Color captionColour = Color::white();
};
/// A button whose focus shows as a ring behind its rounded face: clear while not focused,
/// half lit under the mouse, lit while focused, so the player always sees what Enter, Space or
/// the pad's A will press. A soft shine over the face's top and the caption in the middle
/// (an icon button, with an empty caption, has no caption element).
Button* RingButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& caption, const RingButtonLook& look);

}  // namespace fw::ui::layout
