/*
 * Assembles interface elements from game objects and components. Element creates the object,
 * parents it and sets its rectangle; Cover stretches such an element over its parent; Fill, Write
 * and AddRingFocus each add one component to an object that already exists. RingButton combines
 * them all, and the order in which it creates its children is the order in which they are drawn.
 */
#include "platform/ui/AnchorLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace fw::ui::layout {

// The parent must not be null.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
  GameObject* object = GameObject::Create(name);
  object->SetLayer(kUiLayer);
  object->transform()->SetParent(parent->transform(), false);
  RectTransform* rect = EnsureRectTransform(object);
  // With both anchors on one point the element's size does not follow the parent's, so the size
  // delta is the size itself. As the pivot is that point too, the anchor {0.5, 1} with the
  // position {0, -6} puts the top edge 6 units below the parent's top.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

GameObject* Cover(const std::string& name, GameObject* parent, float outset) {
  GameObject* object = Element(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* rect = object->GetComponent<RectTransform>();
  // With the anchors on opposite corners the size delta is added to the parent's size: an outset
  // of 8 adds 16 in width and height, and the centred pivot spreads it as 8 on each side.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({2 * outset, 2 * outset});
  return object;
}

Image* Fill(GameObject* object, Color colour, const char* sprite) {
  auto* image = object->AddComponent<Image>();
  image->color = colour;
  // Without a sprite name the image keeps the sprite and type it was created with.
  if (sprite) {
    image->sprite = SpriteLibrary::Find(sprite);
    image->type = Image::Type::Sliced;
  }
  return image;
}

Text* Write(GameObject* object, const std::string& text, int size, TextAnchor alignment,
            Color colour, bool bold) {
  auto* label = object->AddComponent<Text>();
  label->SetText(text);
  label->SetFont(Font(Font::kDefaultFamily, bold ? FontWeight::Bold : FontWeight::Regular));
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(VerticalWrapMode::Overflow);
  label->color = colour;
  // The pointer goes through to what lies behind, so a caption does not cover its button.
  label->raycastTarget = false;
  return label;
}

Button* AddRingFocus(GameObject* object, Image* ring, float hoverAlpha) {
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = ring;
  // The state colours are all white and differ only in alpha, so focus changes how strongly the
  // ring shows and not its hue.
  button->colors.normalColor = Color(1, 1, 1, 0);
  button->colors.highlightedColor = Color(1, 1, 1, hoverAlpha);
  button->colors.selectedColor = Color(1, 1, 1, 1);
  button->colors.pressedColor = Color(1, 1, 1, 1);
  button->colors.disabledColor = Color(1, 1, 1, 0);
  return button;
}

Button* RingButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& caption, const RingButtonLook& look) {
  GameObject* object = Element(name, parent, anchor, position, size);
  // The ring comes first, so the face is drawn over it and only the rim that the outset adds stays
  // visible.
  Image* ring = Fill(Cover("Focus", object, look.ringOutset), look.ring, "RoundedRect");
  Fill(Cover("Face", object), look.face, "RoundedRect");
  // On a 200 by 100 button the shine is 180 wide and 38 high, 10 units in from each side.
  Fill(Element("Shine", object, {0.5f, 1.0f}, {0, -6}, {size.x - 20, size.y * 0.38f}),
       Color(1, 1, 1, 0.12f), "RoundedRect")
      ->raycastTarget = false;
  Button* button = AddRingFocus(object, ring, 0.55f);
  button->colors.fadeDuration = 0.08f;
  if (!caption.empty()) {
    Write(Cover("Caption", object), caption, look.fontSize, TextAnchor::MiddleCenter,
          look.captionColour);
  }
  return button;
}

}  // namespace fw::ui::layout
