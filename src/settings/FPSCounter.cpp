/*
 * Measures the frame rate as an average over a stretch of real time rather than from single
 * frames. Update compares the running frame count and clock with the values kept at the last
 * count, publishes the result for other components and writes it to the label if there is one.
 * Until the first count the published rate is 0.
 */
#include "settings/FPSCounter.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace fw::game {

// A label set beforehand, as AddTo does, is kept.
void FPSCounter::OnStart() {
  if (!fps_label) fps_label = gameObject()->GetComponent<ui::Text>();
}

void FPSCounter::Update() {
  const double t = Time::realtimeSinceStartup();
  const auto f = static_cast<int>(Time::frameCount());
  // For example, 31 frames in 0.5 s give 62. Dividing by the time really elapsed keeps the rate
  // right when a slow frame overshoots the interval.
  const double elapsed = t - my_last_time;
  if (elapsed < frequency) return;
  // Halves go to the even neighbour (the default rounding mode).
  framesPerSec_ = static_cast<int>(std::nearbyint((f - my_last_frame_count) / elapsed));
  if (fps_label) fps_label->SetText("FPS: " + std::to_string(framesPerSec_));
  // Moved on only after a count, so the frames of skipped updates add up for the next one.
  my_last_frame_count = f;
  my_last_time = static_cast<float>(t);
}

FPSCounter* FPSCounter::AddTo(GameObject* object) {
  // On the object itself, which covers the screen: the label sits in its top-left corner.
  auto* text = object->AddComponent<ui::Text>();
  text->SetFont(ui::Font(ui::Font::kDefaultFamily, ui::FontWeight::Bold));
  text->SetFontSize(34);
  text->SetAlignment(ui::TextAnchor::UpperLeft);
  text->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  text->color = Color(0.55f, 1.0f, 0.45f);
  // The label's object covers the screen, so as a pointer target it would catch hits meant for the
  // elements beneath.
  text->raycastTarget = false;
  text->SetText("FPS: ");
  auto* counter = object->AddComponent<FPSCounter>();
  counter->fps_label = text;
  return counter;
}

void FPSCounter::Reflect(TypeBuilder<FPSCounter>& t) {
  t.Field("frequency", &FPSCounter::frequency);
  t.Field("fps_label", &FPSCounter::fps_label);
  t.Field("my_last_time", &FPSCounter::my_last_time);
  t.Field("my_last_frame_count", &FPSCounter::my_last_frame_count);
}

}  // namespace fw::game
