/*
 * Builds a fixed tree of widgets through the UiTest fixture and hands back pointers to the parts a
 * test measures. BuildPanel makes each parent before its children, working from the title down to
 * the toggle, and leaves the text set-up to AddLabel. The main colours are shared constants, so a
 * test can compare drawn pixels with the very values the elements were given.
 */
#pragma once
// A settings-like panel used by the drawing tests: a rounded panel with a title, three buttons
// labelled in English, Japanese and Thai, a slider and a toggle.

#include <string>

#include "UiFixture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace fw::ui::testing {

// Plain pointers to components on objects made through the fixture; the struct itself owns and
// frees none of them.
struct Panel {
  Image* background = nullptr;
  Text* title = nullptr;
  Button* buttons[3] = {};
  Text* labels[3] = {};
  Slider* slider = nullptr;
  Image* sliderFill = nullptr;
  Toggle* toggle = nullptr;
  Image* check = nullptr;
};

// Alpha is 1 in all three, so a pixel well inside a shape reads back as the colour itself, with
// nothing behind it mixed in.
inline const Color kPanelColor{0.10f, 0.14f, 0.22f, 1.0f};
inline const Color kButtonColor{0.95f, 0.55f, 0.10f, 1.0f};
inline const Color kFillColor{0.20f, 0.80f, 0.35f, 1.0f};

inline Text* AddLabel(UiTest& t, const std::string& name, const std::string& text,
                      const std::string& language, Vector2 position, Vector2 size,
                      Transform* parent, int fontSize) {
  Text* label = t.Add<Text>(name, position, size, parent);
  label->SetText(text);
  label->SetLanguage(language);
  label->SetFontSize(fontSize);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->color = Color::white();
  // A label lies over its button, so as a ray cast target it would be hit before the button's own
  // image.
  label->raycastTarget = false;
  return label;
}

// Canvas units (1920 × 1080 reference): the panel is 900 × 760 at the centre.
inline Panel BuildPanel(UiTest& t) {
  Panel p;
  p.background = t.Add<Image>("Panel", {0, 0}, {900, 760});
  p.background->sprite = SpriteLibrary::Find("RoundedRect");
  p.background->type = Image::Type::Sliced;
  p.background->color = kPanelColor;
  Transform* panel = p.background->transform();
  p.title = AddLabel(t, "Title", "<color=#FFD040>Settings</color> and more", "en", {0, 300},
                     {800, 90}, panel, 64);
  const char* texts[3] = {"Start", "スタート", "เริ่ม"};
  const char* languages[3] = {"en", "ja", "th"};
  for (int i = 0; i < 3; ++i) {
    // Centres at -280, 0 and 280 with buttons 240 wide leave gaps of 40 and cover -400 to 400,
    // inside the panel's -450 to 450.
    const Vector2 at{-280.0f + 280.0f * i, 130};
    p.buttons[i] = t.MakeButton(std::string("Button ") + languages[i], at, {240, 110}, panel);
    auto* image = p.buttons[i]->GetComponent<Image>();
    image->sprite = SpriteLibrary::Find("RoundedRect");
    image->type = Image::Type::Sliced;
    image->color = kButtonColor;
    p.labels[i] = AddLabel(t, "Label", texts[i], languages[i], {0, 0}, {220, 100},
                           p.buttons[i]->transform(), 48);
  }
  // The slider: a track with a fill area and a round handle.
  p.slider = t.Add<Image>("Slider", {0, -60}, {700, 36}, panel)->gameObject()->AddComponent<Slider>();
  p.slider->GetComponent<Image>()->sprite = SpriteLibrary::Find("Pill");
  p.slider->GetComponent<Image>()->type = Image::Type::Sliced;
  p.slider->GetComponent<Image>()->color = Color(0.3f, 0.3f, 0.35f, 1);
  RectTransform* area = t.Element("Fill Area", {0, 0}, {0, 0}, p.slider->transform());
  // Full anchors with a zero size delta make the area exactly as large as the track, 700 × 36.
  area->SetAnchors({0, 0}, {1, 1});
  p.sliderFill = t.Add<Image>("Fill", {0, 0}, {0, 0}, area);
  p.sliderFill->sprite = SpriteLibrary::Find("Pill");
  p.sliderFill->type = Image::Type::Sliced;
  p.sliderFill->color = kFillColor;
  RectTransform* handleArea = t.Element("Handle Area", {0, 0}, {0, 0}, p.slider->transform());
  handleArea->SetAnchors({0, 0}, {1, 1});
  // The handle stretches over the track's height, plus 24.
  auto* handle = t.Add<Image>("Handle", {0, 0}, {60, 24}, handleArea);
  handle->sprite = SpriteLibrary::Find("Circle");
  // The fill is the area's only child, so child 0 is its transform. Both rectangles are assigned
  // before SetValue, so the slider already has them when the value arrives.
  p.slider->fillRect = static_cast<RectTransform*>(area->GetChild(0));
  p.slider->handleRect = static_cast<RectTransform*>(handle->transform());
  p.slider->SetValue(0.5f);
  // The toggle: a box with a check mark, on.
  auto* box = t.Add<Image>("Toggle", {0, -220}, {90, 90}, panel);
  box->sprite = SpriteLibrary::Find("RoundedRect");
  box->type = Image::Type::Sliced;
  box->color = Color(0.85f, 0.85f, 0.9f, 1);
  p.toggle = box->gameObject()->AddComponent<Toggle>();
  p.check = t.Add<Image>("Checkmark", {0, 0}, {70, 70}, box->transform());
  p.check->sprite = SpriteLibrary::Find("Checkmark");
  p.check->color = Color(0.1f, 0.5f, 0.2f, 1);
  p.toggle->graphic = p.check;
  // The graphic is assigned first, and the state is then set without raising a change event.
  p.toggle->SetIsOnWithoutNotify(true);
  return p;
}

}  // namespace fw::ui::testing
