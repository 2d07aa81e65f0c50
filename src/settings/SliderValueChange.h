#pragma once
// A settings slider's two step buttons: each moves the value by one, and the button that
// cannot go further is disabled. The slider's own change plays the click.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
class Slider;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class SliderValueChange : public Behaviour {
 public:
  Ref<ui::Slider> slider;
  /// Copied from the slider.
  float max = 0.0f;
  float min = 0.0f;
  Ref<ui::Button> left;
  Ref<ui::Button> right;
  Ref<AudioSource> click;

  void OnEnable() override;
  void OnValueChange();
  void ValuePlus();
  void ValueMinus();

  static void Reflect(TypeBuilder<SliderValueChange>& t);
};

}  // namespace fw::game
