/*
 * Opens each of four menu panels in turn and checks that the camera glides to an anchor, then
 * returns to its local origin once the panel is hidden.
 */
#include "camera/BigCarCamera.h"

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace fw::game {
namespace {

TEST(BigCarCamera, GlidesToTheAnchorWhileAPanelIsOpenAndHomeAfter) {
  GameTestWorld world;
  GameObject* rig = GameObject::Create("MenuRig");
  rig->transform()->SetPosition({100, 0, 0});
  GameObject* anchor = GameObject::Create("Anchor");
  // Anchor and camera share one parent, so their local positions compare directly. With the rig at
  // x = 100, mixing up local and world positions would miss by far.
  anchor->transform()->SetParent(rig->transform(), false);
  anchor->transform()->SetLocalPosition({0, 2, -5});
  GameObject* camera = GameObject::Create("Offset");
  camera->transform()->SetParent(rig->transform(), false);
  auto* big = camera->AddComponent<BigCarCamera>();
  big->cameraOffSetAnhor = anchor->transform();
  GameObject* panels[4];
  Ref<GameObject>* slots[4] = {&big->carSelect, &big->mainMenu, &big->settings, &big->credits};
  for (int i = 0; i < 4; ++i) {
    panels[i] = GameObject::Create("Panel");
    // All panels start hidden, so each pass of the loop below has just one open.
    panels[i]->SetActive(false);
    *slots[i] = panels[i];
  }

  for (GameObject* panel : panels) {
    panel->SetActive(true);
    world.RunSeconds(10);
    EXPECT_LT((camera->transform()->localPosition() - Vector3(0, 2, -5)).magnitude(), 0.01f);
    panel->SetActive(false);
    world.RunSeconds(10);
    EXPECT_LT(camera->transform()->localPosition().magnitude(), 0.01f);
  }
  // Home counts from a hundred-thousandth of a metre: there it stops, rather than creeping on.
  world.RunSeconds(60);
  const Vector3 home = camera->transform()->localPosition();
  EXPECT_LT(home.magnitude(), 1e-5f);
  world.RunSeconds(1);
  // Exact equality is intended: a camera still easing home would differ slightly after another
  // second.
  EXPECT_EQ(camera->transform()->localPosition(), home);
}

}  // namespace
}  // namespace fw::game
