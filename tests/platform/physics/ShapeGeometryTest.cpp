// Geometry of the collider shapes: nearest points, boxes around them, inertia, outlines.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ShapeGeometry.h"

namespace fw {
namespace {

// A flat 2 x 2 sheet at y = 0, centred on the origin. Both triangles are wound so that the cross
// product of their edges, taken in index order, points up +Y.
std::shared_ptr<TriangleMesh> Ground() {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

// One query: the shape placed at the pose, with the point and the expected answer both in world
// space.
struct NearestCase {
  const char* name;
  ShapeDesc shape;
  Pose pose;
  Vector3 point;
  Vector3 expected;
};

class ClosestPointTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(ClosestPointTest, FindsTheNearestPointOfTheShape) {
  const NearestCase& c = GetParam();
  const Vector3 p = ShapeClosestPoint(c.shape, c.pose, c.point);
  EXPECT_LT((p - c.expected).magnitude(), 1e-4f)
      << c.name << ": " << p.x << " " << p.y << " " << p.z;
}

// Moved without a turn, so an answer that ignores the position is off by 10 along X.
const Pose kAt{{10, 0, 0}, Quaternion::identity()};
const Pose kTurned{{0, 0, 0}, Quaternion::AngleAxis(90, Vector3::forward())};

// Box takes half extents, so {1, 2, 3} at x = 10 ends at x = 11. Capsule takes radius, full height
// with the caps, and axis (0 is X, 1 is Y): radius 0.5 and height 3 give cap centres 1 from the
// middle and tips at 1.5. A point inside a box is its own nearest point.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPointTest,
    ::testing::Values(
        NearestCase{"box face", ShapeDesc::Box({1, 2, 3}), kAt, {20, 0, 0}, {11, 0, 0}},
        NearestCase{"box corner", ShapeDesc::Box({1, 1, 1}), {}, {5, 5, 5}, {1, 1, 1}},
        NearestCase{"inside box", ShapeDesc::Box({1, 1, 1}), {}, {0.5f, 0, 0}, {0.5f, 0, 0}},
        // Turned a quarter about Z, the box's long X side stands along Y.
        NearestCase{"turned box", ShapeDesc::Box({3, 1, 1}), kTurned, {0, 10, 0}, {0, 3, 0}},
        NearestCase{"sphere", ShapeDesc::Sphere(2), kAt, {10, 10, 0}, {10, 2, 0}},
        NearestCase{
            "capsule side", ShapeDesc::Capsule(0.5f, 3, 1), {}, {4, 0.5f, 0}, {0.5f, 0.5f, 0}},
        NearestCase{"capsule cap", ShapeDesc::Capsule(0.5f, 3, 1), {}, {0, 5, 0}, {0, 1.5f, 0}},
        NearestCase{"capsule along x", ShapeDesc::Capsule(0.5f, 3, 0), {}, {5, 0, 0}, {1.5f, 0, 0}},
        NearestCase{"mesh face", ShapeDesc::Mesh(Ground()), {}, {0.5f, 3, 0.2f}, {0.5f, 0, 0.2f}},
        NearestCase{"mesh edge", ShapeDesc::Mesh(Ground()), {}, {5, 1, 0}, {1, 0, 0}}));

TEST(ShapeGeometry, BoundsOfTurnedShapesHoldThem) {
  // The quarter turn about Z swaps the half extents 3 and 1 between X and Y.
  const Bounds b = ShapeWorldBounds(ShapeDesc::Box({3, 1, 1}), kTurned);
  EXPECT_NEAR(b.extents.x, 1.0f, 1e-5f);
  EXPECT_NEAR(b.extents.y, 3.0f, 1e-5f);
  // Along Z the capsule reaches half its height of 4; across it, only the radius.
  const Bounds c = ShapeWorldBounds(ShapeDesc::Capsule(0.5f, 4, 2), kAt);
  EXPECT_NEAR(c.extents.z, 2.0f, 1e-5f);
  EXPECT_NEAR(c.extents.x, 0.5f, 1e-5f);
  EXPECT_NEAR(c.center.x, 10.0f, 1e-5f);
}

TEST(ShapeGeometry, InertiaOfTheSolids) {
  // Box 2 x 4 x 6 m, 12 kg: m/12 (b^2 + c^2) and so on.
  const Vector3 box = ShapeInertia(ShapeDesc::Box({1, 2, 3}), 12);
  // The half extents 1, 2, 3 are doubled to full sides first, and 12 kg / 12 leaves a factor of 1,
  // so X gets 4^2 + 6^2 = 52.
  EXPECT_NEAR(box.x, 16 + 36, 1e-3f);
  EXPECT_NEAR(box.y, 4 + 36, 1e-3f);
  EXPECT_NEAR(box.z, 4 + 16, 1e-3f);
  // A capsule with no straight part is a ball.
  const Vector3 ball = ShapeInertia(ShapeDesc::Capsule(1, 2, 1), 5);
  // Height 2 is just twice the radius, so the solid ball's 2/5 m r^2 applies: 0.4 * 5 * 1 = 2.
  EXPECT_NEAR(ball.x, 2.0f, 1e-4f);
  EXPECT_NEAR(ball.y, 2.0f, 1e-4f);
  // A long capsule turns more easily about its axis than across it.
  const Vector3 rod = ShapeInertia(ShapeDesc::Capsule(0.2f, 4, 0), 5);
  EXPECT_LT(rod.x, rod.y);
  EXPECT_FLOAT_EQ(rod.y, rod.z);
  // The sheet is open and flat, so it encloses no volume.
  EXPECT_EQ(ShapeVolume(ShapeDesc::Mesh(Ground())), 0.0f);
}

// An outline is a flat list of points in which each pair is one segment, so twelve edges make 24
// points.
TEST(ShapeGeometry, OutlinesAreClosedSegments) {
  std::vector<Vector3> lines;
  AppendShapeOutline(ShapeDesc::Box({1, 1, 1}), {}, lines);
  EXPECT_EQ(lines.size(), 24u);  // twelve edges
  for (size_t i = 0; i < lines.size(); i += 2)
    EXPECT_NEAR((lines[i] - lines[i + 1]).magnitude(), 2.0f, 1e-5f);
  // The box's corners lie around the origin, over 9 m from the sphere's centre, and would fail the
  // radius check if they stayed in the list.
  lines.clear();
  AppendShapeOutline(ShapeDesc::Sphere(2), kAt, lines);
  for (const Vector3& p : lines)
    EXPECT_NEAR((p - kAt.position).magnitude(), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace fw
