#pragma once
// The menu's interface pieces, built the way the level's panels are: elements laid out by
// anchors, filled shapes, one-line labels and buttons with the gold focus ring that shows
// what Enter, Space or the pad's A will press.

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

namespace fw::game::menuui {

inline const Color kGold(1.0f, 0.8f, 0.2f);
inline const Color kGreen(0.2f, 0.68f, 0.34f);
inline const Color kBlue(0.2f, 0.48f, 0.9f);
inline const Color kSlate(0.33f, 0.38f, 0.5f);
inline const Color kRed(0.78f, 0.3f, 0.28f);
inline const Color kSoftText(0.86f, 0.9f, 0.98f);
inline const Color kCard(0.07f, 0.1f, 0.19f, 0.86f);
inline const Color kCardEdge(0.3f, 0.4f, 0.62f, 0.9f);

/// An element under `parent`, anchored (and pivoted) at `anchor`, moved by `position`.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                    Vector2 size);
/// An element covering its parent, grown by `outset` on every side.
GameObject* Cover(const std::string& name, GameObject* parent, float outset = 0.0f);
ui::Image* Fill(GameObject* object, Color colour, const char* sprite = nullptr);
ui::Text* Write(GameObject* object, const std::string& text, int size,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter,
                Color colour = Color::white(), bool bold = true);
/// A button: the focus ring behind a coloured face and its caption.
ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& caption, Color colour,
                       int fontSize = 44);
/// A rounded card with a thin edge.
GameObject* Card(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                 Vector2 size);

}  // namespace fw::game::menuui
