/*
 * Keeps one car of a list on show as a child of its own transform. Start and the button share one
 * display step, which mends the index and records the new instance; the button then removes the
 * old car, relying on it being the first child.
 */
#include "cargen/carChanger.h"

#include "platform/content/Instantiate.h"
#include "platform/core/AppInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace fw::game {

void carChanger::Show() {
  if (carNum < 0 || carNum >= static_cast<int>(cars.size())) carNum = 0;
  // The conditional makes a temporary, which the const reference keeps alive to the end of the
  // method.
  const Ref<GameObject>& shown =
      cars.empty() ? Ref<GameObject>() : cars[static_cast<size_t>(carNum)];
  if (!shown) return;
  // Where the spot is, unturned, as its child.
  car = Instantiate(shown.get(), transform()->position(), Quaternion::identity(), transform());
}

void carChanger::OnStart() {
  Show();
}

void carChanger::changeCarNumber() {
  if (cars.empty()) return;
  carNum = carNum + 1 >= static_cast<int>(cars.size()) ? 0 : carNum + 1;
  // The first child is the car shown until now; the new one is added after it.
  Transform* previous = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  Show();
  // If the new entry is empty, Show leaves car unchanged, so previous is still car's transform and
  // the old car stays.
  if (previous && previous != (car ? car->transform() : nullptr)) Destroy(previous->gameObject());
}

void carChanger::Restart() {
  SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

void carChanger::Quit() {
  AppInfo::RequestQuit();
}

void carChanger::Reflect(TypeBuilder<carChanger>& t) {
  t.Field("cars", &carChanger::cars);
  t.Field("carNum", &carChanger::carNum);
  t.Operation("changeCarNumber", &carChanger::changeCarNumber);
  t.Operation("Restart", &carChanger::Restart);
  t.Operation("Quit", &carChanger::Quit);
}

}  // namespace fw::game
