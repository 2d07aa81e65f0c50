#pragma once
// A headless world with a 1920 × 1080 screen and a screen-space canvas laid out at its
// reference resolution (scale 1), plus helpers that build elements, and synthetic input.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTypes.h"

namespace fw::ui::testing {

class UiTest : public ::testing::Test {
 public:
  void SetUp() override {
    RegisterUiTypes();
    Screen::SetHeadlessSize(1920, 1080);
    SetUiInputProvider(nullptr);
    canvasObject = GameObject::Create("Canvas");
    canvasRect = canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  void TearDown() override {
    SetUiInputProvider(nullptr);
    Screen::SetHeadlessSize(1280, 720);
  }

  /// An element under parent (the canvas when null), anchored at the parent's centre.
  RectTransform* Element(const std::string& name, Vector2 position, Vector2 size,
                         Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    RectTransform* rt = object->AddComponent<RectTransform>();
    rt->SetParent(parent ? parent : canvasRect, false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  template <class T>
  T* Add(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    return Element(name, position, size, parent)->gameObject()->AddComponent<T>();
  }
  /// A button with an image to hit and tint.
  Button* MakeButton(const std::string& name, Vector2 position, Vector2 size = {200, 80},
                     Transform* parent = nullptr) {
    RectTransform* rt = Element(name, position, size, parent);
    rt->gameObject()->AddComponent<Image>();
    return rt->gameObject()->AddComponent<Button>();
  }

  /// Screen point of a canvas point (the canvas centre is the screen centre at scale 1).
  static Vector2 ToScreen(Vector2 canvasPoint) { return canvasPoint + Vector2(960, 540); }

  static UiInput PointerAt(Vector2 canvasPoint, bool down = false, bool up = false) {
    UiInput in;
    in.mousePresent = true;
    in.mousePosition = ToScreen(canvasPoint);
    in.mouseDown = down;
    in.mouseUp = up;
    return in;
  }
  /// Press and release at one point (two frames of input).
  void Click(Vector2 canvasPoint) {
    eventSystem->Process(PointerAt(canvasPoint, true, false));
    eventSystem->Process(PointerAt(canvasPoint, false, true));
  }
  static UiInput Move(Vector2 direction) {
    UiInput in;
    in.move = direction;
    return in;
  }

  TestWorld world;
  GameObject* canvasObject = nullptr;
  RectTransform* canvasRect = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* eventSystem = nullptr;
};

}  // namespace fw::ui::testing
