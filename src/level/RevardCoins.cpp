/*
 * Settles the gold of a results panel whenever the panel is enabled: OnEnable works out the sum
 * and fills the texts, and Revard adds it to the stored gold. DoubleGoldSucces pays from the
 * totalScore left by that first pass, so the panel must have been enabled before it is called. It
 * then starts a count-up that Update carries on frame by frame, with doubling_ and timer as the
 * link between them.
 */
#include "level/RevardCoins.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/RatePrompt.h"
#include "input/FirstSelectedUI.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

void Show(const Ref<ui::Text>& text, int amount) {
  if (text) text->SetText(std::to_string(amount));
}

}  // namespace

int RevardCoins::Score() const {
  // An unset counter counts as no gold, so a win can still pay its bonuses.
  return coinCanvasText ? coinCanvasText->score : 0;
}

void RevardCoins::OnEnable() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  if (!coinCanvasText) coinCanvasText = level->coinCanvasText;
  if (level->controlsUI) level->controlsUI->SetActive(false);
  if (win) {
    PlayerPrefsHelper::onTestDriveCar.clear();
    const int k = sceneIndex = SceneManager::GetActiveScene().buildIndex();
    // The won mark is keyed k - 1, but the star mark below is keyed k: level 3 writes entry 2 of
    // kLevels and entry 3 of kStars.
    const std::string won = KeyName(ProfileKeys::kLevels, k - 1);
    if (Prefs::GetInt(won) != 1) Prefs::SetInt(won, 1);
    Prefs::SetInt(PlayerPrefsHelper::LevelSelectedID, k);
    if (ad_buttons) ad_buttons->SetActive(false);
    levelCompleteCoins = LevelCompleteCoins(k);
    bonusIndeX = 20 * k;
    if (level->starReward) {
      star_coins = StarCoins(k);
      Prefs::SetInt(KeyName(ProfileKeys::kStars, k), 1);
    } else {
      // Cleared explicitly, or a panel enabled again could add the star bonus of an earlier pass.
      star_coins = 0;
    }
    Show(star_bonus, star_coins);
    Show(levelComplete, levelCompleteCoins);
    // Level 3 with 50 gold and the star gives 50 + 320 + 540 = 910.
    totalScore = Score() + levelCompleteCoins + star_coins;
    Show(reward, totalScore);
    OfferRatePrompt(k);
  }
  Show(goldCollected, Score());
  Revard();
}

// From the third level on, a win may ask for a rating, unless an advertisement is due (the
// desktop build shows none). The prompt keeps its own 600 s and "rm" rules.
void RevardCoins::OfferRatePrompt(int sceneIndex) {
  // The parameter sceneIndex hides the field of the same name; OnEnable gives both the same
  // number.
  PlatformManager* platform = PlatformManager::I.get();
  if (!platform || !platform->ratePrompt || sceneIndex <= 2 || AdManager::advertisingEnabled)
    return;
  if (platform->ratePrompt->isCanShowRateMeByTimeOrByPrefs()) platform->ratePrompt->ShowWindow();
}

void RevardCoins::Revard() {
  // What the game-over panel pays is the part of the gold not yet banked at a checkpoint.
  // Never below nothing: the counter starts from the banked gold, so only a counter set back
  // by hand could be behind it.
  if (!win) totalScore = std::max(0, Score() - CheckPointManager::goldCount);
  // Adds to the stored sum on every call, so calling twice pays twice. DoubleGoldSucces relies on
  // that.
  Prefs::SetInt(PlayerPrefsHelper::CoinsID, Prefs::GetInt(PlayerPrefsHelper::CoinsID) + totalScore);
  const double now = Time::realtimeSinceStartup();
  // Only decides whether a warning is logged; the payment is already made. A warned call leaves
  // lastSavedTime alone: after payments at 100, 110 and 116 s, the second warns and the third, 16
  // s after the first, does not.
  if (lastSavedTime > 0.0 && now - lastSavedTime <= kSaveInterval) {
    PlatformManager::DebugLog(kTooManySaves);
  } else {
    lastSavedTime = now;
  }
}

void RevardCoins::DoubleGoldSucces() {
  Revard();
  if (ad_buttons) ad_buttons->SetActive(false);
  if (firstSelectedUI) {
    firstSelectedUI->SetEnabled(false);
    firstSelectedUI->SetEnabled(true);
  }
  if (start) start->Play();
  // A finished count leaves timer at 1 or more, and without this reset Update would skip the next
  // count-up.
  timer = 0.0f;
  doubling_ = true;
}

void RevardCoins::Update() {
  if (!doubling_) return;
  if (timer < 1.0f) {
    timer += Time::deltaTime();
    if (reward) {
      // With a total of 910, half a second in shows 910 + 455 = 1365. The last step may carry
      // timer past 1, and the clamp keeps the figure from exceeding twice the total.
      const float shown = static_cast<float>(totalScore) +
                          std::clamp(timer, 0.0f, 1.0f) * static_cast<float>(totalScore);
      reward->SetText(std::to_string(static_cast<int>(shown)));
    }
    return;
  }
  doubling_ = false;
  if (start) start->Stop();
  if (end) end->Play();
  // Written from the integer sum, so the final figure does not depend on the float steps.
  Show(reward, 2 * totalScore);
}

void RevardCoins::Reflect(TypeBuilder<RevardCoins>& t) {
  t.Field("win", &RevardCoins::win);
  t.Field("coinCanvasText", &RevardCoins::coinCanvasText);
  t.Field("ad_buttons", &RevardCoins::ad_buttons);
  t.Field("firstSelectedUI", &RevardCoins::firstSelectedUI);
  t.Field("levelComplete", &RevardCoins::levelComplete);
  t.Field("goldCollected", &RevardCoins::goldCollected);
  t.Field("star_bonus", &RevardCoins::star_bonus);
  t.Field("reward", &RevardCoins::reward);
  t.Field("start", &RevardCoins::start);
  t.Field("end", &RevardCoins::end);
  t.Field("levelCompleteCoins", &RevardCoins::levelCompleteCoins);
  t.Field("star_coins", &RevardCoins::star_coins);
  t.Field("totalScore", &RevardCoins::totalScore);
  t.Field("bonusIndeX", &RevardCoins::bonusIndeX);
  t.Field("value", &RevardCoins::value);
  t.Field("sceneIndex", &RevardCoins::sceneIndex);
  t.Field("timer", &RevardCoins::timer);
}

}  // namespace fw::game
