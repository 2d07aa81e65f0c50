#pragma once
// What the mechanism pieces are built from: moving bodies, meshes turned and placed and
// merged into one (gears with their teeth, drums with their slats, lattice towers, railings),
// signal lamps, and the fail zone under a pit, so every machine of the levels is made of the
// same parts and looks of a kind.

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshData.h"

namespace fw {
class GameObject;
class Material;
class Rigidbody;
class Transform;
}  // namespace fw

namespace fw::game {

class EnableDisable;
class LevelBuild;

/// A mesh placed in the frame of the mesh it is merged into.
MeshData Placed(MeshData mesh, Vector3 position, Quaternion rotation = Quaternion::identity(),
                Vector3 scale = Vector3::one());
/// Several meshes made one.
MeshData Merged(const std::vector<MeshData>& meshes);

/// A cylinder lying along z (an axle, a roller, a drum across the track).
MeshData CylinderZ(float radius, float length, int segments = 24, float uvPerMetre = 0.0f);
/// A cylinder lying along x.
MeshData CylinderX(float radius, float length, int segments = 16, float uvPerMetre = 0.0f);
/// The mesh with its texture's u and v swapped (a belt whose texture runs along v).
MeshData SwappedUV(MeshData mesh);
/// A bar from one point to another (a strut, a cable, a rail), square in section.
MeshData Bar(Vector3 from, Vector3 to, float thickness);
/// A round rod from one point to another.
MeshData Rod(Vector3 from, Vector3 to, float radius, int segments = 10);
/// A toothed gear in the xy plane around its axis (z): a disc of `radius` to the teeth's
/// roots, `teeth` teeth `depth` deep, `width` along z, with a hub and spokes cut as rims.
MeshData GearMesh(float radius, float width, int teeth, float depth);
/// A lattice column of four posts with cross braces, from its foot up `height`, `size` square.
MeshData Lattice(float height, float size, float bar);
/// A railing along x of `length` at a height of `height`, posts every 2 m.
MeshData Railing(float length, float height);

/// A kinematic body on the object (moved by the mechanism on it, never by forces).
Rigidbody* KinematicBody(GameObject* object);
/// A signal lamp on a short post: returns the lamp (its bulb) object.
GameObject* Lamp(LevelBuild& level, const std::string& name, Vector3 at, Transform* parent,
                 bool green);
/// A fail zone on the ground under a pit from x0 to x1: a car that falls in is lost once it
/// lands there.
void PitZone(LevelBuild& level, const std::string& name, float x0, float x1);
/// An event trigger: a zone across the track, `size` big, at a point of the track (its centre
/// `height` above the surface there).
EnableDisable* EventZone(LevelBuild& level, const std::string& name, float x, Vector3 size,
                         Transform* parent = nullptr);
/// Yellow and black stripes across the road at x, `length` long (the edge of a pit, a pad).
void WarningStrip(LevelBuild& level, const std::string& name, float x, float length, float y,
                  Transform* parent = nullptr);
/// Round pillars from the ground up to `top` at x, on both sides of the track.
void Legs(LevelBuild& level, const std::string& name, float x, float top, float radius,
          std::shared_ptr<Material> material, Transform* parent = nullptr);

}  // namespace fw::game
