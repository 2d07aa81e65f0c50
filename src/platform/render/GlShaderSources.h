#pragma once
// GLSL sources of the built-in shaders (GLSL 3.30 core). Internal to the render module; the
// programs are built from these with a few defines by the GL renderer.

#include <string>

namespace fw::gl::shaders {

/// A fragment shader with the shared functions (SrgbToLinear, FogFactor, LinearDepth) and
/// their uniforms put in front.
std::string WithCommon(const char* source);

// Meshes: lit (sun, sky ambient, fog, shadows), transparent lit and unlit, all instanced.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, for the shadow maps.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// The sky gradient with the sun's disc and glow, drawn behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particle quads built on the CPU.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Full-screen passes.
extern const char* const kFullscreenVertex;
extern const char* const kBloomPrefilterFragment;
extern const char* const kBloomDownFragment;
extern const char* const kBloomUpFragment;
extern const char* const kDofFragment;
extern const char* const kCompositeFragment;
extern const char* const kFxaaFragment;
extern const char* const kEdgeDetectFragment;
extern const char* const kEdgeBlendFragment;
extern const char* const kCopyFragment;
// Lines for debug drawing.
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace fw::gl::shaders
