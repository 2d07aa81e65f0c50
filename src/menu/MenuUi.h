#pragma once
// The menu's interface pieces, built the way the level's panels are: elements laid out by
// anchors, filled shapes, one-line labels and buttons with the gold focus ring that shows
// what Enter, Space or the pad's A will press.

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/AnchorLayout.h"

namespace fw::game::menuui {

inline const Color kGold(1.0f, 0.8f, 0.2f);
inline const Color kGreen(0.2f, 0.68f, 0.34f);
inline const Color kBlue(0.2f, 0.48f, 0.9f);
inline const Color kSlate(0.33f, 0.38f, 0.5f);
inline const Color kRed(0.78f, 0.3f, 0.28f);
inline const Color kSoftText(0.86f, 0.9f, 0.98f);
inline const Color kCard(0.07f, 0.1f, 0.19f, 0.86f);
inline const Color kCardEdge(0.3f, 0.4f, 0.62f, 0.9f);

// The anchor layout the level's panels use too.
using ui::layout::Cover;
using ui::layout::Element;
using ui::layout::Fill;
using ui::layout::Write;

/// A button: the focus ring behind a coloured face and its caption.
ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& caption, Color colour,
                       int fontSize = 44);
/// A rounded card with a thin edge.
GameObject* Card(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                 Vector2 size);

}  // namespace fw::game::menuui
