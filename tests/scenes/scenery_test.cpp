#include "scenes/city/scenery.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/runtime_fixture.h"
#include "support/screenshot.h"

namespace test {
namespace {

using namespace engine;
using namespace scenes;

class SceneryTest : public RuntimeFixture, public testing::WithParamInterface<const char*> {
 protected:
  void OnLaunch() override { AddScenery(SceneRoot(), {SceneryThemeNamed(GetParam()).value()}); }
};

TEST_P(SceneryTest, LeavesThePlotsBareAndTheViewsOfThemClear) {
  constexpr float kLow = 1.3F, kNearestInFront = -24, kCameraBehind = 17, kCameraLane = 2.5F;
  for (const Ref<MeshRenderer>& chunk : SceneRoot().FindAllInChildren<MeshRenderer>()) {
    for (const Vertex& vertex : chunk->SharedMesh()->vertices) {
      for (int plot = 0; plot < kPlotsPerCity; ++plot) {
        const Vec3 at = vertex.position - PlotCentre(plot);
        if (std::abs(at.x) >= kPlotWidth / 2) continue;
        const bool isOnPlot = std::abs(at.z) < kPlotDepth / 2 - 0.01F;
        const bool isInView = at.z > kNearestInFront && at.z < (std::abs(at.x) < kCameraLane ? kCameraBehind : 0);
        ASSERT_FALSE((isOnPlot && at.y > 0) || (isInView && at.y > kLow))
            << "plot " << plot << " at " << at.x << ", " << at.y << ", " << at.z;
      }
    }
  }
}

TEST_P(SceneryTest, LeavesMostOfTheTrianglesToTheHouseFromEverySide) {
  constexpr int kTriangles = 12000;
  Photographer photographer(90, 160);
  Object& camera = Object::Create("Camera");
  camera.Add<Camera>();
  for (const int plot : {0, kPlotsPerCity - 1}) {
    for (const Vec3 offset : {Vec3(0, 13, -18), Vec3(14, 6, 0), Vec3(-14, 6, 0), Vec3(0, 6, 14)}) {
      camera.SetPosition(PlotCentre(plot) + offset);
      camera.LookAt(PlotCentre(plot));
      photographer.Take();
      EXPECT_LT(photographer.Statistics().triangles, kTriangles) << plot << " from " << offset.x << ", " << offset.z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, SceneryTest, testing::Values("garden_suburb", "seaside_village", "mountain_town"));

}  // namespace
}  // namespace test
