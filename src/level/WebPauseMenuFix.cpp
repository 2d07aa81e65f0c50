/*
 * On each enable, first decides which optional buttons are shown, then gathers the shown rows,
 * sizes the card from their number and places them. The order matters, because the gathering reads
 * the visibility just set.
 */
#include "level/WebPauseMenuFix.h"

#include "ads/AdManager.h"
#include "bootstrap/PlatformManager.h"
#include "level/CheckPointManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "world/Visibility.h"

namespace fw::game {

void WebPauseMenuFix::OnEnable() {
  const bool phone = PlatformManager::IsRunningOnMobile();
  // With advertising off the offer always stands; with it on, a free revive or a ready rewarded
  // advertisement is needed.
  const bool offer = !AdManager::advertisingEnabled || AdManager::isFreeReviveAvailable ||
                     AdManager::RewardReady();
  const bool withCheckPoint = CheckPointManager::checkPointNumber > 0 && offer;
  SetShown(checkPoint, withCheckPoint);
  SetShown(checkPointAdv,
           withCheckPoint && AdManager::advertisingEnabled && !AdManager::isFreeReviveAvailable);
  SetShown(controls, !phone);

  std::vector<GameObject*> rows;
  // The order here is the order on screen, top to bottom. checkPointAdv is left out, so it adds no
  // row.
  for (const Ref<GameObject>& row : {resume, restart, checkPoint, controls, mainMenu}) {
    if (Shown(row)) rows.push_back(row.get());
  }
  // Below, rows.back() and rows.size() - 1 both need at least one row.
  if (rows.empty()) return;
  const auto* last = rows.back()->GetComponent<ui::RectTransform>();
  // With the default spacing, four rows and a last button 100 high: 215 + 132 * 3 + 100 + 90 =
  // 801.
  const float height = top + pitch * static_cast<float>(rows.size() - 1) +
                       (last ? last->sizeDelta().y : 0.0f) + bottom;
  if (menuConstruction) {
    menuConstruction->SetSizeDelta({menuConstruction->sizeDelta().x, height});
  }
  // Rows hang by their top edges from the card's, so the card can grow and shrink around them.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (auto* rect = rows[i]->GetComponent<ui::RectTransform>()) {
      // Only y changes; with the defaults the fourth row lands at -215 - 132 * 3 = -611.
      rect->SetAnchoredPosition({rect->anchoredPosition().x, -top - pitch * static_cast<float>(i)});
    }
  }
}

void WebPauseMenuFix::Reflect(TypeBuilder<WebPauseMenuFix>& t) {
  t.Field("menuConstruction", &WebPauseMenuFix::menuConstruction);
  t.Field("resume", &WebPauseMenuFix::resume);
  t.Field("restart", &WebPauseMenuFix::restart);
  t.Field("checkPoint", &WebPauseMenuFix::checkPoint);
  t.Field("checkPointAdv", &WebPauseMenuFix::checkPointAdv);
  t.Field("controls", &WebPauseMenuFix::controls);
  t.Field("mainMenu", &WebPauseMenuFix::mainMenu);
  t.Field("pitch", &WebPauseMenuFix::pitch);
  t.Field("top", &WebPauseMenuFix::top);
  t.Field("bottom", &WebPauseMenuFix::bottom);
}

}  // namespace fw::game
