#pragma once
// Meshes and materials by name, and the text forms scene and template files use for them.
//
// A mesh is written as a library name, a built-in shape, or a mesh file:
//   "car_body"                 a mesh added to MeshLibrary under that name
//   "box 2 1 4" ("box x y z [uvPerMetre]"), "wedge x y z [uv]", "cylinder r h [segments]",
//   "sphere r [segments rings]", "capsule r h", "torus R r [arcDegrees]",
//   "ring radius thickness width [arcDegrees startDegrees uv]", "roundedbox x y z radius",
//   "plane w d [cellsX cellsZ uv]", "quad w h"
//   "file:meshes/ramp.mesh"   a mesh file
// A material is a library name or a description:
//   "lit color=0.9,0.2,0.1,1 texture=asphalt tiling=2,2 offset=0,0 emission=2,1,0
//    smoothness=0.4 specular=0.2 transparent additive cutoff=0.5 twosided queue=3000"
//   (the first word is the shader: lit, unlit or particles; textures are procedural
//   pattern names, "asphalt" or "asphalt/7" with a seed)
// The same text always gives the same shared object, so pieces described alike batch.
// Post-processing profiles are written as effects separated by ';':
//   "bloom intensity=0.5 threshold=1 scatter=0.7; vignette intensity=0.3; tonemapping neutral;
//    color saturation=10 contrast=5 exposure=0; dof focus=10 focal=50 aperture=5.6"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PostProcessProfile.h"

namespace fw {

class MeshLibrary {
 public:
  static void Add(const std::string& name, std::shared_ptr<Mesh> mesh);
  /// A library name, a shape or a mesh file as above; null (with the reason in error) when
  /// the text names nothing that can be made.
  static std::shared_ptr<Mesh> Resolve(std::string_view text, std::string* error = nullptr);
  static void Clear();
};

class MaterialLibrary {
 public:
  static void Add(const std::string& name, std::shared_ptr<Material> material);
  static std::shared_ptr<Material> Find(std::string_view name);
  static std::shared_ptr<Material> Resolve(std::string_view text, std::string* error = nullptr);
  /// The text that resolves back to this material: its library name, or its description.
  static std::string Describe(const Material& material);
  static void Clear();
};

std::string DescribeProfile(const PostProcessProfile& profile);
/// Null with the reason when the text is not a profile description.
std::shared_ptr<PostProcessProfile> ParseProfile(std::string_view text,
                                                 std::string* error = nullptr);

template <class V>
struct ReflectCustom;
template <>
struct ReflectCustom<std::shared_ptr<Mesh>> {
  static std::string ToText(const std::shared_ptr<Mesh>& mesh) { return mesh ? mesh->name() : ""; }
  static bool FromText(std::shared_ptr<Mesh>& mesh, std::string_view text);
};
template <>
struct ReflectCustom<std::shared_ptr<Material>> {
  static std::string ToText(const std::shared_ptr<Material>& m) {
    return m ? MaterialLibrary::Describe(*m) : "";
  }
  static bool FromText(std::shared_ptr<Material>& material, std::string_view text);
};
template <>
struct ReflectCustom<std::shared_ptr<PostProcessProfile>> {
  static std::string ToText(const std::shared_ptr<PostProcessProfile>& p) {
    return p ? DescribeProfile(*p) : "";
  }
  static bool FromText(std::shared_ptr<PostProcessProfile>& profile, std::string_view text);
};

}  // namespace fw
