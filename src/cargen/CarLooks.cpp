#include "cargen/CarLooks.h"

#include <algorithm>
#include <string>

#include "cargen/CarDefinition.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshBuilder.h"

namespace fw::game {
namespace {

enum BodyPart { kPaint, kTrim, kGlass, kHeadLights, kTailLights };

struct Piece {
  MeshData mesh;
  Matrix4x4 place;
  int material;
  /// Part of the glasshouse: the wreck's cabin comes away in one piece.
  bool cabin = false;
};

std::shared_ptr<Material> Paint(const std::string& name, Color colour, float smoothness) {
  auto m = Material::Create(name);
  m->color = colour;
  m->smoothness = smoothness;
  return m;
}

std::shared_ptr<Material> Glow(const std::string& name, Color colour, float strength) {
  auto m = Paint(name, colour, 0.8f);
  m->emissionColor = colour * strength;
  m->emissionColor.a = 1.0f;
  return m;
}

std::shared_ptr<Mesh> MergePieces(const std::vector<Piece>& pieces, const std::string& name) {
  std::vector<MergePart> parts;
  parts.reserve(pieces.size());
  for (const Piece& p : pieces)
    parts.push_back({&p.mesh, p.place, p.material});
  return Mesh::Create(Merge(parts), name);
}

Matrix4x4 At(Vector3 position, Quaternion rotation = Quaternion::identity()) {
  return Matrix4x4::TRS(position, rotation, Vector3::one());
}

std::vector<Piece> BodyPieces(const CarBodyShape& b) {
  std::vector<Piece> pieces;
  const float front = b.offset + b.length * 0.5f;
  const float rear = b.offset - b.length * 0.5f;
  const float belt = b.floor + b.height;
  const float drop = b.height * b.noseDrop;
  const float lowHeight = b.height - drop;
  const float round = std::min(b.rounding, lowHeight * 0.45f);

  // The lower body runs the whole length below the bonnet's drop.
  pieces.push_back({MeshBuilder::RoundedBox({b.width, lowHeight, b.length}, round),
                    At({0, b.floor + lowHeight * 0.5f, b.offset}), kPaint});
  if (drop > 0.001f) {
    // Above it: a slab from the tail to the windscreen, then the bonnet sloping to the nose.
    const float cabinFront = b.cabinOffset + b.cabinLength * 0.5f;
    const float slope = std::max(front - cabinFront, 0.2f);
    const float slab = std::max(b.length - slope, 0.1f);
    const float top = b.floor + lowHeight;
    pieces.push_back({MeshBuilder::RoundedBox({b.width, drop, slab}, std::min(round, drop * 0.45f)),
                      At({0, top + drop * 0.5f, rear + slab * 0.5f}), kPaint});
    // A wedge rises along its x; turned a quarter about y it rises from the nose backwards.
    pieces.push_back({MeshBuilder::Wedge({slope, drop, b.width}),
                      At({0, top + drop * 0.5f, front - slope * 0.5f}, Quaternion::Euler(0, 90, 0)),
                      kPaint});
  }

  // Glasshouse with a painted roof.
  const float cabinY = belt + b.cabinHeight * 0.5f;
  pieces.push_back({MeshBuilder::RoundedBox({b.cabinWidth, b.cabinHeight, b.cabinLength},
                                            std::min(0.1f, b.cabinHeight * 0.3f)),
                    At({0, cabinY, b.cabinOffset}), kGlass, true});
  pieces.push_back(
      {MeshBuilder::RoundedBox({b.cabinWidth + 0.04f, 0.08f, b.cabinLength * 0.9f}, 0.035f),
       At({0, belt + b.cabinHeight + 0.02f, b.cabinOffset}), kPaint, true});

  // Bumpers and side skirts.
  const float bumperY = b.floor + b.bumperHeight * 0.5f + 0.02f;
  if (b.frontBumper > 0.0f && b.bumperHeight > 0.0f) {
    pieces.push_back({MeshBuilder::RoundedBox({b.width * 0.96f, b.bumperHeight, b.frontBumper},
                                              std::min(0.05f, b.frontBumper * 0.4f)),
                      At({0, bumperY, front + b.frontBumper * 0.5f}), kTrim});
  }
  if (b.rearBumper > 0.0f && b.bumperHeight > 0.0f) {
    pieces.push_back({MeshBuilder::RoundedBox({b.width * 0.96f, b.bumperHeight, b.rearBumper},
                                              std::min(0.05f, b.rearBumper * 0.4f)),
                      At({0, bumperY, rear - b.rearBumper * 0.5f}), kTrim});
  }
  pieces.push_back({MeshBuilder::Box({b.width + 0.03f, 0.07f, b.length * 0.7f}),
                    At({0, b.floor + 0.035f, b.offset}), kTrim});

  // Lights on the nose and the tail, a little inside the corners.
  if (b.lightSize > 0.0f) {
    const float lightY = b.floor + lowHeight * 0.7f;
    const Vector3 lamp(b.lightSize, b.lightSize * 0.6f, 0.05f);
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (b.width * 0.5f - b.lightSize * 0.9f);
      pieces.push_back({MeshBuilder::Box(lamp), At({x, lightY, front + 0.01f}), kHeadLights});
      pieces.push_back({MeshBuilder::Box(lamp), At({x, lightY, rear - 0.01f}), kTailLights});
    }
  }

  // A rear wing on two posts.
  if (b.spoilerHeight > 0.0f && b.spoilerLength > 0.0f) {
    const float postZ = rear + b.spoilerLength * 0.5f + 0.05f;
    for (float side : {-1.0f, 1.0f}) {
      pieces.push_back({MeshBuilder::Box({0.06f, b.spoilerHeight, 0.08f}),
                        At({side * b.width * 0.3f, belt + b.spoilerHeight * 0.5f, postZ}), kTrim});
    }
    pieces.push_back({MeshBuilder::RoundedBox({b.width * 0.92f, 0.06f, b.spoilerLength}, 0.025f),
                      At({0, belt + b.spoilerHeight + 0.03f, postZ}), kTrim});
  }
  return pieces;
}

std::vector<Piece> TyrePieces(const CarWheels& w) {
  // Cylinders stand along y; a quarter turn about z lays them along the axle.
  const Quaternion axle = Quaternion::Euler(0, 0, 90);
  std::vector<Piece> pieces = {
      {MeshBuilder::Cylinder(w.radius, w.width, 24), At({}, axle), 0},
      {MeshBuilder::Cylinder(w.radius * 0.62f, w.width + 0.02f, 16), At({}, axle), 1},
  };
  // Five dark spokes across each face of the rim and tread blocks on the tyre: a plain
  // cylinder looks the same at every angle, and a spinning wheel should be seen to spin.
  const float rim = w.radius * 0.62f;
  for (int i = 0; i < 5; ++i) {
    const Quaternion turn = Quaternion::Euler(static_cast<float>(i) * 72.0f, 0, 0);
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 spoke = turn * Vector3(side * (w.width * 0.5f + 0.015f), rim * 0.5f, 0);
      pieces.push_back({MeshBuilder::Box({0.02f, rim * 0.9f, rim * 0.16f}), At(spoke, turn), 0});
    }
  }
  for (int i = 0; i < 12; ++i) {
    const Quaternion turn = Quaternion::Euler(static_cast<float>(i) * 30.0f, 0, 0);
    pieces.push_back({MeshBuilder::Box({w.width * 0.9f, 0.025f, w.radius * 0.12f}),
                      At(turn * Vector3(0, w.radius + 0.005f, 0), turn), 0});
  }
  return pieces;
}

// The strut's rod lies along +z from its origin, 1/kStrutStretch long and 1/kStrutThicken as
// thick as it shows: the struts are scaled to reach from the wheel to their anchor on the body.
std::vector<Piece> StrutPieces() {
  const float length = 1.0f / kStrutStretch;
  const Quaternion along = Quaternion::Euler(90, 0, 0);
  return {{MeshBuilder::Cylinder(0.035f / kStrutThicken, length, 8),
           At({0, 0, length * 0.5f}, along), 0}};
}

}  // namespace

CarWreckLooks BuildCarWreckLooks(const CarDefinition& d, const Vector3& cabinCentre) {
  std::vector<Piece> lower, cabin;
  for (Piece& p : BodyPieces(d.body)) {
    if (p.cabin) {
      // The cabin's mesh is centred on its own piece, so it turns about its middle as it flies.
      p.place = Matrix4x4::TRS(-cabinCentre, Quaternion::identity(), Vector3::one()) * p.place;
      cabin.push_back(std::move(p));
    } else {
      lower.push_back(std::move(p));
    }
  }
  const std::string& n = d.name;
  return {MergePieces(lower, n + " wreck body"), MergePieces(cabin, n + " wreck cabin")};
}

CarLooks BuildCarLooks(const CarDefinition& d) {
  CarLooks looks;
  const std::string& n = d.name;
  looks.body = MergePieces(BodyPieces(d.body), n + " body");
  looks.bodyMaterials = {
      Paint(n + " paint", d.colours.paint, 0.7f),
      Paint(n + " trim", d.colours.trim, 0.3f),
      Paint(n + " glass", d.colours.glass, 0.9f),
      Glow(n + " head lights", d.colours.lights, 1.5f),
      Glow(n + " tail lights", Color(0.85f, 0.05f, 0.04f), 1.2f),
  };
  looks.tyre = MergePieces(TyrePieces(d.wheels), n + " tyre");
  looks.tyreMaterials = {Paint(n + " tyres", d.colours.tyres, 0.15f),
                         Paint(n + " rims", d.colours.rims, 0.8f)};
  looks.strut = MergePieces(StrutPieces(), n + " strut");
  looks.strutMaterial = Paint(n + " strut", Color(0.55f, 0.56f, 0.58f), 0.6f);
  return looks;
}

}  // namespace fw::game
