/*
 * Machine meshes are made here by building simple shapes at the origin, baking a position and
 * rotation into each through Placed, and fusing the results with Merged, so that a whole gear or
 * tower is one mesh. The helpers taking a LevelBuild then create named objects and give them
 * meshes, triggers or components. Those that stand things on the ground or the road read
 * level.settings.ground or level.track, so both must be settled before they are called.
 */
#include "levelgen/MachineParts.h"

#include <cmath>

#include "level/FailedTrigger.h"
#include "levelgen/LevelBuild.h"
#include "levelgen/LevelMaterials.h"
#include "levelgen/Track.h"
#include "mechanisms/EnableDisable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"

namespace fw::game {

MeshData Placed(MeshData mesh, Vector3 position, Quaternion rotation, Vector3 scale) {
  // The part holds only a pointer to the mesh, which is the by-value parameter and so outlives the
  // Merge call.
  const MergePart part{&mesh, Matrix4x4::TRS(position, rotation, scale), 0};
  return Merge({part});
}

// The parts point into the caller's vector instead of copying its meshes; identity matrices leave
// the vertices where Placed or Bar already put them.
MeshData Merged(const std::vector<MeshData>& meshes) {
  std::vector<MergePart> parts;
  parts.reserve(meshes.size());
  for (const MeshData& mesh : meshes)
    parts.push_back({&mesh, Matrix4x4::identity(), 0});
  return Merge(parts);
}

// Cylinders are built standing along y; a quarter turn about x lays that axis along z.
MeshData CylinderZ(float radius, float length, int segments, float uvPerMetre) {
  return Placed(MeshBuilder::Cylinder(radius, length, segments, uvPerMetre), Vector3::zero(),
                Quaternion::Euler(90, 0, 0));
}

MeshData CylinderX(float radius, float length, int segments, float uvPerMetre) {
  return Placed(MeshBuilder::Cylinder(radius, length, segments, uvPerMetre), Vector3::zero(),
                Quaternion::Euler(0, 0, 90));
}

MeshData SwappedUV(MeshData mesh) {
  for (Vector2& uv : mesh.uvs)
    uv = Vector2(uv.y, uv.x);
  return mesh;
}

// The box is built with its length along y, turned from up onto the line and centred midway: from
// (0,0,0) to (0,3,0) gives a 3 m box centred at y 1.5. The floor of 1e-6 avoids dividing by zero
// when both points coincide.
MeshData Bar(Vector3 from, Vector3 to, float thickness) {
  const Vector3 along = to - from;
  const float length = along.magnitude();
  return Placed(MeshBuilder::Box({thickness, length, thickness}), (from + to) * 0.5f,
                Quaternion::FromToRotation(Vector3::up(), along / std::max(length, 1e-6f)));
}

MeshData Rod(Vector3 from, Vector3 to, float radius, int segments) {
  const Vector3 along = to - from;
  const float length = along.magnitude();
  return Placed(MeshBuilder::Cylinder(radius, length, segments), (from + to) * 0.5f,
                Quaternion::FromToRotation(Vector3::up(), along / std::max(length, 1e-6f)));
}

// The rim's outer edge lies at `radius`, and the teeth reach from there out to radius + depth.
MeshData GearMesh(float radius, float width, int teeth, float depth) {
  std::vector<MeshData> parts;
  // The rim: a ring the teeth stand on; the hub and four spokes inside it.
  parts.push_back(MeshBuilder::Ring(radius - depth * 0.9f, depth * 0.9f, width, 360.0f,
                                    std::max(teeth * 2, 24)));
  parts.push_back(CylinderZ(radius * 0.22f, width * 1.3f, 20));
  // Spokes stand at 45, 135, 225 and 315 degrees and start at the centre, so their inner ends are
  // buried in the hub.
  for (int i = 0; i < 4; ++i) {
    const float a = (45.0f + 90.0f * i) * Mathf::Deg2Rad;
    const Vector3 out(std::cos(a) * (radius - depth), std::sin(a) * (radius - depth), 0);
    parts.push_back(Bar(Vector3::zero(), out, radius * 0.14f));
  }
  // The teeth: blocks a little narrower at the tip than at the root read as cut teeth.
  const float pitch = 2.0f * 3.14159265f * radius / teeth;
  for (int i = 0; i < teeth; ++i) {
    const float degrees = 360.0f * i / teeth;
    const float a = degrees * Mathf::Deg2Rad;
    // A tooth 1.2 depths long centred 0.4 depths outside `radius` spans from 0.2 depths inside it
    // to one depth outside, so its root sinks into the rim and no gap shows on the curve. Half the
    // pitch is tooth and half is space: radius 2 with 20 teeth gives a pitch of about 0.63 and
    // teeth 0.31 wide.
    const Vector3 at(std::cos(a) * (radius + depth * 0.4f), std::sin(a) * (radius + depth * 0.4f),
                     0);
    parts.push_back(Placed(MeshBuilder::Box({depth * 1.2f, pitch * 0.5f, width}), at,
                           Quaternion::Euler(0, 0, degrees)));
  }
  return Merged(parts);
}

MeshData Lattice(float height, float size, float bar) {
  std::vector<MeshData> parts;
  const float h = size * 0.5f;
  const Vector3 corners[4] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
  for (const Vector3& c : corners)
    parts.push_back(Bar(c, c + Vector3(0, height, 0), bar));
  // Rounds to the nearest whole number of bays, at least one, then stretches them to fill the
  // height exactly: height 5 and size 2 give 3 bays of 1.67 m.
  const int bays = std::max(1, static_cast<int>(height / size + 0.5f));
  const float bay = height / bays;
  for (int b = 0; b < bays; ++b) {
    for (int side = 0; side < 4; ++side) {
      // The corners run round the square in order, so the next index is the neighbouring post and
      // the modulo closes the fourth side. The ring is put at the top of each bay, which leaves
      // the foot without one.
      const Vector3 a = corners[side], c = corners[(side + 1) % 4];
      const Vector3 low(0, bay * b, 0), high(0, bay * (b + 1), 0);
      // Braced crosswise, one diagonal a bay, alternating, and a ring at every bay.
      parts.push_back(b % 2 == 0 ? Bar(a + low, c + high, bar * 0.6f)
                                 : Bar(c + low, a + high, bar * 0.6f));
      parts.push_back(Bar(a + high, c + high, bar * 0.7f));
    }
  }
  return Merged(parts);
}

MeshData Railing(float length, float height) {
  std::vector<MeshData> parts;
  // Two posts at least, or the spacing below would divide by zero. Posts are spread evenly from
  // end to end, so the gap stretches to fit: 5 m gets 3 posts, 2.5 m apart.
  const int posts = std::max(2, static_cast<int>(length / 2.0f) + 1);
  for (int i = 0; i < posts; ++i) {
    const float x = -length * 0.5f + length * i / (posts - 1);
    parts.push_back(Bar({x, 0, 0}, {x, height, 0}, 0.07f));
  }
  parts.push_back(Bar({-length * 0.5f, height, 0}, {length * 0.5f, height, 0}, 0.08f));
  parts.push_back(
      Bar({-length * 0.5f, height * 0.5f, 0}, {length * 0.5f, height * 0.5f, 0}, 0.05f));
  return Merged(parts);
}

// Gravity is switched off as well, so the pose comes from whatever mechanism drives the body.
Rigidbody* KinematicBody(GameObject* object) {
  auto* body = object->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return body;
}

// `at` is the foot of the post. The post reaches 1.2 m, the housing spans 1.15 to 1.45 m and the
// bulb is centred at 1.5 m, each overlapping the one below so that no gap shows. The bulb alone
// carries the plain name.
GameObject* Lamp(LevelBuild& level, const std::string& name, Vector3 at, Transform* parent,
                 bool green) {
  level.Draw(level.Object(name + " post", at + Vector3(0, 0.6f, 0), parent),
             MeshBuilder::Cylinder(0.06f, 1.2f, 8), LevelMaterialOf(LevelMaterial::DarkSteel));
  level.Draw(level.Object(name + " housing", at + Vector3(0, 1.3f, 0), parent),
             MeshBuilder::Cylinder(0.2f, 0.3f, 12), LevelMaterialOf(LevelMaterial::DarkSteel));
  GameObject* bulb = level.Object(name, at + Vector3(0, 1.5f, 0), parent);
  level.Draw(bulb, MeshBuilder::Sphere(0.18f, 12, 8),
             LevelMaterialOf(green ? LevelMaterial::LampGreen : LevelMaterial::LampRed), false);
  return bulb;
}

// The box stands on the ground, 4 m high, and reaches 3 m past each end of the pit and 4 m past
// each side of the track: a pit from 10 to 20 is covered from 7 to 23. Expects x0 to be no greater
// than x1.
void PitZone(LevelBuild& level, const std::string& name, float x0, float x1) {
  const float ground = level.settings.ground;
  GameObject* zone = level.Object(name, {(x0 + x1) * 0.5f, ground + 2.0f, 0.0f});
  level.Trigger(zone, {x1 - x0 + 6.0f, 4.0f, Track::kWidth + 8.0f});
  zone->AddComponent<FailedTrigger>();
}

EnableDisable* EventZone(LevelBuild& level, const std::string& name, float x, Vector3 size,
                         Transform* parent) {
  // Where the track has no surface at x, the zone stands on height 0 instead. Half the height is
  // added so that its bottom rests on the surface.
  const float y = level.track.HeightAt(x).value_or(0.0f);
  GameObject* zone = level.Object(name, {x, y + size.y * 0.5f, 0.0f}, parent);
  level.Trigger(zone, size);
  return zone->AddComponent<EnableDisable>();
}

// `x` is where the strip begins, not its middle. Its underside floats 2 mm above `y`, which keeps
// it from flickering against the road, and 0.6 m of road stays bare on each side.
void WarningStrip(LevelBuild& level, const std::string& name, float x, float length, float y,
                  Transform* parent) {
  level.Draw(level.Object(name, {x + length * 0.5f, y + 0.012f, 0.0f}, parent),
             MeshBuilder::Box({length, 0.02f, Track::kWidth - 1.2f}, 0.5f),
             LevelMaterialOf(LevelMaterial::Warning));
}

void Legs(LevelBuild& level, const std::string& name, float x, float top, float radius,
          std::shared_ptr<Material> material, Transform* parent) {
  const float ground = level.settings.ground;
  const float height = top - ground;
  // A top at, below or barely above the ground gets no legs, since the cylinder would have no
  // height or a negative one.
  if (height <= 0.1f) return;
  for (float z : {-Track::kWidth * 0.5f + 0.6f, Track::kWidth * 0.5f - 0.6f}) {
    level.Draw(level.Object(name + " leg", {x, ground + height * 0.5f, z}, parent),
               MeshBuilder::Cylinder(radius, height, 12, 0.25f), material);
  }
}

}  // namespace fw::game
