/*
 * Builds the menu's buttons and cards by passing anchor, position and size on to the shared anchor
 * layout, adding the gold focus ring and the card colours.
 */
#include "menu/MenuUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "world/GameLayers.h"

namespace fw::game::menuui {

// The layout puts its elements on the engine's UI layer, which must be the game's one.
static_assert(GameLayers::kUi == ui::layout::kUiLayer);

ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& caption, Color colour,
                       int fontSize) {
  return ui::layout::RingButton(name, parent, anchor, position, size, caption,
                                {colour, kGold, 8.0f, fontSize});
}

GameObject* Card(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                 Vector2 size) {
  GameObject* card = Element(name, parent, anchor, position, size);
  // Neither shape is a raycast target, so the card's background takes no clicks. The edge is made
  // before the plate, which covers all of it but the rim.
  Fill(Cover("Edge", card, 3.0f), kCardEdge, "RoundedRect")->raycastTarget = false;
  Fill(Cover("Plate", card), kCard, "RoundedRect")->raycastTarget = false;
  return card;
}

}  // namespace fw::game::menuui
