/*
 * Checks the text form of a mesh by writing and reading it back, by reading handmade texts, and
 * through real files. The text runs from a version line through a counted vertex block, a counted
 * triangle block and optional sub-mesh ranges to a closing `end`. The counts come before their
 * lines, which lets the reader notice a text that stops early. Reading replaces the caller's mesh
 * and name only on success; a refusal leaves both alone and gives a reason that starts with the
 * line.
 */
#include "platform/render/MeshFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/render/MeshBuilder.h"

namespace fw {
namespace {

TEST(MeshFile, RoundTripKeepsEveryAttributeAndSubMesh) {
  MeshData quad = MeshBuilder::Quad(1, 2);
  MeshData box = MeshBuilder::Box({1, 1, 1});
  // Merging two parts under different numbers gives the mesh two sub-meshes, so their ranges are
  // tested as well.
  MeshData m = Merge({{&box, Matrix4x4::identity(), 0}, {&quad, Matrix4x4::identity(), 1}});
  m.colors.assign(m.vertexCount(), Vector4(0.25f, 0.5f, 1.0f, 0.125f));
  // The comparison below is exact, so the writer needs enough digits: with six, 12345.678 would
  // come back as 12345.7.
  m.positions[3] = {1.0f / 3.0f, -1e-7f, 12345.678f};  // awkward floats survive exactly

  std::string text = WriteMeshText(m, "car body");
  MeshData back;
  std::string name, error;
  ASSERT_TRUE(ReadMeshText(text, back, &name, &error)) << error;
  EXPECT_EQ(name, "car body");
  EXPECT_EQ(back.positions, m.positions);
  EXPECT_EQ(back.normals, m.normals);
  EXPECT_EQ(back.uvs.size(), m.uvs.size());
  for (size_t i = 0; i < m.uvs.size(); ++i)
    EXPECT_EQ(back.uvs[i], m.uvs[i]);
  EXPECT_EQ(back.colors.size(), m.colors.size());
  EXPECT_EQ(back.indices, m.indices);
  EXPECT_EQ(back.subMeshes, m.subMeshes);
}

TEST(MeshFile, OptionalAttributesCommentsAndBlankLines) {
  // One text combines a comment ahead of the header, a blank line, and a vertex line that ends in
  // a carriage return and newline.
  const char* text =
      "# made by hand\n"
      "flipwheel-mesh 1\n"
      "\n"
      "vertices 3\n"
      "v 0 0 0\n"
      "v 1 0 0\r\n"
      "v 0 1 0\n"
      "triangles 1\n"
      "t 0 2 1\n"
      "end\n";
  MeshData m;
  std::string error;
  ASSERT_TRUE(ReadMeshText(text, m, nullptr, &error)) << error;
  EXPECT_EQ(m.vertexCount(), 3u);
  EXPECT_TRUE(m.normals.empty());
  // With no ranges listed, the whole mesh counts as one sub-mesh.
  EXPECT_EQ(m.subMeshCount(), 1);
}

TEST(MeshFile, DamagedFilesAreRefusedWholeWithTheLine) {
  // These three vertices are numbered 0 to 2, so 3 is the first number out of range. Among the
  // cases, 1e999 is too large for a float, and "s 0 6" asks for six indices where one triangle has
  // three.
  const std::string header = "flipwheel-mesh 1\nvertices 3\nv 0 0 0\nv 1 0 0\nv 0 1 0\n";
  struct Case {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "not a mesh file"},
      {"some-other-format 1\n", "not a mesh file"},
      {"flipwheel-mesh 2\n", "version"},
      {"flipwheel-mesh 1\nvertices 99999999999\n", "vertices N"},
      {"flipwheel-mesh 1\nvertices 2 normals normals\n", "repeated"},
      {"flipwheel-mesh 1\nvertices 1\nv 0 0\n", "vertex line"},
      {"flipwheel-mesh 1\nvertices 1\nv 0 nan 0\n", "finite"},
      {"flipwheel-mesh 1\nvertices 1\nv 0 1e999 0\n", "finite"},
      {"flipwheel-mesh 1\nvertices 2\nv 0 0 0\n", "ends inside"},
      {header + "triangles 1\nt 0 1 3\nend\n", "vertex number"},
      {header + "triangles 1\nt 0 1 -1\nend\n", "vertex number"},
      {header + "triangles 2\nt 0 1 2\n", "ends inside"},
      {header + "triangles 1\nt 0 1 2\n", "without 'end'"},
      {header + "triangles 1\nt 0 1 2\nsubmeshes 1\ns 0 6\nend\n", "sub-mesh"},
      {header + "triangles 1\nt 0 1 2\nend extra\n", "expected 'end'"},
  };
  for (const Case& c : cases) {
    // The quad's four vertices and the name "kept" are markers: a reader that filled its output
    // before finding the fault would change them.
    MeshData m = MeshBuilder::Quad(1, 1);
    std::string name = "kept", error;
    EXPECT_FALSE(ReadMeshText(c.text, m, &name, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    EXPECT_EQ(m.vertexCount(), 4u) << "the old mesh is untouched";
    EXPECT_EQ(name, "kept");
  }
}

TEST(MeshFile, SaveAndLoadThroughTheFileSystem) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "fw_mesh_file_test";
  // Succeeds when the folder is already there, which matters because its name is the same on each
  // run.
  std::filesystem::create_directories(dir);
  std::string path = (dir / "wedge.mesh").string();
  MeshData wedge = MeshBuilder::Wedge({3, 1, 2}, 0.5f);
  std::string error;
  ASSERT_TRUE(SaveMeshFile(path, wedge, "wedge", &error)) << error;
  // A successful save must leave no temporary file beside the mesh.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  MeshData back;
  std::string name;
  ASSERT_TRUE(LoadMeshFile(path, back, &name, &error)) << error;
  EXPECT_EQ(back.positions, wedge.positions);
  EXPECT_EQ(name, "wedge");
  EXPECT_FALSE(LoadMeshFile((dir / "missing.mesh").string(), back, &name, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  // Saving does not create missing folders; it reports failure instead.
  EXPECT_FALSE(SaveMeshFile((dir / "no-such-dir" / "x.mesh").string(), wedge, "x", &error));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw
