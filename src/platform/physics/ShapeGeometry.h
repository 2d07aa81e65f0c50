#pragma once
// Geometry of the collider shapes, in their own space (centre at the origin; a capsule along
// its direction axis): volume and inertia for sharing a body's mass among its colliders,
// bounding boxes, the nearest point to a point, and outlines for the debug drawing.

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace fw {

/// Meshes have no volume: they hold no mass.
float ShapeVolume(const ShapeDesc& shape);
/// The principal moments of inertia of a solid shape of this mass, about its centre.
Vector3 ShapeInertia(const ShapeDesc& shape, float mass);
/// The box around the shape in its own space.
Bounds ShapeLocalBounds(const ShapeDesc& shape);
/// The box around the shape placed at `pose`.
Bounds ShapeWorldBounds(const ShapeDesc& shape, const Pose& pose);
/// The point of the shape (at `pose`) nearest to `point`; the point itself when inside. For
/// meshes, the nearest point of their surface.
Vector3 ShapeClosestPoint(const ShapeDesc& shape, const Pose& pose, Vector3 point);
/// The nearest point of a triangle to a point.
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);

/// Line segments outlining the shape at `pose`, appended as (from, to) pairs.
void AppendShapeOutline(const ShapeDesc& shape, const Pose& pose, std::vector<Vector3>& segments);

}  // namespace fw
