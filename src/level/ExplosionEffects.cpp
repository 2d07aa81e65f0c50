/*
 * Builds blasts and the spark object out of particle presets and sound clips.
 * RegisterExplosionTemplates hooks MakeExplosion into Resources and has to run before
 * PlaceExplosion can load a path; PlaceExplosion then copies the template and sets the copy to be
 * destroyed later. The spark object takes no part in this: BuildSparkObject makes it directly and
 * returns it switched off.
 */
#include "level/ExplosionEffects.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "soundgen/SoundBank.h"

namespace fw::game {
namespace {

// The smoke lives up to 4.5 s after the last puff at 1.5 s; a little more for slow motion.
constexpr float kBlastLifetime = 8.0f;

// Makes a child emitter that plays once, as soon as it is active. The preset goes in first and
// callers adjust the returned settings afterwards, so what they leave alone stays as the preset
// has it. World space keeps released particles in place if the object moves.
ParticleSystem* Emitter(GameObject* root, const char* name, ParticlePreset preset) {
  GameObject* go = GameObject::Create(name, root->scene());
  go->transform()->SetParent(root->transform(), false);
  auto* system = go->AddComponent<ParticleSystem>();
  system->UsePreset(preset);
  ParticleSettings& s = system->settings();
  s.looping = false;
  s.playOnAwake = true;
  s.simulationSpace = SimulationSpace::World;
  return system;
}

// Everything scales with `size`: 1 for a car, less for a barrel.
GameObject* MakeBlast(std::string_view name, float size, Scene into) {
  GameObject* root = GameObject::Create(std::string(name) + " explosion", into);

  // The flash: two huge soft dots, white going orange, gone in a fifth of a second.
  {
    ParticleSettings& s = Emitter(root, "Flash", ParticlePreset::Explosion)->settings();
    s.duration = 0.3f;
    s.startLifetime = {0.14f, 0.22f};
    s.startSpeed = 0.0f;
    // A barrel's 0.7 turns these 7 to 9 units into 4.9 to 6.3.
    s.startSize = {7.0f * size, 9.0f * size};
    s.startColor = {Color(1.0f, 0.98f, 0.9f, 1), Color(1.0f, 0.9f, 0.7f, 1)};
    s.gravityModifier = 0.0f;
    s.bursts = {{0.0f, {2.0f, 2.0f}, 1, 0.01f}};
    s.shape = EmitterShape::Point;
    s.sizeOverLifetime = Curve::Linear(0, 0.6f, 1, 1.3f);
    s.colorOverLifetime = {{{0.0f, Color::white()},
                            {0.4f, Color(1.0f, 0.75f, 0.35f, 0.8f)},
                            {1.0f, Color(1.0f, 0.45f, 0.1f, 0.0f)}}};
    s.maxParticles = 4;
  }
  // The fireball: the preset's burst, bigger and fuller.
  {
    ParticleSettings& s = Emitter(root, "Fireball", ParticlePreset::Explosion)->settings();
    s.startSize = {1.8f * size, 3.8f * size};
    s.startSpeed = {2.0f * size, 9.0f * size};
    s.radius = 1.1f * size;
    // Two bursts 0.08 s apart, at most 70 + 20 = 90 particles, which fits under the cap of 120.
    s.bursts = {{0.0f, {55.0f, 70.0f}, 1, 0.01f}, {0.08f, {15.0f, 20.0f}, 1, 0.01f}};
    s.maxParticles = 120;
  }
  // Black smoke: a thick first cloud, then puffs for a second and a half, rising and
  // spreading, drawn with the tyre smoke's soft sprite.
  {
    ParticleSystem* smoke = Emitter(root, "Smoke", ParticlePreset::SkidSmoke);
    ParticleSettings& s = smoke->settings();
    s.duration = 1.5f;
    s.startDelay = 0.05f;
    s.startLifetime = {2.5f, 4.5f};
    s.startSpeed = {1.0f * size, 3.5f * size};
    s.startSize = {1.6f * size, 3.0f * size};
    s.startColor = {Color(0.08f, 0.075f, 0.07f, 0.85f), Color(0.22f, 0.2f, 0.19f, 0.75f)};
    s.gravityModifier = -0.12f;
    s.drag = 0.9f;
    // For a car this gives about 21 puffs over 1.5 s on top of a burst of up to 24, well under the
    // cap. A barrel gets 9.8 a second.
    s.rateOverTime = 14.0f * size;
    // Smoke comes from time and the burst alone, not from movement.
    s.rateOverDistance = 0.0f;
    s.bursts = {{0.0f, {18.0f * size, 24.0f * size}, 1, 0.01f}};
    s.shape = EmitterShape::Sphere;
    s.radius = 0.8f * size;
    s.sizeOverLifetime = Curve::Linear(0, 0.7f, 1, 3.2f);
    // Starts transparent so that puffs do not pop into view: a puff living 2.5 s reaches full
    // strength after 0.2 s.
    s.colorOverLifetime = {{{0.0f, Color(1, 1, 1, 0)},
                            {0.08f, Color::white()},
                            {0.6f, Color(1, 1, 1, 0.7f)},
                            {1.0f, Color(1, 1, 1, 0)}}};
    s.maxParticles = 120;
  }
  // Sparks and debris thrown out and falling back.
  {
    ParticleSettings& s = Emitter(root, "Sparks", ParticlePreset::Sparks)->settings();
    s.duration = 0.5f;
    // No steady stream; the single burst below is all that is thrown.
    s.rateOverTime = 0.0f;
    s.startSpeed = {8.0f * size, 22.0f * size};
    s.bursts = {{0.0f, {60.0f, 80.0f}, 1, 0.01f}};
    s.shape = EmitterShape::Sphere;
    s.radius = 0.5f * size;
  }
  {
    ParticleSettings& s = Emitter(root, "Debris", ParticlePreset::Debris)->settings();
    s.duration = 0.5f;
    s.rateOverTime = 0.0f;
    s.startSpeed = {5.0f * size, 13.0f * size};
    // Piece size and the burst's count are the same for car and barrel; only speed and radius
    // follow `size`, so a barrel's debris flies at up to 9.1 instead of 13.
    s.startSize = {0.12f, 0.35f};
    s.startColor = {Color(0.08f, 0.07f, 0.07f, 1), Color(0.3f, 0.27f, 0.25f, 1)};
    s.bursts = {{0.0f, {35.0f, 45.0f}, 1, 0.01f}};
    // Throws only into the +Z half, which kBlastRotation turns upwards.
    s.shape = EmitterShape::Hemisphere;
    s.radius = 0.5f * size;
  }

  auto* boom = root->AddComponent<AudioSource>();
  boom->clip = SoundBank::Get("explosion");
  boom->outputGroup = AudioGroup::Explosion;
  boom->playOnAwake = true;
  // Anything smaller than a car blast plays at 0.8, whatever its exact size.
  boom->volume = size >= 1.0f ? 1.0f : 0.8f;
  return root;
}

// Gets the part of the path after the registered prefix, so "FX/Explosion/Car" arrives as "Car".
// An unknown name gives null, which PlaceExplosion passes on to its caller.
GameObject* MakeExplosion(std::string_view name, Scene into) {
  if (name == "Car") return MakeBlast("Car", 1.0f, into);
  if (name == "Barrel") return MakeBlast("Barrel", 0.7f, into);
  return nullptr;
}

}  // namespace

void RegisterExplosionTemplates() {
  Resources::AddProvider("FX/Explosion/", MakeExplosion);
}

GameObject* PlaceExplosion(std::string_view path, Vector3 position) {
  GameObject* blast = Resources::Load(path);
  if (!blast) return nullptr;
  GameObject* placed = Instantiate(blast, position, kBlastRotation);
  // The last smoke is gone by about 0.05 + 1.5 + 4.5 = 6.05 s, inside the 8 s allowed. Callers
  // must not keep the returned pointer beyond that.
  if (placed) Destroy(placed, kBlastLifetime);
  return placed;
}

GameObject* BuildSparkObject() {
  GameObject* sparks = GameObject::Create("Sparcles");
  // Sparks fly off the surface: the burst's +Z along the object's up, the contact normal.
  GameObject* burst = GameObject::Create("Burst");
  burst->transform()->SetParent(sparks->transform(), false);
  // The turn sits on the child, so whoever places the parent only has to point its up axis along
  // the contact normal.
  burst->transform()->SetLocalRotation(Quaternion::Euler(-90, 0, 0));
  auto* system = burst->AddComponent<ParticleSystem>();
  system->UsePreset(ParticlePreset::Sparks);
  ParticleSettings& s = system->settings();
  s.looping = false;
  // Neither the burst nor the sound starts by itself, so switching the object on is not enough:
  // the user of it has to play both for each strike.
  s.playOnAwake = false;
  s.duration = 0.3f;
  s.rateOverTime = 0.0f;
  s.bursts = {{0.0f, {25.0f, 35.0f}, 1, 0.01f}};
  auto* sound = sparks->AddComponent<AudioSource>();
  sound->clip = SoundBank::Get("sparks");
  sound->playOnAwake = false;
  sparks->SetActive(false);
  return sparks;
}

}  // namespace fw::game
