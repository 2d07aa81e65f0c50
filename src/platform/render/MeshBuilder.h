#pragma once
// Meshes built in code from primitives, with normals and texture coordinates: what levels,
// cars and props are made of. Every shape is centred on its origin unless said otherwise.
//
// Texture coordinates: with uvPerMetre 0 each face (or the whole curved surface) spans 0..1;
// with uvPerMetre > 0 they grow by that much per metre of surface, so a texture keeps its
// size on pieces of every length (asphalt on a long ramp, stripes on a short one).

#include <functional>

#include "platform/render/MeshData.h"

namespace fw {

class MeshBuilder {
 public:
  /// A box of the given size.
  static MeshData Box(Vector3 size, float uvPerMetre = 0.0f);
  /// A ramp on a size.x × size.z footprint, rising along +X from the bottom edge at
  /// x = −size.x / 2 to the full height size.y at x = +size.x / 2 (a vertical back face).
  static MeshData Wedge(Vector3 size, float uvPerMetre = 0.0f);
  /// A cylinder around the Y axis, height along Y, with flat caps.
  static MeshData Cylinder(float radius, float height, int segments = 24, float uvPerMetre = 0.0f);
  static MeshData Sphere(float radius, int segments = 24, int rings = 16);
  /// A capsule around the Y axis; height is the full length, caps included.
  static MeshData Capsule(float radius, float height, int segments = 24, int rings = 8);
  /// A torus around the Z axis (in the XY plane, the plane a loop stands in).
  /// arcDegrees < 360 gives an open segment starting at the bottom (0, −R) and running
  /// towards +X and up, with capped ends.
  static MeshData Torus(float majorRadius, float minorRadius, int majorSegments = 48,
                        int minorSegments = 16, float arcDegrees = 360.0f);
  /// A band of rectangular section around the Z axis: its inner face (radius, facing the
  /// centre) is the surface a car drives on inside a loop; thickness outwards, width along
  /// Z. The arc starts at startDegrees measured from the bottom (0, −radius) towards +X.
  static MeshData Ring(float radius, float thickness, float width, float arcDegrees = 360.0f,
                       int segments = 64, float startDegrees = 0.0f, float uvPerMetre = 0.0f);
  /// A box with rounded edges and corners of the given radius (car bodies).
  static MeshData RoundedBox(Vector3 size, float radius, int segments = 4);
  /// A flat plane in XZ facing +Y, subdivided into cells.
  static MeshData Plane(float width, float depth, int cellsX = 1, int cellsZ = 1,
                        float uvPerMetre = 0.0f);
  /// A rectangle in XY facing −Z (towards a camera that looks along +Z).
  static MeshData Quad(float width, float height);
};

}  // namespace fw
