#pragma once
// The reward read-out of a results panel. On the win panel it pays the gold collected, the
// level's completion bonus (200 + 40 k for level k) and, when the star was taken, the star
// bonus (300 + 80 k), marks the level won and the star earned, and has the level menu select
// the next level. On the game-over panel (`win` false) it pays only the gold collected since
// the last checkpoint: the banked part is paid when the player leaves for the menu.
//
// The double-gold path (`DoubleGoldSucces`, the reward of an advertisement) pays the same sum
// again and counts the shown figure up to twice it over a second.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class CoinCanvasText;
class FirstSelectedUI;

class RevardCoins : public Behaviour {
 public:
  /// A second reward panel within this many seconds of real time logs a warning.
  static constexpr float kSaveInterval = 15.0f;
  static constexpr const char* kTooManySaves = "Too many saves!";

  bool win = true;
  Ref<CoinCanvasText> coinCanvasText;
  Ref<GameObject> ad_buttons;
  Ref<FirstSelectedUI> firstSelectedUI;
  Ref<ui::Text> levelComplete;
  Ref<ui::Text> goldCollected;
  Ref<ui::Text> star_bonus;
  Ref<ui::Text> reward;
  Ref<AudioSource> start;
  Ref<AudioSource> end;
  int levelCompleteCoins = 0;
  int star_coins = 0;
  int totalScore = 0;
  int bonusIndeX = 0;
  int value = 0;
  int sceneIndex = 0;
  float timer = 0.0f;
  /// Real time of the last reward panel.
  static inline double lastSavedTime = 0.0;
  static void ResetStatics() { lastSavedTime = 0.0; }

  /// The completion and star bonuses of level k.
  static int LevelCompleteCoins(int k) { return 200 + 40 * k; }
  static int StarCoins(int k) { return 300 + 80 * k; }

  void OnEnable() override;
  void Update() override;

  /// Pays totalScore into the profile's gold.
  void Revard();
  /// The double-gold reward: pays again and counts the shown figure up to twice.
  void DoubleGoldSucces();
  /// The advertisement request for double gold: there are none on this platform.
  void TRY_Double_Gold() {}

  static void Reflect(TypeBuilder<RevardCoins>& t);

 private:
  int Score() const;
  void OfferRatePrompt(int sceneIndex);
  bool doubling_ = false;
};

}  // namespace fw::game
