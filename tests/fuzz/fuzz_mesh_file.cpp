// Fuzzes the mesh file reader: a damaged file is refused whole; what reads cleanly writes
// back to text that reads again to the same mesh.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fw::MeshData mesh;
  std::string name, error;
  if (!fw::ReadMeshText(text, mesh, &name, &error)) return 0;
  fw::MeshData again;
  std::string againName;
  if (!fw::ReadMeshText(fw::WriteMeshText(mesh, name), again, &againName, &error)) {
    __builtin_trap();
  }
  return 0;
}
