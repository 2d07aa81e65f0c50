/*
 * Enters a volume in the render system's list on enable, takes it out on disable or destruction,
 * and picks the winning profile from that list.
 */
#include "platform/render/Volume.h"

#include "platform/render/RenderSystem.h"

namespace fw {

Volume::~Volume() {
  RenderSystem::Remove(RenderSystem::volumeList(), this);
}
void Volume::OnEnable() {
  RenderSystem::Add(RenderSystem::volumeList(), this);
}
void Volume::OnDisable() {
  RenderSystem::Remove(RenderSystem::volumeList(), this);
}

const PostProcessProfile* Volume::Active() {
  const Volume* best = nullptr;
  for (const Volume* v : RenderSystem::volumes()) {
    if (!v->enabled() || !v->profile) continue;
    // The >= lets the later of two equal priorities win.
    if (!best || v->priority >= best->priority) best = v;
  }
  return best ? best->profile.get() : nullptr;
}

}  // namespace fw
