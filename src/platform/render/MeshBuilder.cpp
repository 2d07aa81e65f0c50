/*
 * Generates primitives by collecting vertices and indices in a Builder and moving the result out
 * at the end. Curved surfaces are grids whose callback turns a column and row into a position,
 * normal and uv; flat ones are faces or polygon fans. Every triangle passes through
 * Builder::Triangle, which takes its winding from the vertex normals, so a shape must supply
 * correct outward normals but need not care about corner order. Surfaces that meet at a hard edge
 * get separate vertices, because a vertex holds only one normal.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace fw {
namespace {

constexpr float kTau = 6.28318530717958647f;

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

class Builder {
 public:
  uint32_t Add(const Vertex& v) {
    m_.positions.push_back(v.position);
    m_.normals.push_back(v.normal);
    m_.uvs.push_back(v.uv);
    return static_cast<uint32_t>(m_.positions.size() - 1);
  }

  // Adds the triangle wound so its front faces the way its vertex normals point.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = m_.positions;
    const auto& n = m_.normals;
    Vector3 face = Vector3::Cross(p[b] - p[a], p[c] - p[a]);
    // Slivers at a sphere's poles have no area: they would only cost time to draw.
    float scale = (p[b] - p[a]).sqrMagnitude() + (p[c] - p[a]).sqrMagnitude();
    // Both sides grow with the square of the size, so the test judges shape and not scale: two
    // perpendicular 1 m edges give 1 against 0.000002, and the same triangle in millimetres passes
    // equally. With <=, three coincident points (0 against 0) are dropped too.
    if (face.magnitude() <= 1e-6f * scale) return;
    // Exchanging two corners reverses the cross product. Summing the three normals gives one
    // overall direction even where they differ across a curved surface.
    if (Vector3::Dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
    m_.indices.insert(m_.indices.end(), {a, b, c});
  }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The corners must go round the outline, since the split runs along a–c. Each half is tested
    // by itself, so a quad with one collapsed edge keeps its other half.
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // A (cols + 1) × (rows + 1) grid of vertices made by at(i, j), joined into quads.
  void Grid(int cols, int rows, const std::function<Vertex(int, int)>& at) {
    // Vertices may already be present from an earlier surface, so the grid's indices start from
    // here.
    const uint32_t base = static_cast<uint32_t>(m_.positions.size());
    for (int j = 0; j <= rows; ++j) {
      // Both loops include their end value. A closed surface therefore repeats its first column in
      // the same place with u at its maximum; sharing that column would run the whole texture
      // backwards through the last quad.
      for (int i = 0; i <= cols; ++i)
        Add(at(i, j));
    }
    const uint32_t stride = static_cast<uint32_t>(cols + 1);
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < cols; ++i) {
        // With 2 columns the stride is 3, so the quad at i = 0, j = 1 joins vertices 3, 4, 7 and 6
        // of this grid.
        uint32_t a = base + j * stride + i;
        Quad(a, a + 1, a + stride + 1, a + stride);
      }
    }
  }

  // A flat face from a corner and two edge vectors.
  void Face(Vector3 origin, Vector3 u, Vector3 v, Vector3 normal, float uvPerMetre) {
    const float lu = u.magnitude(), lv = v.magnitude();
    Grid(1, 1, [&](int i, int j) {
      // A 4 m edge at 0.5 per metre runs from 0 to 2, while without a scale each edge runs from 0
      // to 1 whatever its length.
      Vector2 uv = uvPerMetre > 0.0f ? Vector2(i * lu * uvPerMetre, j * lv * uvPerMetre)
                                     : Vector2(static_cast<float>(i), static_cast<float>(j));
      return Vertex{origin + u * static_cast<float>(i) + v * static_cast<float>(j), normal, uv};
    });
  }

  // A flat convex polygon (a fan from its first corner).
  void Polygon(const std::vector<Vector3>& corners, Vector3 normal, Vector3 uAxis, Vector3 vAxis,
               float uvPerMetre, Vector3 uvOrigin, Vector2 uvSize) {
    const uint32_t base = static_cast<uint32_t>(m_.positions.size());
    for (const Vector3& c : corners) {
      Vector3 d = c - uvOrigin;
      // Both axes must have unit length for these dot products to be distances in metres from
      // uvOrigin.
      float u = Vector3::Dot(d, uAxis), v = Vector3::Dot(d, vAxis);
      Vector2 uv = uvPerMetre > 0.0f ? Vector2(u * uvPerMetre, v * uvPerMetre)
                                     : Vector2(u / uvSize.x, v / uvSize.y);
      Add({c, normal, uv});
    }
    // Four corners give (0, 1, 2) and (0, 2, 3). Writing the test as i + 1 < size keeps an empty
    // list from wrapping the unsigned size, and fewer than three corners add no triangle.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
      Triangle(base, base + static_cast<uint32_t>(i), base + static_cast<uint32_t>(i + 1));
    }
  }

  // Moves the arrays out, so this has to be the last call on a builder.
  MeshData Take() { return std::move(m_); }

 private:
  MeshData m_;
};

float Positive(float v, float fallback) {
  // NaN fails the comparison and infinity fails isfinite, so both end up as the fallback along
  // with zero and negative values.
  return v > 0.0f && std::isfinite(v) ? v : fallback;
}

}  // namespace

MeshData MeshBuilder::Box(Vector3 size, float uvPerMetre) {
  Builder b;
  const Vector3 h = size * 0.5f;
  const Vector3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
  // Each face brings its own four vertices, 24 in all, because a box corner needs three different
  // normals.
  b.Face({-h.x, -h.y, -h.z}, x, y, {0, 0, -1}, uvPerMetre);  // front (towards the camera)
  // Edges are negated on some faces so that u runs to the right as seen from outside and textures
  // are not mirrored. The winding does not depend on it.
  b.Face({h.x, -h.y, h.z}, -x, y, {0, 0, 1}, uvPerMetre);    // back
  b.Face({-h.x, h.y, -h.z}, x, z, {0, 1, 0}, uvPerMetre);    // top
  b.Face({-h.x, -h.y, h.z}, x, -z, {0, -1, 0}, uvPerMetre);  // bottom
  b.Face({h.x, -h.y, -h.z}, z, y, {1, 0, 0}, uvPerMetre);    // right
  b.Face({-h.x, -h.y, h.z}, -z, y, {-1, 0, 0}, uvPerMetre);  // left
  return b.Take();
}

MeshData MeshBuilder::Wedge(Vector3 size, float uvPerMetre) {
  Builder b;
  const Vector3 h = size * 0.5f;
  const Vector3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
  b.Face({-h.x, -h.y, h.z}, x, -z, {0, -1, 0}, uvPerMetre);  // bottom
  b.Face({h.x, -h.y, -h.z}, z, y, {1, 0, 0}, uvPerMetre);    // back, the tall end
  // The slope from the low front edge to the top of the back face.
  Vector3 slopeNormal = Vector3(-size.y, size.x, 0).normalized();
  // The edge (size.x, size.y) is perpendicular to slopeNormal, as their dot product is 0. Its
  // length is that of the slope itself: a 4 m run rising 3 m gives 5 m of texture, not 4.
  b.Face({-h.x, -h.y, -h.z}, Vector3(size.x, size.y, 0), z, slopeNormal, uvPerMetre);
  // The two triangular sides.
  const Vector2 sideSize(size.x, size.y);
  b.Polygon({{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}}, {0, 0, -1}, {1, 0, 0},
            {0, 1, 0}, uvPerMetre, {-h.x, -h.y, -h.z}, sideSize);
  // This side is seen from the opposite direction, so u is measured from the other end along −X to
  // keep the texture unmirrored.
  b.Polygon({{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}}, {0, 0, 1}, {-1, 0, 0},
            {0, 1, 0}, uvPerMetre, {h.x, -h.y, h.z}, sideSize);
  return b.Take();
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments, float uvPerMetre) {
  Builder b;
  radius = Positive(radius, 0.5f);
  // Three is the fewest sides that enclose any volume.
  segments = std::clamp(segments, 3, 512);
  const float h = height * 0.5f;
  const float circumference = kTau * radius;
  b.Grid(segments, 1, [&](int i, int j) {
    float a = kTau * i / segments;
    // Angle 0 points to −Z and a quarter turn to +X. The vector has unit length, so it serves as
    // the normal and, times the radius, as the position.
    Vector3 n(std::sin(a), 0, -std::cos(a));
    float u = static_cast<float>(i) / segments, v = static_cast<float>(j);
    if (uvPerMetre > 0.0f) {
      // The unrolled wall is circumference by height: a radius of 1 m at 0.5 per metre ends at u =
      // 3.14.
      u *= circumference * uvPerMetre;
      v *= height * uvPerMetre;
    }
    return Vertex{n * radius + Vector3(0, j ? h : -h, 0), n, {u, v}};
  });
  // The caps repeat the rim positions with vertical normals; reusing the wall's radial ones would
  // shade the edge as if it were round.
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap ? h : -h;
    const Vector3 n(0, cap ? 1.0f : -1.0f, 0);
    // Without a scale the disc fills the 0..1 square around (0.5, 0.5). With one, uvs are measured
    // from the cap's centre at (0, 0).
    const float uvScale = uvPerMetre > 0.0f ? radius * uvPerMetre : 0.5f;
    uint32_t centre =
        b.Add({{0, y, 0}, n, {uvPerMetre > 0.0f ? 0.0f : 0.5f, uvPerMetre > 0.0f ? 0.0f : 0.5f}});
    uint32_t first = 0;
    for (int i = 0; i <= segments; ++i) {
      float a = kTau * i / segments;
      Vector2 c(std::sin(a), -std::cos(a));
      Vector2 offset = uvPerMetre > 0.0f ? Vector2::zero() : Vector2(0.5f, 0.5f);
      uint32_t v = b.Add({{c.x * radius, y, c.y * radius}, n, offset + c * uvScale});
      if (i == 0) first = v;
      // Add numbers vertices consecutively, so v - 1 is the previous rim point. The first pass has
      // no predecessor, and the last rim point lies on the first and closes the disc.
      if (i > 0) b.Triangle(centre, v - 1, v);
    }
    (void)first;
  }
  return b.Take();
}

MeshData MeshBuilder::Sphere(float radius, int segments, int rings) {
  Builder b;
  radius = Positive(radius, 0.5f);
  segments = std::clamp(segments, 3, 512);
  // With a single ring both rows would be poles and no surface would remain.
  rings = std::clamp(rings, 2, 512);
  // The bottom and top rows shrink to a point each, so one triangle of every quad touching them
  // has no area and is dropped. With 24 segments and 16 rings that leaves 720 triangles out of
  // 768.
  b.Grid(segments, rings, [&](int i, int j) {
    float lat = Mathf::PI * (static_cast<float>(j) / rings - 0.5f);  // −90° at the bottom
    float lon = kTau * i / segments;
    Vector3 n(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon));
    return Vertex{n * radius, n, {static_cast<float>(i) / segments, static_cast<float>(j) / rings}};
  });
  return b.Take();
}

MeshData MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
  Builder b;
  radius = Positive(radius, 0.5f);
  segments = std::clamp(segments, 3, 512);
  rings = std::clamp(rings, 1, 256);
  // Half the length of the straight part. A height below the diameter gives 0, so the shape
  // becomes a full sphere and is taller than asked rather than squashed.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  // Rows: a hemisphere of `rings` rows below, the straight part, a hemisphere above.
  const int rows = rings * 2 + 1;
  const float total = 2.0f * half + Mathf::PI * radius;
  b.Grid(segments, rows, [&](int i, int j) {
    float lat, y;
    // With 8 rings, rows 0 to 8 sweep from −90° to 0° around the lower centre and rows 9 to 17
    // from 0° to 90° around the upper one. The equator thus appears twice, and the quads between
    // rows 8 and 9 are the straight wall. When half is 0 they have no area and vanish.
    if (j <= rings) {
      lat = Mathf::PI * 0.5f * (static_cast<float>(j) / rings - 1.0f);
      y = -half;
    } else {
      lat = Mathf::PI * 0.5f * (static_cast<float>(j - rings - 1) / rings);
      y = half;
    }
    float lon = kTau * i / segments;
    Vector3 n(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon));
    Vector3 p = n * radius + Vector3(0, y, 0);
    float arc = (p.y + half + radius) / std::max(total, 1e-6f);
    return Vertex{p, n, {static_cast<float>(i) / segments, std::clamp(arc, 0.0f, 1.0f)}};
  });
  return b.Take();
}

MeshData MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments,
                            int minorSegments, float arcDegrees) {
  Builder b;
  majorRadius = Positive(majorRadius, 1.0f);
  minorRadius = Positive(minorRadius, 0.25f);
  majorSegments = std::clamp(majorSegments, 3, 1024);
  minorSegments = std::clamp(minorSegments, 3, 256);
  const float arc = std::clamp(arcDegrees, 1.0f, 360.0f) * Mathf::Deg2Rad;
  auto centreAt = [&](float a) { return Vector3(std::sin(a), -std::cos(a), 0) * majorRadius; };
  b.Grid(majorSegments, minorSegments, [&](int i, int j) {
    // Columns follow the large circle and rows go round the tube. Only the columns are limited by
    // arc; the tube is always closed.
    float a = arc * i / majorSegments;
    float t = kTau * j / minorSegments;
    Vector3 out(std::sin(a), -std::cos(a), 0);
    // out and Z are perpendicular unit vectors, so this mix by cosine and sine has unit length as
    // well.
    Vector3 n = out * std::cos(t) + Vector3(0, 0, std::sin(t));
    return Vertex{centreAt(a) + n * minorRadius,
                  n,
                  {static_cast<float>(i) / majorSegments, static_cast<float>(j) / minorSegments}};
  });
  // A full turn joins its own start, so caps there would only be hidden inside the tube.
  if (arcDegrees < 360.0f) {
    for (int end = 0; end < 2; ++end) {
      float a = end ? arc : 0.0f;
      // The derivative of (sin a, −cos a), so it points towards growing angles. The start cap
      // faces against it, which is (−1, 0, 0) at angle 0.
      Vector3 tangent(std::cos(a), std::sin(a), 0);
      Vector3 n = end ? tangent : -tangent;
      Vector3 out(std::sin(a), -std::cos(a), 0);
      std::vector<Vector3> ring;
      // Stops one short of a full turn because the polygon closes itself, unlike the grid rows
      // that repeat their first point.
      for (int j = 0; j < minorSegments; ++j) {
        float t = kTau * j / minorSegments;
        ring.push_back(centreAt(a) +
                       (out * std::cos(t) + Vector3(0, 0, std::sin(t))) * minorRadius);
      }
      // The uv origin is the corner of the square around the tube, so a 0.25 m tube gives
      // distances from 0 to 0.5 m, which the size of 0.5 brings to 0..1.
      b.Polygon(ring, n, out, {0, 0, 1}, 0.0f, centreAt(a) - (out + Vector3(0, 0, 1)) * minorRadius,
                {2 * minorRadius, 2 * minorRadius});
    }
  }
  return b.Take();
}

MeshData MeshBuilder::Ring(float radius, float thickness, float width, float arcDegrees,
                           int segments, float startDegrees, float uvPerMetre) {
  Builder b;
  radius = Positive(radius, 1.0f);
  thickness = Positive(thickness, 0.1f);
  width = Positive(width, 1.0f);
  // One segment is allowed because a short arc can be a single flat piece.
  segments = std::clamp(segments, 1, 2048);
  const float arc = std::clamp(arcDegrees, 0.1f, 360.0f) * Mathf::Deg2Rad;
  const float start = startDegrees * Mathf::Deg2Rad;
  const float outer = radius + thickness;
  const float hw = width * 0.5f;
  auto radial = [&](int i) {
    float a = start + arc * i / segments;
    return Vector3(std::sin(a), -std::cos(a), 0);
  };
  auto uAlong = [&](int i, float r) {
    float f = static_cast<float>(i) / segments;
    // Angle times radius is the length along the arc: a quarter turn at radius 2 m and 1 per metre
    // ends at 3.14.
    return uvPerMetre > 0.0f ? f * arc * r * uvPerMetre : f;
  };
  auto vAcross = [&](int j, float length) {
    return uvPerMetre > 0.0f ? j * length * uvPerMetre : static_cast<float>(j);
  };
  // Inner face: normals towards the centre.
  b.Grid(segments, 1, [&](int i, int j) {
    Vector3 d = radial(i);
    return Vertex{
        d * radius + Vector3(0, 0, j ? hw : -hw), -d, {uAlong(i, radius), vAcross(j, width)}};
  });
  b.Grid(segments, 1, [&](int i, int j) {
    Vector3 d = radial(i);
    return Vertex{
        d * outer + Vector3(0, 0, j ? hw : -hw), d, {uAlong(i, outer), vAcross(j, width)}};
  });
  for (int side = 0; side < 2; ++side) {
    const float z = side ? hw : -hw;
    const Vector3 n(0, 0, side ? 1.0f : -1.0f);
    b.Grid(segments, 1, [&](int i, int j) {
      Vector3 d = radial(i);
      float r = j ? outer : radius;
      // u is measured at the inner radius on both edges, so lines across the texture stay radial
      // and match the inner face.
      return Vertex{d * r + Vector3(0, 0, z), n, {uAlong(i, radius), vAcross(j, thickness)}};
    });
  }
  if (arcDegrees < 360.0f) {
    for (int end = 0; end < 2; ++end) {
      Vector3 d = radial(end ? segments : 0);
      Vector3 tangent(-d.y, d.x, 0);  // direction of increasing angle
      Vector3 n = end ? tangent : -tangent;
      // The corners go round the section: inner and outer at −hw, then outer and inner at +hw. d
      // has unit length, as Polygon needs for its u axis.
      b.Polygon({d * radius + Vector3(0, 0, -hw), d * outer + Vector3(0, 0, -hw),
                 d * outer + Vector3(0, 0, hw), d * radius + Vector3(0, 0, hw)},
                n, d, {0, 0, 1}, uvPerMetre, d * radius + Vector3(0, 0, -hw), {thickness, width});
    }
  }
  return b.Take();
}

MeshData MeshBuilder::RoundedBox(Vector3 size, float radius, int segments) {
  const Vector3 h = size * 0.5f;
  // Beyond the smallest half size the inner box below would turn inside out.
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  // With no radius the normals further down would come from zero-length vectors, so the plain box
  // takes over.
  if (radius <= 0.0f) return Box(size);
  segments = std::clamp(segments, 1, 64);
  Builder b;
  // Half size of the box left after shrinking every side by the radius. The finished surface lies
  // exactly one radius away from it everywhere.
  const Vector3 inner = h - Vector3(radius, radius, radius);
  // Grid coordinates along one face axis: the first and last `segments` steps sweep 45° of
  // the rounded edge each (the neighbouring face sweeps the other 45°), evenly in angle.
  auto coords = [&](float innerHalf) {
    std::vector<float> c;
    for (int k = segments; k >= 0; --k) {
      float phi = Mathf::PI * 0.25f * k / segments;
      // The tangent of 45° is 1, so the outermost coordinate lands on the edge of the full box,
      // where the neighbouring face starts. Four segments give ten coordinates, five at each end.
      c.push_back(-innerHalf - radius * std::tan(phi));
    }
    for (int k = 0; k <= segments; ++k) {
      float phi = Mathf::PI * 0.25f * k / segments;
      c.push_back(innerHalf + radius * std::tan(phi));
    }
    return c;
  };
  struct FaceAxes {
    int normalAxis;
    float sign;
    int uAxis, vAxis;
  };
  // Axes are numbered 0 for x, 1 for y and 2 for z; each row holds the normal axis, its sign, then
  // the u and v axes.
  const FaceAxes faces[] = {{2, -1, 0, 1}, {2, 1, 0, 1}, {1, 1, 0, 2},
                            {1, -1, 0, 2}, {0, 1, 2, 1}, {0, -1, 2, 1}};
  for (const FaceAxes& f : faces) {
    std::vector<float> cu = coords(inner[f.uAxis]);
    std::vector<float> cv = coords(inner[f.vAxis]);
    const float spanU = size[f.uAxis], spanV = size[f.vAxis];
    b.Grid(static_cast<int>(cu.size()) - 1, static_cast<int>(cv.size()) - 1, [&](int i, int j) {
      Vector3 p;
      p[f.normalAxis] = f.sign * h[f.normalAxis];
      p[f.uAxis] = cu[i];
      p[f.vAxis] = cv[j];
      // Finds the nearest point of the inner box, then steps one radius towards the grid point.
      // For a 2 m cube with radius 0.5, (1, 0, 1) clamps to (0.5, 0, 0.5) and ends near (0.85, 0,
      // 0.85). On the flat middle only the normal axis is clamped, so the point stays where it
      // was.
      Vector3 clamped = Vector3::Min(Vector3::Max(p, -inner), inner);
      Vector3 n = (p - clamped).normalized();
      Vector3 pos = clamped + n * radius;
      // Taken from the flat grid point and not the rounded one, so each face still covers exactly
      // 0..1.
      Vector2 uv((cu[i] + h[f.uAxis]) / spanU, (cv[j] + h[f.vAxis]) / spanV);
      return Vertex{pos, n, uv};
    });
  }
  return b.Take();
}

MeshData MeshBuilder::Plane(float width, float depth, int cellsX, int cellsZ, float uvPerMetre) {
  Builder b;
  cellsX = std::clamp(cellsX, 1, 1024);
  cellsZ = std::clamp(cellsZ, 1, 1024);
  b.Grid(cellsX, cellsZ, [&](int i, int j) {
    float fx = static_cast<float>(i) / cellsX, fz = static_cast<float>(j) / cellsZ;
    Vector2 uv = uvPerMetre > 0.0f ? Vector2(fx * width * uvPerMetre, fz * depth * uvPerMetre)
                                   : Vector2(fx, fz);
    // Subtracting a half centres the plane: a width of 10 in two cells puts columns at −5, 0 and
    // 5.
    return Vertex{{(fx - 0.5f) * width, 0, (fz - 0.5f) * depth}, {0, 1, 0}, uv};
  });
  return b.Take();
}

MeshData MeshBuilder::Quad(float width, float height) {
  Builder b;
  b.Face({-width * 0.5f, -height * 0.5f, 0}, {width, 0, 0}, {0, height, 0}, {0, 0, -1}, 0.0f);
  return b.Take();
}

}  // namespace fw
