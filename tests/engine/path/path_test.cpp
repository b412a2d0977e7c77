/*
 * Checks that a path gives world positions at even speed and wraps past its ends, and that a curve
 * blends between its keys.
 */
#include <utility>

#include "engine/path/bezier_path.h"
#include "engine/path/curve.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

using Path = RuntimeFixture;

TEST_F(Path, FollowsItsObjectAndWrapsBeyondItsEnds) {
  Object& rail = SceneRoot().AddChild("Rail", kUp);
  const BezierPath& path = rail.Add<BezierPath>(std::vector<Vec3>{kZero, {0, 0, 2}});
  EXPECT_NEAR(path.Length(), 2, 1e-4F);
  rail.SetLocalScale(Vec3(2));
  rail.SetLocalRotation(FromEuler({0, 90, 0}));
  // Scaling by 2 makes the path 4 long in the world and the turn lays it along x, so distance 3 is
  // x 3.
  EXPECT_TRUE(Near(path.PointAtDistance(3), {3, 1, 0}));
  // Time 1.25 wraps to 0.25, a quarter of 4; time 1 itself stays at the end.
  for (const auto& [time, x] : {std::pair{0.0F, 0}, {1.0F, 4}, {1.25F, 1}, {-0.25F, 3}}) {
    EXPECT_TRUE(Near(path.PointAtTime(time), {x, 1, 0})) << time;
  }
}

TEST_F(Path, IsTravelledAtAnEvenSpeedThroughItsAnchors) {
  const BezierPath& path = Object::Create("Arc").Add<BezierPath>(std::vector<Vec3>{{-3, 0, 0}, {0, 0, 2}, {3, 0, 0}});
  EXPECT_TRUE(Near(path.PointAtTime(0.5F), {0, 0, 2}));
  for (int i = 0; i < 50; ++i) {
    const float time = static_cast<float>(i) / 51;
    // A hundredth of the time must cover a hundredth of the length.
    EXPECT_NEAR(glm::distance(path.PointAtTime(time), path.PointAtTime(time + 0.01F)), path.Length() / 100, 1e-3F);
  }
}

TEST_F(Path, WithoutLengthIsItsOnePoint) {
  const BezierPath& path = Object::Create("Dot").Add<BezierPath>(std::vector<Vec3>{kUp, kUp});
  EXPECT_TRUE(Near(path.PointAtDistance(5), kUp));
}

TEST(Curve, InterpolatesBetweenItsKeysAndIsLevelBeyondThem) {
  // The keys are given out of order. At 3, halfway from 30 to 70, the easing of the later key
  // gives 0.5 squared: 30 + 40 * 0.25 = 40.
  const Curve curve{{2, 30}, {1, 10}, {4, 70, Ease::kInQuad}};
  for (const auto& [time, value] : {std::pair{0.0F, 10.0F}, {1.5F, 20.0F}, {3.0F, 40.0F}, {9.0F, 70.0F}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
  EXPECT_EQ(Curve().Evaluate(1), 0);
}

}  // namespace
}  // namespace test
