/*
 * Builds the coin and star pickups in code and runs them from touch to payment.
 * RegisterCoinTemplates offers the built objects under "COINS/". In play, a touch leads to PickUp,
 * which hangs the object on the camera; PhysicsUpdate then flies it to the view's top-left corner
 * while it shrinks, and Arrive pays and destroys it. The flags isPicked and isActive mark these
 * stages, and nothing is credited before Arrive.
 */
#include "level/Coins.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "soundgen/SoundBank.h"
#include "world/GameLayers.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// The pickup volume: a little larger than the look, and as wide as the road, so a car on the
// racing line takes the coin whatever lane it keeps.
constexpr Vector3 kCoinPickup(1.3f, 1.3f, 6.0f);
constexpr Vector3 kStarPickup(1.8f, 1.8f, 6.0f);

// The flight lasts 1 / kFlightRate seconds of physics time.
constexpr float kFlightRate = 2.0f;

std::shared_ptr<Material> Gold(const char* name, Color colour, Color glow) {
  auto material = Material::Create(name);
  material->color = colour;
  material->emissionColor = glow;
  material->smoothness = 0.85f;
  material->specular = 0.9f;
  return material;
}

void Show(GameObject* object, MeshData mesh, std::shared_ptr<Material> material) {
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Create(std::move(mesh), object->name()));
  renderer->SetSharedMaterial(std::move(material));
}

GameObject* Child(GameObject* parent, const char* name, Scene into) {
  GameObject* child = GameObject::Create(name, into);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

// A fat five-pointed star in the XY plane, facing -Z (the side camera) and +Z, its faces
// rising to a ridge at the middle, every triangle flat-shaded so its facets catch the sun.
MeshData StarMesh(float outer, float inner, float edge, float bulge) {
  // The outline has ten points, 36 degrees apart, starting straight up at 90 degrees. Even ones
  // lie on the outer radius and odd ones on the inner: point 0 is the top spike at (0, outer),
  // point 1 the notch at 126 degrees.
  MeshData m;
  constexpr int kPoints = 5;
  std::vector<Vector3> rim;
  for (int i = 0; i < 2 * kPoints; ++i) {
    const float a = Mathf::PI * 0.5f + static_cast<float>(i) * Mathf::PI / kPoints;
    const float r = i % 2 == 0 ? outer : inner;
    rim.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
  }
  // Each triangle gets three vertices of its own. Shared vertices would let RecalculateNormals
  // blend neighbouring facets and round off the ridges.
  auto triangle = [&](Vector3 a, Vector3 b, Vector3 c) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {a, b, c});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
  };
  const size_t n = rim.size();
  for (int side : {-1, 1}) {
    const Vector3 tip(0, 0, side * bulge);
    const Vector3 out(0, 0, side * edge);
    for (size_t i = 0; i < n; ++i) {
      const Vector3 a = rim[i] + out, b = rim[(i + 1) % n] + out;
      // The two sides mirror each other in Z, which reverses the winding, so the corner order is
      // swapped on the -Z side to keep both facing outwards.
      if (side < 0) {
        triangle(tip, b, a);
      } else {
        triangle(tip, a, b);
      }
    }
  }
  // The wall joins the two outlines with two triangles per edge. With the 20 facets above, that
  // makes 40 triangles and 120 vertices.
  for (size_t i = 0; i < n; ++i) {
    const Vector3 a = rim[i], b = rim[(i + 1) % n];
    const Vector3 front(0, 0, -edge), back(0, 0, edge);
    triangle(a + front, b + front, b + back);
    triangle(a + front, b + back, a + back);
  }
  m.RecalculateNormals();
  return m;
}

// A coin: a gold disc facing the side camera, its face raised inside a rim; `size` is its
// diameter. The look spins about the vertical.
GameObject* MakeCoin(const std::string& name, float size, Scene into) {
  GameObject* root = GameObject::Create(name, into);
  root->SetLayer(GameLayers::kZones);
  auto* box = root->AddComponent<BoxCollider>();
  // kCoinPickup is meant for a coin of size 0.9, which gets it unchanged; a size of 1.8 would
  // double it to 2.6 by 2.6 by 12.
  box->SetSize(kCoinPickup * (size / 0.9f));
  box->SetIsTrigger(true);
  auto* coin = root->AddComponent<Coins>();
  GameObject* look = Child(root, "Look", into);
  // Only this child is spun by Update, so the trigger box on the root keeps its direction across
  // the road.
  coin->look = look->transform();
  GameObject* disc = Child(look, "Disc", into);
  disc->transform()->SetLocalEulerAngles({90, 0, 0});
  const float r = size * 0.5f;
  Show(disc, MeshBuilder::Cylinder(r, size * 0.11f, 32),
       Gold("CoinRim", Color(1.0f, 0.74f, 0.16f), Color(0.28f, 0.18f, 0.0f)));
  GameObject* face = Child(look, "Face", into);
  face->transform()->SetLocalEulerAngles({90, 0, 0});
  // The face is narrower but thicker than the disc, which makes the raised middle: at size 0.9 its
  // radius is 0.324 inside 0.45, and its thickness 0.144 against 0.099.
  Show(face, MeshBuilder::Cylinder(r * 0.72f, size * 0.16f, 32),
       Gold("CoinFace", Color(1.0f, 0.86f, 0.34f), Color(0.34f, 0.25f, 0.04f)));
  auto* sound = root->AddComponent<AudioSource>();
  sound->clip = SoundBank::Get("coin");
  // The clip must wait for PickUp; otherwise a coin could sound as soon as it is spawned.
  sound->playOnAwake = false;
  coin->audioSource = sound;
  return root;
}

GameObject* MakeStar(Scene into) {
  GameObject* root = GameObject::Create("Star", into);
  root->SetLayer(GameLayers::kZones);
  auto* box = root->AddComponent<BoxCollider>();
  box->SetSize(kStarPickup);
  box->SetIsTrigger(true);
  auto* star = root->AddComponent<Coins>();
  // These two fields turn the shared component into a star: Arrive then lights the star reward and
  // adds no gold. No sound is attached here, since OnStart takes the one held by SoundManager.
  star->isCoin = false;
  star->revard = 0;
  GameObject* look = Child(root, "Look", into);
  star->look = look->transform();
  GameObject* body = Child(look, "Body", into);
  Show(body, StarMesh(0.85f, 0.38f, 0.12f, 0.3f),
       Gold("Star", Color(1.0f, 0.8f, 0.18f), Color(0.55f, 0.38f, 0.02f)));
  return root;
}

// Names are compared without the "COINS/" prefix, and an unknown one gives null.
GameObject* MakeCoinTemplate(std::string_view name, Scene into) {
  if (name == "Coin") return MakeCoin("Coin", 0.9f, into);
  if (name == "FlipCoin") {
    GameObject* coin = MakeCoin("FlipCoin", 0.9f, into);
    coin->GetComponent<Coins>()->revard = 0;  // the flip bonus sets what it pays
    return coin;
  }
  if (name == "Star") return MakeStar(into);
  return nullptr;
}

}  // namespace

void RegisterCoinTemplates() {
  Resources::AddProvider("COINS/", MakeCoinTemplate);
}

// Decides first whether a star should exist in this attempt, then stores the camera and counter
// that the flight and the payment use.
void Coins::OnStart() {
  LevelState* level = LevelState::I.get();
  if (!isCoin) {
    // A star taken before the checkpoint the level restarted from is lit already; one earned
    // in an earlier win is not offered again.
    if (CheckPointManager::isStarPickedUp) {
      if (level) {
        // The reward flag is set again here because the star will not be picked up in this
        // attempt, and the next checkpoint banks starReward as it finds it.
        level->starReward = true;
        if (level->starCoin) level->starCoin->SetActive(true);
      }
      gameObject()->SetActive(false);
    }
    const int k = SceneManager::GetActiveScene().buildIndex();
    // The key is built from the scene's build index itself, and a stored 1 means the star is
    // already earned.
    if (Prefs::GetInt(KeyName(ProfileKeys::kStars, k)) == 1) gameObject()->SetActive(false);
  }
  if (level) {
    cameraMain = level->mainCamera;
    coinCanvasText = level->coinCanvasText;
  }
  if (!isCoin && SoundManager::Instance) audioSource = SoundManager::Instance->starReward;
}

void Coins::Update() {
  // The spin stops at pickup, so the look keeps its angle during the flight.
  if (look && !isPicked) {
    look->SetLocalRotation(look->localRotation() *
                           Quaternion::Euler(0.0f, kSpinSpeed * Time::deltaTime(), 0.0f));
  }
}

void Coins::OnTriggerEnter(Collider& other) {
  // Body and wheels both count, so several colliders of one car may touch the same coin; isPicked
  // lets only the first through.
  if (isPicked || (!other.CompareTag("Player") && !other.CompareTag("Wheel"))) return;
  PickUp();
}

void Coins::PickUp() {
  if (isPicked) return;
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  isPicked = true;
  if (audioSource) audioSource->Play();
  // The parent changes while the world position is kept, so the coin does not jump on screen. From
  // here its local position is in camera space, the space in which the target corner is computed,
  // and the flight follows the camera.
  if (cameraMain) transform()->SetParent(cameraMain->transform(), true);
  isActive = true;
}

void Coins::PhysicsUpdate() {
  if (!isActive) return;
  if (const LevelState* level = LevelState::I.get()) {
    // While the level is over or being reset the flight stands still, so a coin that has not
    // arrived is not paid.
    if (level->over() || level->resetScene) return;
  }
  if (cameraMain) {
    // The view's corners on the near plane, in the camera's space: bottom-left, top-left,
    // top-right, bottom-right. The counter sits in the top-left one.
    const Camera& camera = *cameraMain;
    // Half the view height is the near distance times the tangent of half the field of view, and
    // the width follows from the aspect. With near 0.3, 60 degrees and 16:9, h is about 0.173 and
    // w about 0.308, so the target is (-0.308, 0.173, 0.3). It is worked out again at each step
    // and so follows a change of zoom or window shape.
    const float n = camera.nearClipPlane;
    const float h = n * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float w = h * camera.aspect();
    frustumCorners = {Vector3(-w, -h, n), Vector3(-w, h, n), Vector3(w, h, n), Vector3(w, -h, n)};
    localSpaceCorner = frustumCorners[1];
  }
  // The start pose is captured on the first flight step only, after PickUp has changed the parent.
  // Reading it again each step would blend from the already moved pose and bend the timing.
  if (temp) {
    localPos = transform()->localPosition();
    localScale = transform()->localScale();
    temp = false;
  }
  if (timer < 1.0f) {
    // At a step of 0.02 s the timer grows by 0.04, so the flight takes about 25 steps, or half a
    // second. Both blends start from the captured pose, not from the previous step.
    timer += kFlightRate * Time::deltaTime();
    transform()->SetLocalPosition(Vector3::SlerpUnclamped(localPos, localSpaceCorner, timer));
    transform()->SetLocalScale(Vector3::SlerpUnclamped(localScale, Vector3::zero(), timer));
    return;
  }
  // Reached on the step after the timer has passed 1, so the final pose stays for one step before
  // the payment.
  Arrive();
}

// Pays for the pickup. A score of 40 and a revard of 5 give 45 at once, and isActive sets the
// counter running to show it. A checkpoint banks score directly, so it misses coins still in
// flight. For a star, starReward is what the checkpoint banks.
void Coins::Arrive() {
  isActive = false;
  if (isCoin) {
    if (coinCanvasText) {
      coinCanvasText->score += revard;
      coinCanvasText->isActive = true;
    }
  } else if (LevelState* level = LevelState::I.get()) {
    level->starReward = true;
    if (level->starCoin) level->starCoin->SetActive(true);
  }
  // Destroying the root also removes the look and, for a coin, its own audio source, so the sound
  // has only the length of the flight to play.
  Destroy(gameObject());
}

void Coins::Reflect(TypeBuilder<Coins>& t) {
  t.Field("isCoin", &Coins::isCoin);
  t.Field("revard", &Coins::revard);
  t.Field("audioSource", &Coins::audioSource);
  t.Field("coinCanvasText", &Coins::coinCanvasText);
  t.Field("cameraMain", &Coins::cameraMain);
  t.Field("isPicked", &Coins::isPicked);
  t.Field("isActive", &Coins::isActive);
  t.Field("temp", &Coins::temp);
  t.Field("frustumCorners", &Coins::frustumCorners);
  t.Field("localSpaceCorner", &Coins::localSpaceCorner);
  t.Field("localScale", &Coins::localScale);
  t.Field("localPos", &Coins::localPos);
  t.Field("timer", &Coins::timer);
  t.Field("look", &Coins::look);
}

}  // namespace fw::game
