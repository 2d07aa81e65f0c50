/*
 * Switches a results panel from its restart-only layout to the one with a checkpoint button.
 * OnEnable asks CheckpointOffered, which combines the static checkpoint number with the
 * advertising state, and on a yes hides one set of objects, shows another, moves the restart group
 * and redirects the focus. The change is made at most once for each panel and is not undone here.
 */
#include "level/CheckPointTextActivator.h"

#include "ads/AdManager.h"
#include "input/FirstSelectedUI.h"
#include "level/CheckPointManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "world/Visibility.h"

namespace fw::game {

// Number 0 is the level start, so it offers nothing. With advertising off, a reached checkpoint is
// enough; with it on, a free revive or a rewarded advertisement that is ready is needed as well.
bool CheckPointTextActivator::CheckpointOffered() {
  if (CheckPointManager::checkPointNumber <= 0) return false;
  return !AdManager::advertisingEnabled || AdManager::isFreeReviveAvailable ||
         AdManager::RewardReady();
}

void CheckPointTextActivator::OnEnable() {
  // A refusal leaves switched_ false, so a panel enabled again later can still switch, for
  // instance once an advertisement has become ready.
  if (switched_ || !CheckpointOffered()) return;
  switched_ = true;
  for (const Ref<GameObject>* hidden :
       {&restartText, &restartImage, &checkpointImageAdRes, &menuStandart}) {
    SetShown(*hidden, false);
  }
  for (const Ref<GameObject>* shown :
       {&checkpointText, &checkpointImage, &checkpointImageAd2, &restartSmall, &menuSmall}) {
    SetShown(*shown, true);
  }
  if (ui::RectTransform* group = restartStadart.get()) {
    group->SetAnchoredPosition({kCheckpointX, kCheckpointY});
    // The scale multiplies the present one, so a second run would enlarge the group to 1.15 *
    // 1.15, about 1.32 times; switched_ prevents that.
    group->SetLocalScale(group->localScale() * kCheckpointScale);
  }
  // The focus starts on the checkpoint button: the button the panel would focus is hidden.
  if (auto* focus = GetComponent<FirstSelectedUI>(); focus && checkpointImage) {
    // Both the first and the last selection are replaced, so neither still names a button hidden
    // above.
    focus->firstSelected = checkpointImage;
    focus->lastSelected = checkpointImage;
    if (ui::EventSystem* events = ui::EventSystem::current())
      events->SetSelectedGameObject(checkpointImage.get());
  }
  // The mark says the next restart from here costs an advertisement.
  SetShown(checkpointAdsIcon, AdManager::advertisingEnabled && !AdManager::isFreeReviveAvailable);
}

void CheckPointTextActivator::Reflect(TypeBuilder<CheckPointTextActivator>& t) {
  t.Field("restartText", &CheckPointTextActivator::restartText);
  t.Field("checkpointText", &CheckPointTextActivator::checkpointText);
  t.Field("restartImage", &CheckPointTextActivator::restartImage);
  t.Field("checkpointImage", &CheckPointTextActivator::checkpointImage);
  t.Field("checkpointImageAdRes", &CheckPointTextActivator::checkpointImageAdRes);
  t.Field("checkpointImageAd2", &CheckPointTextActivator::checkpointImageAd2);
  t.Field("menuStandart", &CheckPointTextActivator::menuStandart);
  t.Field("restartSmall", &CheckPointTextActivator::restartSmall);
  t.Field("menuSmall", &CheckPointTextActivator::menuSmall);
  t.Field("checkpointAdsIcon", &CheckPointTextActivator::checkpointAdsIcon);
  t.Field("restartStadart", &CheckPointTextActivator::restartStadart);
  t.Field("switched", &CheckPointTextActivator::switched_);
}

}  // namespace fw::game
