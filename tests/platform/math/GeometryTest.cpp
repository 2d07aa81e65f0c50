/*
 * Checks rectangles, boxes, planes and rays against hand-computed geometry, mostly through tables
 * of cases. Much of it concerns boundaries: a rectangle leaves out its maximum edges, while a box
 * includes all its faces. The ray tests rely on directions being normalised, because the distances
 * they expect are lengths in world units.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace fw {
namespace {

using test::Near;

TEST(RectTest, EdgesContainmentAndOverlap) {
  const Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), (Vector2{25, 40}));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
  struct Case {
    Vector2 point;
    bool inside;
  };
  // The minimum edges belong to the rectangle, the maximum edges to its neighbour.
  const Case points[] = {{{10, 20}, true},  {{39.9f, 59.9f}, true}, {{40, 30}, false},
                         {{20, 60}, false}, {{9.9f, 30}, false},    {{25, 40}, true}};
  for (const Case& c : points)
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x;
  // A rectangle of negative size spans the same area.
  EXPECT_TRUE((Rect{40, 60, -30, -40}).Contains(Vector2{25, 40}));

  struct Pair {
    Rect other;
    bool overlaps;
  };
  // The pair {0, 0, 11, 21} reaches one unit past the corner (10, 20) and overlaps, but a width of
  // 10 ends exactly on the left edge and does not. The last pair has negative size and really
  // spans x 35 to 40 and y 55 to 60. Each pair is tried in both orders, since overlap must be
  // symmetric.
  const Pair pairs[] = {{{0, 0, 11, 21}, true},  {{0, 0, 10, 100}, false},  // touching edge
                        {{15, 25, 1, 1}, true},  {{0, 0, 100, 100}, true},
                        {{41, 20, 5, 5}, false}, {{40, 60, -5, -5}, true}};
  for (const Pair& p : pairs) {
    EXPECT_EQ(r.Overlaps(p.other), p.overlaps) << p.other.x << " " << p.other.width;
    EXPECT_EQ(p.other.Overlaps(r), p.overlaps);
  }
  Rect moved = r;
  // Moving the left edge from 10 to 0 widens the rectangle from 30 to 40. Setting the centre
  // afterwards keeps that size, so the corner lands at -20.
  moved.SetXMin(0);
  EXPECT_EQ(moved, (Rect{0, 20, 40, 40}));  // the right edge stays
  moved.SetCenter(Vector2{0, 0});
  EXPECT_EQ(moved, (Rect{-20, -20, 40, 40}));
}

TEST(BoundsTest, GrowsToHoldWhatItEncapsulates) {
  // The arguments are centre and full size, not two corners, so the box spans 0 to 2 on each axis.
  Bounds b{Vector3{1, 1, 1}, Vector3{2, 2, 2}};
  EXPECT_EQ(b.min(), Vector3::zero());
  EXPECT_EQ(b.max(), (Vector3{2, 2, 2}));
  b.Encapsulate(Vector3{-1, 3, 1});
  EXPECT_EQ(b.min(), (Vector3{-1, 0, 0}));
  EXPECT_EQ(b.max(), (Vector3{2, 3, 2}));
  // Size 1 around z = 5 reaches 5.5, which moves the far z face. The other faces already enclose
  // the added box and must stay.
  b.Encapsulate(Bounds{Vector3{0, 0, 5}, Vector3{1, 1, 1}});
  EXPECT_EQ(b.max().z, 5.5f);
  EXPECT_EQ(b.min().x, -1.0f);
  b.Encapsulate(Vector3{0, 1, 1});  // already inside: no change
  EXPECT_EQ(b.max(), (Vector3{2, 3, 5.5f}));
  EXPECT_TRUE(b.Contains(Vector3{2, 3, 5.5f}));  // faces belong to the box
  EXPECT_FALSE(b.Contains(Vector3{2.01f, 0, 0}));
  // A box of size 2 centred at x = 3 starts at x = 2, exactly on this box's face. Centred at 3.1
  // it starts at 2.1 and leaves a gap.
  EXPECT_TRUE(b.Intersects(Bounds{Vector3{3, 0, 0}, Vector3{2, 2, 2}}));  // touching
  EXPECT_FALSE(b.Intersects(Bounds{Vector3{3.1f, 0, 0}, Vector3{2, 2, 2}}));
  EXPECT_EQ(b.ClosestPoint(Vector3{10, 1, -4}), (Vector3{2, 1, 0}));
  // The nearest point is (2, 1, 0), so the offsets are 8, 0 and -4, and their squares add up to
  // 80.
  EXPECT_EQ(b.SqrDistance(Vector3{10, 1, -4}), 64.0f + 16.0f);
}

TEST(BoundsTest, RaysEnterAtTheNearestFace) {
  const Bounds box{Vector3::zero(), Vector3{2, 2, 2}};
  struct Case {
    Ray ray;
    bool hit;
    float distance;
  };
  // A ray is inside once it has entered the span of every axis, so the latest entry decides. From
  // (-3, -2) along the diagonal, x needs 2 units and y only 1, which gives a length of 2 *
  // sqrt(2). With direction (1, 2, 0) the ray has left the y span before it reaches the x span.
  const Case cases[] = {
      {Ray{{-5, 0, 0}, {1, 0, 0}}, true, 4},
      {Ray{{-5, 0, 0}, {-1, 0, 0}}, false, 0},  // pointing away
      {Ray{{0, 0, 0}, {0, 1, 0}}, true, 0},     // starts inside
      {Ray{{-5, 2, 0}, {1, 0, 0}}, false, 0},   // parallel, above the box
      {Ray{{-5, 1, 0}, {1, 0, 0}}, true, 4},    // grazing the top face
      {Ray{{-3, -3, 0}, {1, 1, 0}}, true, 2 * std::sqrt(2.0f)},
      {Ray{{-3, -2, 0}, {1, 1, 0}}, true, std::sqrt(2.0f) * 2},
      {Ray{{-3, 0, 0}, {1, 2, 0}}, false, 0},  // passes above
  };
  for (const Case& c : cases) {
    float distance = -1;
    EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.ray.origin.x << " " << c.ray.origin.y;
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
    EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
  }
}

TEST(PlaneTest, DistancesAndRaycasts) {
  // The normal comes first and is given with length 2. It must be normalised, or the distances
  // below would come out doubled.
  const Plane ground{Vector3{0, 2, 0}, Vector3{0, 1, 0}};  // y = 1, facing up
  EXPECT_EQ(ground.normal, Vector3::up());
  EXPECT_EQ(ground.GetDistanceToPoint(Vector3{5, 4, 3}), 3.0f);
  EXPECT_EQ(ground.GetDistanceToPoint(Vector3{0, -1, 0}), -2.0f);
  EXPECT_TRUE(ground.GetSide(Vector3{0, 2, 0}));
  EXPECT_EQ(ground.ClosestPointOnPlane(Vector3{5, 4, 3}), (Vector3{5, 1, 3}));
  EXPECT_EQ(ground.flipped().GetDistanceToPoint(Vector3{5, 4, 3}), -3.0f);

  struct Case {
    Ray ray;
    bool hit;
    float enter;
  };
  const Case cases[] = {
      {Ray{{0, 5, 0}, {0, -1, 0}}, true, 4},
      {Ray{{0, 5, 0}, {0, 1, 0}}, false, -4},  // pointing away: the hit is behind
      {Ray{{0, 5, 0}, {1, 0, 0}}, false, 0},   // parallel
      {Ray{{0, -3, 0}, {0, 1, 1}}, true, 4 * std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    // The output is checked on misses too: it holds the negative distance for a plane behind the
    // ray and 0 for a parallel one. Starting at 99 shows that the call wrote it.
    float enter = 99;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
    if (c.hit) {
      EXPECT_NEAR(c.ray.GetPoint(enter).y, 1.0f, 1e-5f);
    }
  }
  // Three points: the normal follows (b - a) x (c - a).
  const Plane wall{Vector3{0, 0, 2}, Vector3{1, 0, 2}, Vector3{0, 1, 2}};
  // The edges are +X and +Y, whose cross product is +Z. Swapping the last two points would flip
  // the normal and the sign of each distance.
  EXPECT_TRUE(Near(wall.normal, Vector3::forward(), 1e-6f));
  EXPECT_NEAR(wall.GetDistanceToPoint(Vector3::zero()), -2.0f, 1e-6f);
}

TEST(RayTest, DirectionIsNormalised) {
  // The length 10 is dropped, so GetPoint(3) moves 3 units and not 30.
  const Ray r{Vector3{1, 0, 0}, Vector3{0, 0, 10}};
  EXPECT_EQ(r.direction, Vector3::forward());
  EXPECT_EQ(r.GetPoint(3), (Vector3{1, 0, 3}));
  EXPECT_EQ(Ray().direction, Vector3::forward());
}

}  // namespace
}  // namespace fw
