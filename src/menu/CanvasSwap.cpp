/*
 * Shows and hides the menu's canvases for the moves between the car stand and the levels. Going
 * back to the stand takes two calls: SwapToMain shows its objects but leaves levelsCanvas on, and
 * SwapToCarsAni hides that one.
 */
#include "menu/CanvasSwap.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/EventSystem.h"

namespace fw::game {
namespace {

void ClearSelection() {
  if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

}  // namespace

void CanvasSwap::SwapToMain() {
  if (mainCanvas) mainCanvas->SetActive(true);
  // Cleared before carSelect comes on, so a focus taken as it is enabled is kept.
  ClearSelection();
  if (carSelect) carSelect->SetActive(true);
}

void CanvasSwap::SwapToLevels() {
  ClearSelection();
  if (mainCanvas) mainCanvas->SetActive(false);
  if (levelsCanvas) levelsCanvas->SetActive(true);
}

void CanvasSwap::SwapToCarsAni() {
  if (levelsCanvas) levelsCanvas->SetActive(false);
}

void CanvasSwap::Reflect(TypeBuilder<CanvasSwap>& t) {
  t.Field("mainCanvas", &CanvasSwap::mainCanvas);
  t.Field("levelsCanvas", &CanvasSwap::levelsCanvas);
  t.Field("carSelect", &CanvasSwap::carSelect);
  t.Operation("SwapToMain", &CanvasSwap::SwapToMain);
  t.Operation("SwapToLevels", &CanvasSwap::SwapToLevels);
  t.Operation("SwapToCarsAni", &CanvasSwap::SwapToCarsAni);
}

}  // namespace fw::game
