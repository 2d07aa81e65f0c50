#pragma once
// A gold coin on the track, a flip's reward coin, or the level's star. The car picks it up
// by touching it (its body or a wheel); it then flies, in the camera's view, into the gold
// counter in the top-left corner, shrinking on the way, and pays when it gets there: a coin
// adds `revard` to the counter, the star lights the star icon. The flight runs on physics
// steps, so it stands still while the game is paused and goes on afterwards; it also waits
// while a results panel is shown or the level is being left.
//
// The templates ("COINS/Coin", "COINS/Star", "COINS/FlipCoin") are made here in code: a
// spinning gold disc with a raised rim and face, and a fat five-pointed star.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "world/CoinValue.h"

namespace fw {
class AudioSource;
class Camera;
class Collider;
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CoinCanvasText;

class Coins : public CoinValue {
 public:
  /// Template paths.
  static constexpr const char* kCoinTemplate = "COINS/Coin";
  static constexpr const char* kStarTemplate = "COINS/Star";
  /// How far the look spins, degrees per second of scaled time.
  static constexpr float kSpinSpeed = 180.0f;

  Ref<AudioSource> audioSource;
  Ref<CoinCanvasText> coinCanvasText;
  Ref<Camera> cameraMain;
  bool isPicked = false;
  bool isActive = false;  ///< flying to the counter
  bool temp = true;       ///< the start of the flight is still to be stored
  std::vector<Vector3> frustumCorners = std::vector<Vector3>(4);
  Vector3 localSpaceCorner;
  Vector3 localScale = Vector3::one();
  Vector3 localPos;
  float timer = 0.0f;
  /// The spinning look (a child), turned every frame until the pickup.
  Ref<Transform> look;

  void OnStart() override;
  void Update() override;
  void PhysicsUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  /// The pickup: the collider off, the sound, and the flight begins from where it is.
  void PickUp();

  static void Reflect(TypeBuilder<Coins>& t);

 private:
  void Arrive();
};

/// Lets Resources make the coin, star and flip-coin templates; safe to call more than once.
void RegisterCoinTemplates();

}  // namespace fw::game
