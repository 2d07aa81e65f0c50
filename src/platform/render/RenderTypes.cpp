/*
 * Describes the render components and their settings to the reflection system under string names,
 * so that generic code can read and change them. Field binds a member directly, while Property
 * goes through a getter and a setter, so a write runs the component's own code.
 * RegisterRenderTypes then registers the component types.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/Reflection.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderLibrary.h"
#include "platform/render/Volume.h"

namespace fw {

void RandomRange::Reflect(TypeBuilder<RandomRange>& t) {
  t.Field("min", &RandomRange::min);
  t.Field("max", &RandomRange::max);
}

void ColorRange::Reflect(TypeBuilder<ColorRange>& t) {
  t.Field("min", &ColorRange::min);
  t.Field("max", &ColorRange::max);
}

void ColorGradient::Key::Reflect(TypeBuilder<Key>& t) {
  t.Field("time", &Key::time);
  t.Field("color", &Key::color);
}

void ColorGradient::Reflect(TypeBuilder<ColorGradient>& t) {
  t.Field("keys", &ColorGradient::keys);
}

void ParticleBurst::Reflect(TypeBuilder<ParticleBurst>& t) {
  t.Field("time", &ParticleBurst::time);
  t.Field("count", &ParticleBurst::count);
  t.Field("cycles", &ParticleBurst::cycles);
  t.Field("interval", &ParticleBurst::interval);
}

// A setting missing from this list is invisible to reflection, so a new member of ParticleSettings
// needs a line here as well.
void ParticleSettings::Reflect(TypeBuilder<ParticleSettings>& t) {
  using S = ParticleSettings;
  t.Field("duration", &S::duration);
  t.Field("looping", &S::looping);
  t.Field("startDelay", &S::startDelay);
  t.Field("startLifetime", &S::startLifetime);
  t.Field("startSpeed", &S::startSpeed);
  t.Field("startSize", &S::startSize);
  t.Field("startRotation", &S::startRotation);
  t.Field("startColor", &S::startColor);
  t.Field("randomHue", &S::randomHue);
  t.Field("gravityModifier", &S::gravityModifier);
  t.Field("drag", &S::drag);
  t.Field("angularVelocity", &S::angularVelocity);
  t.Field("simulationSpace", &S::simulationSpace);
  t.Field("simulationSpeed", &S::simulationSpeed);
  t.Field("maxParticles", &S::maxParticles);
  t.Field("playOnAwake", &S::playOnAwake);
  t.Field("rateOverTime", &S::rateOverTime);
  t.Field("rateOverDistance", &S::rateOverDistance);
  t.Field("bursts", &S::bursts);
  t.Field("shape", &S::shape);
  t.Field("angle", &S::angle);
  t.Field("radius", &S::radius);
  t.Field("boxSize", &S::boxSize);
  t.Field("randomizeDirection", &S::randomizeDirection);
  t.Field("colorOverLifetime", &S::colorOverLifetime);
  t.Field("sizeOverLifetime", &S::sizeOverLifetime);
  t.Field("renderMode", &S::renderMode);
  t.Field("lengthScale", &S::lengthScale);
  t.Field("speedScale", &S::speedScale);
  t.Field("seed", &S::seed);
}

namespace {
// Shared by the components switched on and off through SetEnabled; a write goes through that
// setter, not straight to the stored flag.
template <class T>
void EnabledProperty(TypeBuilder<T>& t) {
  t.Property("enabled", &T::enabled, &T::SetEnabled);
}
}  // namespace

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
  t.Property("mesh", &MeshFilter::mesh, &MeshFilter::SetMesh);
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  EnabledProperty(t);
  // A MeshFilter's mesh is carried by the filter; this is the renderer's own.
  t.Property(
      "mesh",
      [](const MeshRenderer& r) {
        // Reads as null when a MeshFilter sits on the same object, so the mesh is not described
        // twice. gameObject() is tested first because a renderer without an object has no siblings
        // to search.
        return r.gameObject() && r.GetComponent<MeshFilter>() ? nullptr : r.mesh();
      },
      [](MeshRenderer& r, const std::shared_ptr<Mesh>& m) {
        // A null is ignored, so writing back the null the getter gave leaves the filter's mesh in
        // place. It also means this property cannot clear a mesh.
        if (m) r.SetMesh(m);
      });
  t.Property("materials", &MeshRenderer::sharedMaterials, &MeshRenderer::SetSharedMaterials);
  t.Property("shadowCastingMode", &MeshRenderer::shadowCastingMode,
             &MeshRenderer::SetShadowCastingMode);
  t.Property("receiveShadows", &MeshRenderer::receiveShadows, &MeshRenderer::SetReceiveShadows);
}

// Apart from enabled these are plain fields: a write stores the value and calls no setter.
void Camera::Reflect(TypeBuilder<Camera>& t) {
  EnabledProperty(t);
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("orthographic", &Camera::orthographic);
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
  t.Field("depth", &Camera::depth);
  t.Field("clearFlags", &Camera::clearFlags);
  t.Field("backgroundColor", &Camera::backgroundColor);
  t.Field("rect", &Camera::rect);
  t.Field("cullingMask", &Camera::cullingMask);
  t.Field("antialiasing", &Camera::antialiasing);
  t.Field("renderPostProcessing", &Camera::renderPostProcessing);
}

// BuildFrame reads these members afresh from each enabled light, so plain fields are enough and a
// change shows in the next frame built.
void Light::Reflect(TypeBuilder<Light>& t) {
  EnabledProperty(t);
  t.Field("type", &Light::type);
  t.Field("color", &Light::color);
  t.Field("intensity", &Light::intensity);
  t.Field("range", &Light::range);
  t.Field("shadows", &Light::shadows);
  t.Field("shadowStrength", &Light::shadowStrength);
  t.Field("shadowBias", &Light::shadowBias);
  t.Field("shadowNormalBias", &Light::shadowNormalBias);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  // The getter returns a copy, so editing it changes nothing until the whole struct is written
  // back. Writing replaces all settings at once, including those the caller did not touch.
  t.Property(
      "settings", [](const ParticleSystem& p) { return p.settings(); },
      [](ParticleSystem& p, const ParticleSettings& s) { p.settings() = s; });
  t.Field("material", &ParticleSystem::material);
  t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
  t.Field("autoRandomSeed", &ParticleSystem::autoRandomSeed);
  // An operation is called by name rather than read or written.
  t.Operation("Emit", &ParticleSystem::Emit);
}

void Volume::Reflect(TypeBuilder<Volume>& t) {
  EnabledProperty(t);
  t.Field("priority", &Volume::priority);
  t.Field("profile", &Volume::profile);
}

// Core types go in first, then the components. Value types such as ParticleSettings are not
// registered here but reached through the members that hold them. A new render component needs its
// own line.
void RegisterRenderTypes() {
  RegisterCoreTypes();
  RegisterType<MeshFilter>();
  RegisterType<MeshRenderer>();
  RegisterType<Camera>();
  RegisterType<Light>();
  RegisterType<ParticleSystem>();
  RegisterType<Volume>();
}

}  // namespace fw
