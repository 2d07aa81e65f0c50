#include "level/Splash.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"

namespace fw::game {
namespace {

// A placed splash is gone after this long: the presets' drops live at most 1.4 s.
constexpr float kSplashLifetime = 3.0f;

// Splashes are placed turned 90 degrees about x (see the water and lava rules), which turns
// an emitter's +z straight down; the drops' emitter is turned round so they fly up instead.
GameObject* MakeSplash(std::string_view name, Scene into) {
  const bool lava = name == "LavaSplash";
  if (!lava && name != "WaterSplash") return nullptr;
  GameObject* root = GameObject::Create(std::string(name), into);
  GameObject* drops = GameObject::Create("Drops", into);
  drops->transform()->SetParent(root->transform(), false);
  drops->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
  drops->AddComponent<ParticleSystem>()->UsePreset(lava ? ParticlePreset::LavaSplash
                                                        : ParticlePreset::Splash);
  return root;
}

}  // namespace

void RegisterSplashTemplates() {
  Resources::AddProvider("FX/", MakeSplash);
}

GameObject* PlaceSplash(const Ref<GameObject>& splashTemplate, Vector3 position,
                        Quaternion rotation, std::optional<Vector3> scale) {
  if (!splashTemplate) return nullptr;
  GameObject* splash = Instantiate(splashTemplate.get(), position, rotation);
  if (!splash) return nullptr;
  if (scale) splash->transform()->SetLocalScale(*scale);
  Destroy(splash, kSplashLifetime);
  return splash;
}

void PlaySplashSound() {
  if (SoundManager::Instance && SoundManager::Instance->waterSplash) {
    SoundManager::Instance->waterSplash->Play();
  }
}

}  // namespace fw::game
