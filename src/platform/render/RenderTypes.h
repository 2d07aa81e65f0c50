#pragma once
// Registers the renderer's component types (MeshFilter, MeshRenderer, Camera, Light,
// ParticleSystem, Volume) with the type registry, so scene and template files can carry them
// and clones copy their settings, meshes and materials.

namespace fw {

void RegisterRenderTypes();

}  // namespace fw
