#include "settings/ScreenResolution.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/AppInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fw::game {

std::vector<ui::Resolution> ScreenResolution::DisplayModes() {
  std::vector<ui::Resolution> modes = ui::Screen::resolutions();
  // The display lists its largest mode first; the chooser steps up from the smallest.
  std::stable_sort(modes.begin(), modes.end(),
                   [](const ui::Resolution& a, const ui::Resolution& b) {
                     if (a.width != b.width) return a.width < b.width;
                     return a.height < b.height;
                   });
  return modes;
}

std::string ScreenResolution::ResolutionText(int width, int height) {
  return std::to_string(width) + "\xD1\x85" + std::to_string(height);
}

void ScreenResolution::OnStart() {
  // A phone has its one screen: there the chooser stays hidden. A desktop window can take
  // any of its display's sizes and go full screen, so with a window it shows.
  const bool hasWindow = !AppInfo::IsHeadless();
  if (fullscreen) fullscreen->SetActive(hasWindow);
  if (resolution) resolution->SetActive(hasWindow);
  // The chooser starts at the window's size. A window may have a size the display has no
  // mode of (the default 1280 x 720 on a display that only lists its own size): that size
  // joins the list in its place, so the chooser shows what is on the screen.
  const ui::Resolution window{ui::Screen::width(), ui::Screen::height(), 0};
  auto at = std::find_if(avalible_resolution.begin(), avalible_resolution.end(),
                         [&](const ui::Resolution& r) {
                           return r.width == window.width && r.height == window.height;
                         });
  if (at == avalible_resolution.end() && window.width > 0 && window.height > 0) {
    at = std::find_if(
        avalible_resolution.begin(), avalible_resolution.end(), [&](const ui::Resolution& r) {
          return r.width > window.width || (r.width == window.width && r.height > window.height);
        });
    at = avalible_resolution.insert(at, window);
  }
  if (avalible_resolution.empty()) return;
  current_res = static_cast<int>(at - avalible_resolution.begin());
  ShowResolutions();
  if (slider) {
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(last()));
    slider->SetValueWithoutNotify(static_cast<float>(current_res));
  }
  if (left) left->SetInteractable(current_res > 0);
  if (right) right->SetInteractable(current_res < last());
}

void ScreenResolution::ShowResolutions() {
  if (avalible_resolution.empty()) return;
  current_res = std::clamp(current_res, 0, last());
  const ui::Resolution& r = avalible_resolution[static_cast<size_t>(current_res)];
  currentWith = r.width;
  currentHeight = r.height;
  if (text) text->SetText(ResolutionText(r.width, r.height));
}

void ScreenResolution::Skip(int one) {
  if (avalible_resolution.empty()) return;
  current_res = std::clamp(current_res, 0, last());
  const ui::Resolution from = avalible_resolution[static_cast<size_t>(current_res)];
  for (;;) {
    const ui::Resolution& at = avalible_resolution[static_cast<size_t>(current_res)];
    if (at.width != from.width || at.height != from.height) return;
    if ((one < 0 && current_res == 0) || (one > 0 && current_res == last())) return;
    current_res += one;
  }
}

void ScreenResolution::Apply() {
  Prefs::SetInt(kResolutionKey, current_res);
  ShowResolutions();
  ui::Screen::SetResolution(currentWith, currentHeight, fullScreen);
}

void ScreenResolution::ResolutionPlus() {
  if (current_res < last()) {
    if (left) left->SetInteractable(true);
    Skip(+1);
    Apply();
  }
  if (current_res == last() && right) right->SetInteractable(false);
}

void ScreenResolution::ResolutionMinus() {
  if (current_res > 0) {
    if (right) right->SetInteractable(true);
    Skip(-1);
    Apply();
  }
  if (current_res == 0 && left) left->SetInteractable(false);
}

void ScreenResolution::OnValueChange() {
  if (!slider) return;
  const int wanted = static_cast<int>(slider->value());
  if (wanted == current_res) return;
  if (wanted > current_res)
    ResolutionPlus();
  else
    ResolutionMinus();
  slider->SetValueWithoutNotify(static_cast<float>(current_res));
  if (click && slider->isActiveAndEnabled()) click->Play();
}

void ScreenResolution::SetFullScreen() {
  // The state in force before the switch is what is stored.
  Prefs::SetInt(kFullScreenKey, fullScreen ? 1 : 0);
  fullScreen = !fullScreen;
  ui::Screen::SetFullScreen(fullScreen);
  Log::Info("full screen: {}", fullScreen);
}

void ScreenResolution::Reflect(TypeBuilder<ScreenResolution>& t) {
  t.Field("fullscreen", &ScreenResolution::fullscreen);
  t.Field("resolution", &ScreenResolution::resolution);
  t.Field("current_res", &ScreenResolution::current_res);
  t.Field("text", &ScreenResolution::text);
  t.Field("fullScreen", &ScreenResolution::fullScreen);
  t.Field("currentWith", &ScreenResolution::currentWith);
  t.Field("currentHeight", &ScreenResolution::currentHeight);
  t.Field("slider", &ScreenResolution::slider);
  t.Field("left", &ScreenResolution::left);
  t.Field("right", &ScreenResolution::right);
  t.Field("click", &ScreenResolution::click);
  t.Operation("ShowResolutions", &ScreenResolution::ShowResolutions);
  t.Operation("ResolutionPlus", &ScreenResolution::ResolutionPlus);
  t.Operation("ResolutionMinus", &ScreenResolution::ResolutionMinus);
  t.Operation("Skip", &ScreenResolution::Skip);
  t.Operation("SetFullScreen", &ScreenResolution::SetFullScreen);
  t.Operation("OnValueChange", &ScreenResolution::OnValueChange);
}

}  // namespace fw::game
