/*
 * Checks generated meshes by properties that hold for whole families of shapes, not by stored
 * vertex lists. A table pairs builders with their expected bounds and says whether the surface is
 * closed; one test takes each entry through validation, bounds, normals, winding and edge
 * matching. The other tests cover texture scale, degenerate sizes, merging under transforms and
 * the reasons `Validate` gives. Winding is read from the cross product of two triangle edges,
 * which has to agree with the stored normals.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace fw {
namespace {

struct Shape {
  std::string name;
  // A function rather than a finished mesh, so building happens inside the test loop, where a
  // failure is traced to the shape's name.
  std::function<MeshData()> make;
  Vector3 min, max;  // expected bounds
  bool closed;       // every edge shared by exactly two triangles (positions welded)
};

// Bounds follow from the arguments. The torus reaches 3 + 0.5 = 3.5 in x and y and its tube radius
// 0.5 in z. The capsule's height of 3 includes its round ends, giving ±1.5. The loop ring reaches
// 5 + 0.5 = 5.5, and its width of 4 gives ±2 in z. Partial sweeps are marked closed too, so their
// cut ends need caps.
std::vector<Shape> Shapes() {
  return {
      {"box",
       [] {
         return MeshBuilder::Box({2, 4, 6});
       },
       {-1, -2, -3},
       {1, 2, 3},
       true},
      {"wedge",
       [] {
         return MeshBuilder::Wedge({4, 2, 3});
       },
       {-2, -1, -1.5f},
       {2, 1, 1.5f},
       true},
      {"cylinder", [] { return MeshBuilder::Cylinder(1, 2, 16); }, {-1, -1, -1}, {1, 1, 1}, true},
      {"sphere", [] { return MeshBuilder::Sphere(2, 16, 8); }, {-2, -2, -2}, {2, 2, 2}, true},
      {"capsule",
       [] { return MeshBuilder::Capsule(0.5f, 3, 16, 4); },
       {-0.5f, -1.5f, -0.5f},
       {0.5f, 1.5f, 0.5f},
       true},
      {"torus",
       [] { return MeshBuilder::Torus(3, 0.5f, 32, 8); },
       {-3.5f, -3.5f, -0.5f},
       {3.5f, 3.5f, 0.5f},
       true},
      {"half torus",
       [] { return MeshBuilder::Torus(3, 0.5f, 16, 8, 180); },
       {0, -3.5f, -0.5f},
       {3.5f, 3.5f, 0.5f},
       true},
      {"loop ring",
       [] { return MeshBuilder::Ring(5, 0.5f, 4, 360, 64); },
       {-5.5f, -5.5f, -2},
       {5.5f, 5.5f, 2},
       true},
      {"quarter ring",
       [] { return MeshBuilder::Ring(5, 1, 2, 90, 16); },
       {0, -6, -1},
       {6, 0, 1},
       true},
      {"rounded box",
       [] {
         return MeshBuilder::RoundedBox({2, 1, 4}, 0.25f, 3);
       },
       {-1, -0.5f, -2},
       {1, 0.5f, 2},
       true},
      {"plane", [] { return MeshBuilder::Plane(4, 2, 3, 2); }, {-2, 0, -1}, {2, 0, 1}, false},
      {"quad", [] { return MeshBuilder::Quad(2, 1); }, {-1, -0.5f, 0}, {1, 0.5f, 0}, false},
  };
}

// Welds positions (they repeat along seams) so edges can be counted.
std::vector<int> Weld(const MeshData& m) {
  std::map<std::tuple<long, long, long>, int> ids;
  std::vector<int> out;
  for (const Vector3& p : m.positions) {
    // Rounding to a ten-thousandth gives copies of one corner the same key even when their normals
    // or uvs differ.
    auto key =
        std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    // `emplace` leaves an existing key alone and returns its entry, so a repeated position gets
    // its first id back; a new one gets the next number, counting from 0.
    out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
  }
  return out;
}

TEST(MeshBuilder, EveryShapeIsValidWindsOutwardsAndFillsItsBounds) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    MeshData m = s.make();
    std::string error;
    ASSERT_TRUE(m.Validate(&error)) << error;
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.normals.size(), m.vertexCount());
    ASSERT_EQ(m.uvs.size(), m.vertexCount());

    Vector3 lo, hi;
    m.MinMax(lo, hi);
    for (int a = 0; a < 3; ++a) {
      // Compared for equality, not just containment: the mesh has to touch its bounds. A round
      // shape does so only with vertices at the axis extremes, so changing the segment counts in
      // the table can break this.
      EXPECT_NEAR(lo[a], s.min[a], 1e-3f) << "axis " << a;
      EXPECT_NEAR(hi[a], s.max[a], 1e-3f) << "axis " << a;
    }
    for (const Vector3& n : m.normals)
      EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);

    // Front faces wind clockwise around their normal: the face normal agrees with the
    // vertex normals, and for closed convex-ish shapes points away from the centre.
    Vector3 centre = (s.min + s.max) * 0.5f;
    int inward = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const Vector3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
                    &c = m.positions[m.indices[t + 2]];
      Vector3 face = Vector3::Cross(b - a, c - a);
      // A triangle without area has no direction, and its zero dot product would fail the strict
      // comparison below.
      if (face.magnitude() < 1e-9f) continue;  // a pole's sliver
      // The sum of the corner normals stands for the whole triangle on curved surfaces. Only the
      // sign of the dot product matters, so it is not normalised.
      Vector3 vn =
          m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
      EXPECT_GT(Vector3::Dot(face, vn), 0.0f) << "triangle " << t / 3;
      // Pointing away from the centre holds for these convex shapes but not for a torus or ring,
      // whose inner side correctly faces the middle. They are picked by name, so renaming a table
      // entry means renaming it here.
      if (s.name == "box" || s.name == "sphere" || s.name == "rounded box" ||
          s.name == "cylinder") {
        if (Vector3::Dot(face, (a + b + c) / 3.0f - centre) < 0.0f) ++inward;
      }
    }
    EXPECT_EQ(inward, 0);

    if (s.closed) {
      std::vector<int> id = Weld(m);
      std::map<std::pair<int, int>, int> edges;
      for (size_t t = 0; t < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
          // The remainder wraps the third corner back to the first, giving the three directed
          // edges of the triangle.
          int a = id[m.indices[t + e]], b = id[m.indices[t + (e + 1) % 3]];
          // Welding can collapse an edge at a pole into one point, and such an edge has no
          // neighbour to match.
          if (a == b) continue;
          // A closed, consistently wound surface uses every directed edge exactly once.
          ++edges[{a, b}];
        }
      }
      int open = 0;
      for (const auto& [edge, count] : edges) {
        // Neighbours sharing corners 4 and 7 must contribute {4, 7} once and {7, 4} once. A hole
        // leaves one direction missing, and a flipped or doubled triangle uses one direction
        // twice.
        if (count != 1 || !edges.count({edge.second, edge.first})) ++open;
      }
      EXPECT_EQ(open, 0) << "edges without a matching opposite edge";
    }
  }
}

TEST(MeshBuilder, UvsPerMetreKeepTheTextureSizeOnLongPieces) {
  // The second argument is the texture repeats per unit of length: 2 units give a largest u of 2,
  // and 8 units give 8. Without it the texture is stretched once over the face, so u ends at 1
  // whatever the size.
  MeshData shortBox = MeshBuilder::Box({2, 1, 1}, 1.0f);
  MeshData longBox = MeshBuilder::Box({8, 1, 1}, 1.0f);
  auto maxU = [](const MeshData& m) {
    float u = 0;
    for (const Vector2& t : m.uvs)
      u = std::max(u, t.x);
    return u;
  };
  EXPECT_NEAR(maxU(shortBox), 2.0f, 1e-5f);
  EXPECT_NEAR(maxU(longBox), 8.0f, 1e-5f);
  EXPECT_NEAR(maxU(MeshBuilder::Box({8, 1, 1})), 1.0f, 1e-5f);
}

TEST(MeshBuilder, DegenerateSizesStillGiveDrawableMeshes) {
  // Negative, zero and NaN sizes, too few segments, and a corner radius of 5 on a box whose half
  // size is 0.5. The builders have to replace or limit such values, since `Validate` refuses
  // positions that are not finite.
  for (const MeshData& m : {MeshBuilder::Cylinder(-1, 0, 1), MeshBuilder::Sphere(0, 0, 0),
                            MeshBuilder::RoundedBox({1, 1, 1}, 5), MeshBuilder::Ring(0, 0, 0, 0, 0),
                            MeshBuilder::Torus(NAN, 0, 2, 2)}) {
    EXPECT_TRUE(m.Validate());
    EXPECT_GT(m.triangleCount(), 0u);
  }
}

TEST(MeshMerge, TransformsPartsGroupsSubMeshesAndUnmirrorsWinding) {
  MeshData quad = MeshBuilder::Quad(1, 1);
  MeshData box = MeshBuilder::Box({1, 1, 1});
  Matrix4x4 moved = Matrix4x4::Translate({10, 0, 0});
  Matrix4x4 mirrored = Matrix4x4::Scale({-1, 1, 1});
  // The last number of a part is its sub-mesh. Indices are grouped by it, so the box comes first
  // and both quads follow in sub-mesh 1. Mirroring reverses the winding, so the merge has to
  // reverse that part's triangles again.
  MeshData merged =
      Merge({{&quad, moved, 1}, {&box, Matrix4x4::identity(), 0}, {&quad, mirrored, 1}});

  ASSERT_TRUE(merged.Validate());
  EXPECT_EQ(merged.vertexCount(), quad.vertexCount() * 2 + box.vertexCount());
  ASSERT_EQ(merged.subMeshCount(), 2);
  EXPECT_EQ(merged.subMesh(0).indexCount, box.indices.size());
  EXPECT_EQ(merged.subMesh(1).indexCount, quad.indices.size() * 2);
  EXPECT_EQ(merged.subMesh(1).firstIndex, box.indices.size());
  // Vertices keep the order of the parts, unlike the indices: the first one belongs to the moved
  // quad, at -0.5 + 10 = 9.5.
  EXPECT_NEAR(merged.positions[0].x, 9.5f, 1e-5f);

  // Every triangle still faces the way its normals point, the mirrored one included.
  for (size_t t = 0; t < merged.indices.size(); t += 3) {
    const auto& p = merged.positions;
    const uint32_t a = merged.indices[t], b = merged.indices[t + 1], c = merged.indices[t + 2];
    Vector3 face = Vector3::Cross(p[b] - p[a], p[c] - p[a]);
    EXPECT_GT(Vector3::Dot(face, merged.normals[a]), 0.0f) << "triangle " << t / 3;
  }
}

TEST(MeshMerge, NonUniformScaleKeepsNormalsPerpendicular) {
  MeshData wedge = MeshBuilder::Wedge({1, 1, 1});
  // Take a slope along (1, -1) with normal (1, 1). Stretched, it runs along (4, -1). Scaling the
  // normal like a position gives (4, 1) and a dot product of 15; scaling it by the inverse gives
  // (0.25, 1) and 0.
  MeshData merged = Merge({{&wedge, Matrix4x4::Scale({4, 1, 1}), 0}});
  // The slope of a 4 × 1 ramp: its normal is perpendicular to the stretched surface.
  for (size_t t = 0; t < merged.indices.size(); t += 3) {
    const auto& p = merged.positions;
    Vector3 e1 = p[merged.indices[t + 1]] - p[merged.indices[t]];
    Vector3 e2 = p[merged.indices[t + 2]] - p[merged.indices[t]];
    // The faces of a wedge are flat, so the normal at one corner serves the whole triangle.
    const Vector3& n = merged.normals[merged.indices[t]];
    EXPECT_NEAR(Vector3::Dot(e1.normalized(), n), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(e2.normalized(), n), 0.0f, 1e-4f);
  }
}

TEST(MeshData, ValidateNamesWhatIsWrong) {
  MeshData good = MeshBuilder::Quad(1, 1);
  // `what` is both the label of the case and the words that the reported reason must contain.
  struct Case {
    const char* what;
    std::function<void(MeshData&)> damage;
  } cases[] = {
      {"index", [](MeshData& m) { m.indices[0] = 99; }},
      {"multiple of three", [](MeshData& m) { m.indices.pop_back(); }},
      {"normal count", [](MeshData& m) { m.normals.pop_back(); }},
      {"uv count", [](MeshData& m) { m.uvs.push_back({}); }},
      {"sub-mesh",
       [](MeshData& m) {
         // Nine indices are more than the quad's two triangles have.
         m.subMeshes = {{0, 9}};
       }},
      {"finite", [](MeshData& m) { m.positions[1].y = INFINITY; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that damage does not add up and hide which check answered.
    MeshData m = good;
    c.damage(m);
    std::string error;
    EXPECT_FALSE(m.Validate(&error)) << c.what;
    EXPECT_NE(error.find(c.what), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace fw
