#include "engine/camera/camera.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/core/camera/camera_general_view_drag.h"
#include "game/core/flow/level.h"
#include "support/city_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

using MapPan = CityFixture;

TEST_F(MapPan, ADragHoldsAnAxisOnlyWhereTheViewIsAlreadyOutAndIsPushedFurtherOut) {
  ASSERT_FALSE(City().CurrentLand());
  WorldRoot().FindInChildren<CameraGeneralViewDrag>()->Cursor()->StopHandler();
  Object& tool = Object::Create("Tool");
  auto& cursor = tool.Add<CustomGameCursor>();
  cursor._anchorBoundsMouseController = Object::Create("Area");
  cursor._boundsMouseController = {1, 0, 1};
  // The view stands far beyond the area's right side, and within it front to back.
  cursor._startPosition = Camera::Main()->GetObject().Position() - Vec3(20, 0, 0);
  cursor.StartHandler();
  Step();
  // High on the screen, above the plots, where a release starts no house.
  const auto drag = [&](float by) {
    Press({500, 1600});
    MoveTo({500 + by, 1600}, 10);
    Release();
    return tool.Position();
  };
  const Vec3 flatRight = Normalized(Camera::Main()->GetObject().Right() * Vec3(1, 0, 1));

  const Vec3 pushedOut = drag(100);
  EXPECT_FLOAT_EQ(pushedOut.x, 0);
  EXPECT_NEAR(pushedOut.z, 0.9F * flatRight.z, 1e-3F);
  EXPECT_FALSE(City().CurrentLand());
  const Vec3 broughtBack = drag(-200);
  EXPECT_FALSE(City().CurrentLand());
  EXPECT_NEAR(broughtBack.x, -1.8F * flatRight.x, 1e-3F);
  EXPECT_NEAR(broughtBack.z, -0.9F * flatRight.z, 1e-3F);
}

}  // namespace
}  // namespace test
