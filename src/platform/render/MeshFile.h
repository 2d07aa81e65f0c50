#pragma once
// The mesh file: a small versioned text format that tools write and the game reads.
//
//   flipwheel-mesh 1
//   name ramp_long
//   vertices 3 normals uvs            (each attribute after the count is optional)
//   v 0 0 0  0 1 0  0 0               (x y z, then nx ny nz, u v, r g b a as declared)
//   v 1 0 0  0 1 0  1 0
//   v 0 0 1  0 1 0  0 1
//   triangles 1
//   t 0 2 1
//   submeshes 1                        (optional: first index and index count of each)
//   s 0 3
//   end
//
// Blank lines and lines starting with '#' are ignored. A damaged file is refused whole with
// the line that broke it; nothing half-read is kept.

#include <string>
#include <string_view>

#include "platform/render/MeshData.h"

namespace fw {

/// The largest mesh a file may hold (vertices, and triangles).
constexpr size_t kMaxMeshFileVertices = 1u << 21;
constexpr size_t kMaxMeshFileTriangles = 1u << 22;

std::string WriteMeshText(const MeshData& mesh, std::string_view name);
/// Parses mesh text; on failure returns false with "line N: reason" in error and leaves
/// mesh and name untouched.
bool ReadMeshText(std::string_view text, MeshData& mesh, std::string* name, std::string* error);

bool SaveMeshFile(const std::string& path, const MeshData& mesh, std::string_view name,
                  std::string* error = nullptr);
bool LoadMeshFile(const std::string& path, MeshData& mesh, std::string* name,
                  std::string* error = nullptr);

}  // namespace fw
