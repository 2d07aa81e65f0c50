#pragma once
// The advertising manager, as far as the level's menus reach it today: the advertising
// switch, the one free checkpoint restart of a level, and the rewarded advertisement that
// buys the next one. The desktop build ships with the switch off, so nothing here ever
// shows an advertisement; the mediation itself comes with the advertising work.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw::game {

class AdManager : public Behaviour {
 public:
  /// The live manager; absent until the advertising work places one.
  static inline Ref<AdManager> I;
  /// The advertising switch, a setting of the build: off on the desktop.
  static inline bool advertisingEnabled = false;
  /// The free checkpoint restart of the level entered last is still unused.
  static inline bool isFreeReviveAvailable = true;
  /// The player turned the web sound off: advertisements play silent.
  static inline bool noSouds = false;

  /// A rewarded advertisement is loaded and may be shown.
  bool IsRewardAvailable() const { return false; }
  /// Asks for a rewarded advertisement; a granted reward restarts from the checkpoint of the
  /// window that asked (the pause menu or a results panel).
  void ShowRewardedVideo(bool isPauseWindow) { lastRewarded_isPauseWindow = isPauseWindow; }
  bool lastRewarded_isPauseWindow = false;

  /// The switch is on and a rewarded advertisement is ready (false without a manager).
  static bool RewardReady() { return advertisingEnabled && I && I->IsRewardAvailable(); }

  /// Puts the statics above back to their start values (ResetGameStatics, for test worlds).
  static void ResetStatics() {
    I = nullptr;
    advertisingEnabled = false;
    isFreeReviveAvailable = true;
    noSouds = false;
  }
};

}  // namespace fw::game
