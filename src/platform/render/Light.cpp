/*
 * Keeps RenderSystem's light list current: a light joins when enabled and leaves when disabled or
 * destroyed.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"

namespace fw {

Light::~Light() {
  RenderSystem::Remove(RenderSystem::lightList(), this);
}
void Light::OnEnable() {
  RenderSystem::Add(RenderSystem::lightList(), this);
}
void Light::OnDisable() {
  RenderSystem::Remove(RenderSystem::lightList(), this);
}

}  // namespace fw
