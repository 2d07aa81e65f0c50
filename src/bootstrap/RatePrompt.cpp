/*
 * Decides when the rating prompt may appear, slides it in and out, and turns its buttons into a
 * stored answer. ShowWindow and HideWindow choose a direction and start the animation; Update then
 * moves timer towards 1 or 0 frame by frame, and Pose derives the background's alpha and the
 * panel's position from it. The object stays active until the closing slide has ended, and only
 * then does Update switch it off.
 */
#include "bootstrap/RatePrompt.h"

#include <algorithm>
#include <cmath>

#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/app/OpenUrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fw::game {

bool RatePrompt::IsRateMeDone() {
  return Prefs::GetInt(PlayerPrefsHelper::RateMeID) == 1;
}

void RatePrompt::SetRateMeDone() {
  Prefs::SetInt(PlayerPrefsHelper::RateMeID, 1);
}

bool RatePrompt::isCanShowRateMeByTimeOrByPrefs() const {
  // The comparison is strict: an offer made at 50 s allows the next one just after 650 s. The
  // starting value of -1000 lets the first through even at time 0.
  return !IsRateMeDone() && Time::time() > lastRateMeWindowsShowed + kOfferInterval;
}

void RatePrompt::OnEnable() {
  timer = 0.0f;
  isAnimating = false;
  if (windowRect_RateMe) windowRect_RateMe->SetAnchoredPosition({0, kHiddenOffset});
  if (bg) bg->color.a = 0.0f;
}

void RatePrompt::ShowWindow() {
  if (!isCanShowRateMeByTimeOrByPrefs()) return;
  // The interval counts from the moment of opening, however long the prompt then stays up.
  lastRateMeWindowsShowed = Time::time();
  // Activating the object resets the animation (OnEnable); the panel comes with it.
  gameObject()->SetActive(true);
  if (windowRect_RateMe) windowRect_RateMe->gameObject()->SetActive(true);
  // Must follow the activation above, because OnEnable clears this flag and the panel would stay
  // at its hidden place.
  isAnimating = true;
  showing = true;
}

void RatePrompt::HideWindow() {
  if (!gameObject()->activeSelf()) return;
  isAnimating = true;
  showing = false;
  // The win panel's advertisement gate gives the panel back by itself once the gate exists;
  // the desktop build shows no advertisement there.
}

void RatePrompt::Update() {
  if (!isAnimating) return;
  const float target = showing ? 1.0f : 0.0f;
  const float step = 3.0f * Time::unscaledDeltaTime();
  // Landing exactly on the target within the last step makes the equality test below reliable. At
  // 3 units per second a full slide takes a third of a second.
  if (std::abs(target - timer) <= step)
    timer = target;
  else
    timer += timer < target ? step : -step;
  Pose();
  if (timer == target) {
    isAnimating = false;
    if (!showing) gameObject()->SetActive(false);
  }
}

void RatePrompt::Pose() {
  const float t = std::clamp(timer, 0.0f, 1.0f);
  if (bg) bg->color.a = t * 0.5f;
  // The sine is zero at both ends, so the bounce never shifts the resting places. Halfway in it
  // adds 100 units: with slide at 0.5 the panel stands at 1100 - 550 - 100 = 450.
  const float bounce = showing ? std::sin(timer * Mathf::PI) * 0.2f * 500.0f : 0.0f;
  const float slide = std::clamp(showCurve.Evaluate(timer), 0.0f, 1.0f);
  if (windowRect_RateMe)
    windowRect_RateMe->SetAnchoredPosition({0, kHiddenOffset - slide * kHiddenOffset - bounce});
}

void RatePrompt::ButtonRateMeNow() {
  OpenUrl(kRatePage);
  // Opening the page counts as the final answer, whereas Later stores nothing and so leaves the
  // prompt to the interval.
  SetRateMeDone();
  HideWindow();
}

void RatePrompt::ButtonRateMeLater() {
  HideWindow();
}

void RatePrompt::ButtonRateMeNever() {
  SetRateMeDone();
  HideWindow();
}

void RatePrompt::Reflect(TypeBuilder<RatePrompt>& t) {
  t.Field("bg", &RatePrompt::bg);
  t.Field("windowRect_RateMe", &RatePrompt::windowRect_RateMe);
  t.Field("showCurve", &RatePrompt::showCurve);
  t.Field("timer", &RatePrompt::timer);
  t.Field("isAnimating", &RatePrompt::isAnimating);
  t.Field("showing", &RatePrompt::showing);
  t.Field("lastRateMeWindowsShowed", &RatePrompt::lastRateMeWindowsShowed);
  t.Operation("ShowWindow", &RatePrompt::ShowWindow);
  t.Operation("HideWindow", &RatePrompt::HideWindow);
  t.Operation("ButtonRateMeNow", &RatePrompt::ButtonRateMeNow);
  t.Operation("ButtonRateMeLater", &RatePrompt::ButtonRateMeLater);
  t.Operation("ButtonRateMeNever", &RatePrompt::ButtonRateMeNever);
}

}  // namespace fw::game
