#include "levelgen/TrackMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/Track.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace fw::game {
namespace {

constexpr float kHalfWidth = Track::kWidth * 0.5f;
constexpr float kTile = 4.0f;       // metres per repeat of a surface texture
constexpr float kKerbWidth = 0.6f;  // red and white blocks at each edge
constexpr float kKerbBlock = 1.5f;  // length of one block
constexpr float kLineInset = 0.9f;  // white line, from the edge
constexpr float kLineWidth = 0.18f;
constexpr float kPillarSpacing = 14.0f;
constexpr float kPillarRadius = 0.5f;
constexpr float kPillarZ = 2.6f;

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// Adds quads between two rails of vertices, wound so that each faces the rails' normal.
void Strip(MeshData& mesh, const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  for (size_t i = 0; i + 1 < a.size() && i + 1 < b.size(); ++i) {
    const Vertex* quad[4] = {&a[i], &a[i + 1], &b[i + 1], &b[i]};
    const Vector3 faceNormal = Vector3::Cross(quad[1]->position - quad[0]->position,
                                              quad[2]->position - quad[0]->position);
    if (Vector3::Dot(faceNormal, a[i].normal + a[i + 1].normal) < 0) std::swap(quad[1], quad[3]);
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (const Vertex* v : quad) {
      mesh.positions.push_back(v->position);
      mesh.normals.push_back(v->normal);
      mesh.uvs.push_back(v->uv);
    }
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
      mesh.indices.push_back(base + k);
  }
}

// The surface's normal at each point of the profile (smooth across the points).
std::vector<Vector3> ProfileNormals(const std::vector<Vector2>& p) {
  std::vector<Vector3> normals(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 from = p[i == 0 ? 0 : i - 1];
    const Vector2 to = p[i + 1 < p.size() ? i + 1 : i];
    Vector2 t = to - from;
    const float len = t.magnitude();
    t = len > 0 ? t / len : Vector2(1, 0);
    normals[i] = Vector3(-t.y, t.x, 0);
  }
  return normals;
}

// Distance along the profile at each point.
std::vector<float> ArcLengths(const std::vector<Vector2>& p) {
  std::vector<float> s(p.size(), 0.0f);
  for (size_t i = 1; i < p.size(); ++i)
    s[i] = s[i - 1] + (p[i] - p[i - 1]).magnitude();
  return s;
}

// A band across the top of the deck from z0 to z1, raised by `lift`, over the points
// [first, last]; u runs along the profile (uPerMetre), v across it (from vAt(z)).
template <class VFn>
void TopBand(MeshData& mesh, const std::vector<Vector2>& p, const std::vector<Vector3>& n,
             const std::vector<float>& s, size_t first, size_t last, float z0, float z1, float lift,
             float uPerMetre, VFn vAt) {
  std::vector<Vertex> near, far;
  for (size_t i = first; i <= last; ++i) {
    const Vector3 top = Vector3(p[i].x, p[i].y, 0) + n[i] * lift;
    near.push_back({{top.x, top.y, z0}, n[i], {s[i] * uPerMetre, vAt(z0)}});
    far.push_back({{top.x, top.y, z1}, n[i], {s[i] * uPerMetre, vAt(z1)}});
  }
  Strip(mesh, near, far);
}

struct DeckParts {
  MeshData top[kSurfaceLookCount];  // by SurfaceLook
  MeshData kerbs;
  MeshData lines;
  MeshData sides;  // both walls and both end caps
  MeshData bottom;
};

DeckParts MakeDeck(const TrackRun& run) {
  DeckParts parts;
  const std::vector<Vector2>& p = run.points;
  const std::vector<Vector3> n = ProfileNormals(p);
  const std::vector<float> s = ArcLengths(p);
  const float w = kHalfWidth;
  auto tiled = [](float z) { return z / kTile; };

  // The top, one band per stretch of one look.
  for (size_t i = 0; i < run.looks.size();) {
    size_t j = i;
    while (j + 1 < run.looks.size() && run.looks[j + 1] == run.looks[i])
      ++j;
    MeshData& top = parts.top[static_cast<int>(run.looks[i])];
    TopBand(top, p, n, s, i, j + 1, -w, w, 0.0f, 1.0f / kTile, tiled);
    i = j + 1;
  }
  const size_t last = p.size() - 1;
  // Kerbs: one row of the checker (v from 0 to 0.5) makes alternating blocks along the edge.
  auto row = [w](float z) { return std::abs(z) >= w - 1e-4f ? 0.5f : 0.0f; };
  const float kerbU = 0.5f / kKerbBlock;
  auto flat = [](float) { return 0.0f; };
  // Kerbs and lines edge the paved stretches only; sand and debris run to the deck's edge.
  for (size_t i = 0; i < run.looks.size();) {
    if (!IsPaved(run.looks[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j + 1 < run.looks.size() && IsPaved(run.looks[j + 1]))
      ++j;
    const size_t a = i, b = j + 1;
    TopBand(parts.kerbs, p, n, s, a, b, -w, -w + kKerbWidth, 0.015f, kerbU, row);
    TopBand(parts.kerbs, p, n, s, a, b, w - kKerbWidth, w, 0.015f, kerbU, row);
    TopBand(parts.lines, p, n, s, a, b, -w + kLineInset, -w + kLineInset + kLineWidth, 0.01f, 0.0f,
            flat);
    TopBand(parts.lines, p, n, s, a, b, w - kLineInset - kLineWidth, w - kLineInset, 0.01f, 0.0f,
            flat);
    i = b;
  }

  // Walls and bottom follow the surface down by the deck's thickness.
  const float t = Track::kThickness;
  for (float z : {-w, w}) {
    const Vector3 facing(0, 0, z < 0 ? -1.0f : 1.0f);
    std::vector<Vertex> upper, lower;
    for (size_t i = 0; i <= last; ++i) {
      upper.push_back({{p[i].x, p[i].y, z}, facing, {p[i].x / kTile, p[i].y / kTile}});
      lower.push_back({{p[i].x, p[i].y - t, z}, facing, {p[i].x / kTile, (p[i].y - t) / kTile}});
    }
    Strip(parts.sides, upper, lower);
  }
  std::vector<Vertex> front, back;
  for (size_t i = 0; i <= last; ++i) {
    front.push_back({{p[i].x, p[i].y - t, -w}, -n[i], {s[i] / kTile, 0}});
    back.push_back({{p[i].x, p[i].y - t, w}, -n[i], {s[i] / kTile, 2 * w / kTile}});
  }
  Strip(parts.bottom, front, back);
  for (size_t i : {size_t{0}, last}) {
    const Vector3 facing(i == 0 ? -1.0f : 1.0f, 0, 0);
    const std::vector<Vertex> upper = {{{p[i].x, p[i].y, -w}, facing, {0, 0}},
                                       {{p[i].x, p[i].y, w}, facing, {2 * w / kTile, 0}}};
    const std::vector<Vertex> lower = {
        {{p[i].x, p[i].y - t, -w}, facing, {0, t / kTile}},
        {{p[i].x, p[i].y - t, w}, facing, {2 * w / kTile, t / kTile}}};
    Strip(parts.sides, upper, lower);
  }
  return parts;
}

void AppendTriangles(TriangleMesh& out, const MeshData& mesh) {
  const auto base = static_cast<uint32_t>(out.vertices.size());
  out.vertices.insert(out.vertices.end(), mesh.positions.begin(), mesh.positions.end());
  for (uint32_t i : mesh.indices)
    out.indices.push_back(base + i);
}

}  // namespace

void BuildSupports(LevelBuild& level, const std::string& name, float x0, float x1,
                   const std::function<float(float)>& bottomAt) {
  const float length = x1 - x0;
  const int count = length < 4.0f ? 1 : static_cast<int>((length - 4.0f) / kPillarSpacing) + 1;
  for (int i = 0; i < count; ++i) {
    const float x =
        count == 1
            ? (x0 + x1) * 0.5f
            : x0 + 2.0f + (length - 4.0f) * static_cast<float>(i) / static_cast<float>(count - 1);
    const float ground = level.settings.ground;
    const float height = bottomAt(x) - ground;
    if (height < 0.3f) continue;
    for (float z : {-kPillarZ, kPillarZ}) {
      const Vector3 centre(x, ground + height * 0.5f, z);
      level.solids.AddBox({centre, Quaternion::identity()},
                          {kPillarRadius, height * 0.5f, kPillarRadius});
      GameObject* pillar = level.Object(name + " pillar", centre);
      level.Draw(pillar, MeshBuilder::Cylinder(kPillarRadius, height, 16, 1.0f / kTile),
                 LevelMaterialOf(LevelMaterial::Support));
      GameObject* footing = level.Object(name + " footing", {x, ground + 0.2f, z});
      level.Draw(footing, MeshBuilder::Box({1.6f, 0.4f, 1.6f}, 1.0f / kTile),
                 LevelMaterialOf(LevelMaterial::Support));
    }
  }
}

TriangleMesh ToTriangleMesh(const MeshData& mesh) {
  TriangleMesh out;
  AppendTriangles(out, mesh);
  return out;
}

void BuildDeck(const TrackRun& run, LevelBuild& level, const std::string& name) {
  if (run.points.size() < 2) return;
  DeckParts parts = MakeDeck(run);
  // The closed solid of the deck: the surface on top, the thickness below, walls and caps.
  // Loose ground's top goes to the collider of its tag, so the car's ray reads the surface.
  TriangleMesh solid;
  for (int i = 0; i < kSurfaceLookCount; ++i) {
    const auto look = static_cast<SurfaceLook>(i);
    if (IsPaved(look)) {
      AppendTriangles(solid, parts.top[i]);
    } else if (!parts.top[i].indices.empty()) {
      level.taggedSolids[SurfaceTag(look)].AddMesh(ToTriangleMesh(parts.top[i]), {});
    }
  }
  AppendTriangles(solid, parts.sides);
  AppendTriangles(solid, parts.bottom);
  level.solids.AddMesh(solid, {});
  GameObject* deck = level.Object(name, Vector3::zero());
  const LevelMaterial looks[kSurfaceLookCount] = {LevelMaterial::Asphalt, LevelMaterial::RampPaint,
                                                  LevelMaterial::Metal, LevelMaterial::Sand,
                                                  LevelMaterial::Gravel};
  for (int i = 0; i < kSurfaceLookCount; ++i) {
    if (parts.top[i].indices.empty()) continue;
    level.Draw(level.Object(name + " surface", Vector3::zero(), deck->transform()),
               std::move(parts.top[i]), LevelMaterialOf(looks[i]));
  }
  level.Draw(level.Object(name + " kerbs", Vector3::zero(), deck->transform()),
             std::move(parts.kerbs), LevelMaterialOf(LevelMaterial::Kerb));
  level.Draw(level.Object(name + " lines", Vector3::zero(), deck->transform()),
             std::move(parts.lines), LevelMaterialOf(LevelMaterial::EdgeLine));
  level.Draw(level.Object(name + " sides", Vector3::zero(), deck->transform()),
             std::move(parts.sides), LevelMaterialOf(LevelMaterial::DeckSide));
  level.Draw(level.Object(name + " bottom", Vector3::zero(), deck->transform()),
             std::move(parts.bottom), LevelMaterialOf(LevelMaterial::Support));
  BuildSupports(level, name, run.points.front().x, run.points.back().x, [&](float x) {
    return level.track.HeightAt(x).value_or(run.points.front().y) - Track::kThickness;
  });
}

}  // namespace fw::game
