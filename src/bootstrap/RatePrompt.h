#pragma once
// The prompt that asks the player to rate the game: it slides down from the top with a small
// bounce over a half-dark background and offers rate now, later and never. It is offered
// after a car is bought and on a level's win panel, at most once per 600 s of game time, and
// never again once the player has rated or declined for good ("rm" = 1). It lives with the
// platform manager, so its timer survives scene loads; it animates in real time, so it comes
// in while the game is paused. While it is shown the menus' buttons ignore presses.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"

namespace fw {
template <class T>
class TypeBuilder;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class RatePrompt : public Behaviour {
 public:
  /// Seconds of game time between two offers.
  static constexpr double kOfferInterval = 600.0;
  /// The panel's height above its shown place while hidden.
  static constexpr float kHiddenOffset = 1100.0f;
  /// The page a rating goes to: the game's own page, the desktop's store for it.
  static constexpr const char* kRatePage = "https://flipwheel.org/";

  /// The full-screen background, up to half dark.
  Ref<ui::Image> bg;
  Ref<ui::RectTransform> windowRect_RateMe;
  /// The slide's shape over the animation time 0..1.
  Curve showCurve = Curve::EaseInOut(0, 0, 1, 1);
  float timer = 0.0f;
  bool isAnimating = false;
  bool showing = true;
  /// Game time of the last offer; far back, so the first is always allowed.
  double lastRateMeWindowsShowed = -1000.0;

  void OnEnable() override;
  void Update() override;

  bool isCanShowRateMeByTimeOrByPrefs() const;
  static bool IsRateMeDone();
  static void SetRateMeDone();
  /// Offers the prompt (nothing when it is not allowed now).
  void ShowWindow();
  void HideWindow();
  void ButtonRateMeNow();
  void ButtonRateMeLater();
  void ButtonRateMeNever();

  static void Reflect(TypeBuilder<RatePrompt>& t);

 private:
  void Pose();
};

}  // namespace fw::game
