#pragma once
// The frame-rate counter: every half second of real time it counts the frames drawn since the
// last count and shows "FPS: n" in the text on its object. Other components (the adaptive
// resolution, the frame-rate caps) read the last count.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class FPSCounter : public Behaviour {
 public:
  /// Seconds of real time between counts.
  float frequency = 0.5f;
  Ref<ui::Text> fps_label;
  float my_last_time = 0.0f;
  int my_last_frame_count = 0;

  /// The last count, in frames per second.
  int FramesPerSec() const { return framesPerSec_; }
  /// Tests and tools that drive the counter's readers directly.
  void SetFramesPerSec(int fps) { framesPerSec_ = fps; }

  void OnStart() override;
  void Update() override;

  /// A corner label with its counter on `object`: a screen's frame-counter object, covering
  /// the screen, which the frame-counter switch shows and hides.
  static FPSCounter* AddTo(GameObject* object);

  static void Reflect(TypeBuilder<FPSCounter>& t);

 private:
  int framesPerSec_ = 0;
};

}  // namespace fw::game
