/*
 * Checks matrix storage, pose building and splitting, inversion, projections and point transforms.
 * A shared table of poses drives the tests that build, take apart and invert transforms, while the
 * projection tests map known corners of the view volume to the clip cube. Matrices act on column
 * vectors, so in a product the right-hand factor applies first. The camera conventions are +Z into
 * the screen and depth from -1 to 1 after the divide.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"

namespace fw {
namespace {

using test::Near;
using test::SameRotation;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  // The tolerance is absolute and applies to each element. The index reported is in storage order,
  // so element 12 is row 0 of column 3.
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > tolerance) {
      return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// The poses range from no change at all to uneven scales combined with rotation. The mirrored one
// matters most: its determinant is negative, which no rotation with positive scales can produce.
const Pose kPoses[] = {
    {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
    {{1, -2, 3}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 1}},
    {{-10, 4, 0.25f}, Quaternion::Euler(0, 90, 0), {3, 3, 3}},
    {{5, 5, 5}, Quaternion::AngleAxis(200, Vector3{1, -1, 2}), {0.1f, 4, 2}},
    {{0, 1, 0}, Quaternion::Euler(-80, 170, -10), {-2, 1, 1}},  // mirrored
};

TEST(Matrix4x4Test, StoresColumnsTheWayOpenGLReadsThem) {
  const Matrix4x4 t = Matrix4x4::Translate(Vector3{7, 8, 9});
  // The translation fills the last column, which column-by-column storage places at elements 12 to
  // 14.
  EXPECT_EQ(t.m[12], 7.0f);
  EXPECT_EQ(t.m[13], 8.0f);
  EXPECT_EQ(t.m[14], 9.0f);
  EXPECT_EQ(t(0, 3), 7.0f);
  EXPECT_EQ(t.GetColumn(3), (Vector4{7, 8, 9, 1}));
  EXPECT_EQ(t.GetRow(0), (Vector4{1, 0, 0, 7}));
  Matrix4x4 m = Matrix4x4::identity();
  m.SetRow(1, Vector4{1, 2, 3, 4});
  m.SetColumn(2, Vector4{5, 6, 7, 8});
  EXPECT_EQ(m(1, 0), 1.0f);
  // Both writes touch this cell: the row put 3 there and the column then replaced it with 6.
  EXPECT_EQ(m(1, 2), 6.0f);  // the column written last wins
  EXPECT_EQ(m.transpose().transpose(), m);
  EXPECT_EQ(m.transpose()(2, 1), m(1, 2));
}

TEST(Matrix4x4Test, TRSTransformsLikeScaleThenRotateThenMove) {
  const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 2}};
  for (const Pose& p : kPoses) {
    const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
    for (Vector3 v : points) {
      // The expected value is built without a matrix, in the order scale, rotate, move. With
      // uneven scales, rotating first would give another result.
      const Vector3 expected = p.rotation * Vector3::Scale(v, p.scale) + p.position;
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(v), expected, 1e-4f));
      EXPECT_TRUE(Near(m.MultiplyPoint(v), expected, 1e-4f));
      // Directions leave out the translation, so the position is missing from the expected value.
      EXPECT_TRUE(Near(m.MultiplyVector(v), p.rotation * Vector3::Scale(v, p.scale), 1e-4f));
    }
    // A rotation has determinant 1, so only the scales remain. For the mirrored pose that is -2 *
    // 1 * 1 = -2.
    EXPECT_NEAR(m.determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-4f);
    // Products compose right to left, like the transforms they hold.
    const Matrix4x4 parent = Matrix4x4::TRS({1, 1, 1}, Quaternion::Euler(0, 30, 0), {2, 2, 2});
    EXPECT_TRUE(Near((parent * m).MultiplyPoint(points[1]),
                     parent.MultiplyPoint(m.MultiplyPoint(points[1])), 1e-4f));
  }
}

TEST(Matrix4x4Test, TRSComesApartIntoItsPose) {
  for (const Pose& p : kPoses) {
    const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
    EXPECT_EQ(m.position(), p.position);
    // A mirrored matrix does not say which axis was flipped, since a flip of y equals a flip of x
    // plus a half turn. The reading expected here has the flip on x, so a pose mirrored on another
    // axis could not be compared this way.
    EXPECT_TRUE(Near(m.lossyScale(), p.scale, 1e-5f));
    EXPECT_TRUE(SameRotation(m.rotation(), p.rotation, 1e-2f));
    const Matrix4x4 rebuilt = Matrix4x4::TRS(m.position(), m.rotation(), m.lossyScale());
    // Rebuilding checks that the three parts agree with each other as well as with the input.
    EXPECT_TRUE(NearMatrix(rebuilt, m, 1e-4f));
  }
}

TEST(Matrix4x4Test, InverseUndoesAndSingularGivesZero) {
  for (const Pose& p : kPoses) {
    const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
    // Both orders are tried, because matrix products depend on order and an inverse has to work
    // from either side.
    EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-5f));
    EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-5f));
    const Vector3 v{0.3f, -7, 2};
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(v)), v, 1e-4f));
  }
  const Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  EXPECT_TRUE(NearMatrix(proj * proj.inverse(), Matrix4x4::identity(), 1e-4f));
  // A scale of 0 on y flattens space and cannot be undone. The all-zero matrix is the exact answer
  // for that, so callers can compare against it.
  EXPECT_EQ(Matrix4x4::Scale(Vector3{1, 0, 1}).inverse(), Matrix4x4::zero());
  EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace) {
  const float fov = 60;
  const float aspect = 2;
  const float n = 0.5f;
  const float f = 200;
  const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
  // Half of the 60 degree vertical angle gives tan(30), about 0.577. The aspect of 2 doubles that
  // to about 1.155 for the half width.
  const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);  // at depth 1
  struct Case {
    Vector3 view;
    Vector3 ndc;
  };
  const Case cases[] = {
      {{0, 0, n}, {0, 0, -1}},
      {{0, 0, f}, {0, 0, 1}},
      // Frustum corners: +X right, +Y up, +Z into the screen.
      {Vector3{aspect * halfHeight, halfHeight, 1} * n, {1, 1, -1}},
      {Vector3{-aspect * halfHeight, -halfHeight, 1} * f, {-1, -1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-4f));
    // MultiplyPoint has already divided by w, so the raw four-component product is needed to see
    // it. Dividing by this depth is what makes distant things smaller.
    EXPECT_NEAR((p * Vector4(c.view, 1)).w, c.view.z, 1e-4f);  // w is the depth
  }
  // Depth grows monotonically between the planes; behind the camera w is negative.
  EXPECT_LT(p.MultiplyPoint(Vector3{0, 0, 1}).z, p.MultiplyPoint(Vector3{0, 0, 10}).z);
  // A point one unit behind the camera has w = -1. The divide would hide that sign, so it is read
  // before dividing.
  EXPECT_LT((p * Vector4(Vector3{0, 0, -1}, 1)).w, 0.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToClipSpace) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 3, 1, 11);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{-4, -2, 1}), Vector3{-1, -1, -1}, 1e-5f));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{4, 3, 11}), Vector3{1, 1, 1}, 1e-5f));
  // The centre of the box is ((-4 + 4) / 2, (-2 + 3) / 2, (1 + 11) / 2) = (0, 0.5, 6). The uneven
  // bottom and top show that the offset is applied as well as the scale.
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3{0, 0.5f, 6}), Vector3{0, 0, 0}, 1e-5f));
}

TEST(Matrix4x4Test, LookAtFacesTheTargetAndItsInverseIsAView) {
  const Vector3 eye{2, 3, -10};
  const Vector3 target{2, 1, 0};
  // The result places an object at the eye with its +Z towards the target. It maps local to world
  // space, so a camera needs its inverse.
  const Matrix4x4 world = Matrix4x4::LookAt(eye, target);
  EXPECT_TRUE(Near(world.MultiplyVector(Vector3::forward()), (target - eye).normalized(), 1e-5f));
  EXPECT_EQ(world.position(), eye);
  // In view space the target lies straight ahead.
  const Vector3 inView = world.inverse().MultiplyPoint(target);
  // The whole distance, sqrt(104) or about 10.2, ends up on z, since a view transform turns and
  // moves but does not stretch.
  EXPECT_TRUE(Near(inView, Vector3{0, 0, (target - eye).magnitude()}, 1e-4f));
  // A point above the target is up in view space.
  EXPECT_GT(world.inverse().MultiplyPoint(target + Vector3::up()).y, 0.0f);
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
  Matrix4x4 m = Matrix4x4::identity();
  // A bottom row of (0, 0, 0, 2) makes w equal to 2 for each point, so MultiplyPoint halves the
  // result. MultiplyPoint3x4 ignores that row and suits only transforms without projection.
  m.SetRow(3, Vector4{0, 0, 0, 2});
  EXPECT_EQ(m.MultiplyPoint(Vector3{2, 4, 6}), (Vector3{1, 2, 3}));
  EXPECT_EQ(m.MultiplyPoint3x4(Vector3{2, 4, 6}), (Vector3{2, 4, 6}));
  m.SetRow(3, Vector4{0, 0, 0, 0});
  EXPECT_EQ(m.MultiplyPoint(Vector3{2, 4, 6}), (Vector3{2, 4, 6}));  // no divide by zero
}

}  // namespace
}  // namespace fw
