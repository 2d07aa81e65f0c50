#pragma once
// The shark of a shark pool. It cruises the pool from end to end just under the surface, its
// fin showing. Once the pool's trigger has been handed the wreck (the level's Grinder is
// `pool`) and the wreck's body is down in the water, it turns and rushes at it, takes the
// pieces in its jaws and drags them down to the floor; it never leaves the water. Game time drives
// it, so a pause or a slow motion holds it.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SharkSwim : public Behaviour {
 public:
  enum Phase { kCruise = 0, kLunge = 1, kDive = 2, kDone = 3 };

  /// The object the pool's ExplosionCarTrigger hands the wreck to.
  Ref<Transform> pool;
  /// The ends of its beat along the pool (x), the height it cruises at and the floor's.
  float from = 0.0f;
  float to = 10.0f;
  float cruiseY = 0.0f;
  float floorY = -4.0f;
  /// m/s cruising, rushing at the wreck, going down with it.
  float speed = 3.0f;
  float lungeSpeed = 11.0f;
  float diveSpeed = 2.0f;
  /// +1 swimming towards `to`, -1 back.
  float heading = 1.0f;
  int phase = kCruise;

  void Update() override;

  static void Reflect(TypeBuilder<SharkSwim>& t);

 private:
  /// Faces its nose (its own +z) along `direction`.
  void Face(Vector3 direction);
  void Cruise(float dt);
  /// The wreck's heaviest piece (its body), or null.
  Rigidbody* WreckBody() const;
  void Capture();

  float wave_ = 0.0f;
  std::vector<Rigidbody*> held_;
  std::vector<Vector3> offsets_;
};

}  // namespace fw::game
