#pragma once
// The audio module's component types for the type registry.

namespace fw {

/// Registers AudioSource and AudioListener, so scene and template files can carry them.
void RegisterAudioTypes();

}  // namespace fw
