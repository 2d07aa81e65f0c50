#pragma once
// A drift zone: the car entering it is told to drift at the zone's angle (its DriftSystem)
// and its front tyres turn to that angle; leaving it ends the drift. A finish zone does
// nothing to a car slower than 30 m/s: a crawl over the line is no slide.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class DriftSystem;

class DriftTrigger : public Behaviour {
 public:
  static constexpr float kFinishSpeed = 30.0f;

  /// The car's drift system, taken before the first frame.
  Ref<DriftSystem> rot;
  /// Degrees the car's body yaws to inside the zone.
  float angle = 30.0f;
  bool finish = false;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static void Reflect(TypeBuilder<DriftTrigger>& t);

 private:
  DriftSystem* System();

  int inside_ = 0;
};

}  // namespace fw::game
