#include "menu/MenuUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "world/GameLayers.h"

namespace fw::game::menuui {

GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
  GameObject* object = GameObject::Create(name);
  object->SetLayer(GameLayers::kUi);
  object->transform()->SetParent(parent->transform(), false);
  ui::RectTransform* rect = ui::EnsureRectTransform(object);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

GameObject* Cover(const std::string& name, GameObject* parent, float outset) {
  GameObject* object = Element(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* rect = object->GetComponent<ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({2 * outset, 2 * outset});
  return object;
}

ui::Image* Fill(GameObject* object, Color colour, const char* sprite) {
  auto* image = object->AddComponent<ui::Image>();
  image->color = colour;
  if (sprite) {
    image->sprite = ui::SpriteLibrary::Find(sprite);
    image->type = ui::Image::Type::Sliced;
  }
  return image;
}

ui::Text* Write(GameObject* object, const std::string& text, int size, ui::TextAnchor alignment,
                Color colour, bool bold) {
  auto* label = object->AddComponent<ui::Text>();
  label->SetText(text);
  label->SetFont(
      ui::Font(ui::Font::kDefaultFamily, bold ? ui::FontWeight::Bold : ui::FontWeight::Regular));
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  label->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(ui::VerticalWrapMode::Overflow);
  label->color = colour;
  label->raycastTarget = false;
  return label;
}

ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& caption, Color colour,
                       int fontSize) {
  GameObject* object = Element(name, parent, anchor, position, size);
  ui::Image* ring = Fill(Cover("Focus", object, 8.0f), kGold, "RoundedRect");
  Fill(Cover("Face", object), colour, "RoundedRect");
  Fill(Element("Shine", object, {0.5f, 1.0f}, {0, -6}, {size.x - 20, size.y * 0.38f}),
       Color(1, 1, 1, 0.12f), "RoundedRect")
      ->raycastTarget = false;
  auto* button = object->AddComponent<ui::Button>();
  button->targetGraphic = ring;
  button->colors.normalColor = Color(1, 1, 1, 0);
  button->colors.highlightedColor = Color(1, 1, 1, 0.55f);
  button->colors.selectedColor = Color(1, 1, 1, 1);
  button->colors.pressedColor = Color(1, 1, 1, 1);
  button->colors.disabledColor = Color(1, 1, 1, 0);
  button->colors.fadeDuration = 0.08f;
  Write(Cover("Caption", object), caption, fontSize);
  return button;
}

GameObject* Card(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                 Vector2 size) {
  GameObject* card = Element(name, parent, anchor, position, size);
  Fill(Cover("Edge", card, 3.0f), kCardEdge, "RoundedRect")->raycastTarget = false;
  Fill(Cover("Plate", card), kCard, "RoundedRect")->raycastTarget = false;
  return card;
}

}  // namespace fw::game::menuui
