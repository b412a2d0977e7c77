/*
 * Holds each scenery theme to three rules by reading what is drawn. Two tests walk the vertices or
 * triangles of the meshes under the scene root, measured from each plot's centre: nothing may
 * stand on a plot or block the view of it, and no terrain may lie below its lawn, while upright
 * faces close the drop at its back and sides. The third takes pictures from around two plots and
 * counts triangles. Positions are used as the meshes store them, so the chunks must be built in
 * the scene's own space.
 */
#include "scenes/city/scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city/themes/landscape.h"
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
        // The small margin lets a vertex right on the front or back edge rise above the ground, as
        // a neighbouring verge may.
        const bool isOnPlot = std::abs(at.z) < kPlotDepth / 2 - 0.01F;
        // The view reaches further back in a narrow lane about the plot's middle. At z = 10, a
        // vertex at x = 2 must stay at or under 1.3, while one at x = 3 may be of any height.
        const bool isInView = at.z > kNearestInFront && at.z < (std::abs(at.x) < kCameraLane ? kCameraBehind : 0);
        ASSERT_FALSE((isOnPlot && at.y > 0) || (isInView && at.y > kLow))
            << "plot " << plot << " at " << at.x << ", " << at.y << ", " << at.z;
      }
    }
  }
}

TEST_P(SceneryTest, LeavesNoTerrainUnderTheLawnsAndClosesTheGapAlongTheirEdges) {
  constexpr float kStep = 0.25F, kMiddle = -Landscape::kSink / 2;
  std::vector<std::array<Vec3, 3>> triangles;
  for (const Ref<MeshRenderer>& chunk : SceneRoot().FindAllInChildren<MeshRenderer>()) {
    const Mesh& mesh = *chunk->SharedMesh();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      triangles.push_back({mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                           mesh.vertices[mesh.indices[i + 2]].position});
    }
  }
  std::vector<std::array<Vec3, 3>> upright;
  std::ranges::copy_if(triangles, std::back_inserter(upright), [](const std::array<Vec3, 3>& t) {
    const Vec3 normal = glm::cross(t[1] - t[0], t[2] - t[0]);
    // The cross product's length grows with the triangle's area, so comparing with it judges the
    // slope alone. A triangle without area fails, as 0 < 0 is false.
    return std::abs(normal.y) < 0.01F * glm::length(normal);
  });
  // Whether a face that looks along `outward` lies over the point, as seen from there.
  const auto walled = [&](Vec3 point, Vec3 outward) {
    return std::ranges::any_of(upright, [&](const std::array<Vec3, 3>& t) {
      const Vec3 normal = glm::cross(t[1] - t[0], t[2] - t[0]);
      // Near 1 for a face turned the same way as `outward`; a wall seen from its back does not
      // count.
      if (glm::dot(normal, outward) <= 0.99F * glm::length(normal)) return false;
      const auto side = [&](Vec3 a, Vec3 b) { return glm::dot(glm::cross(b - a, point - a), outward); };
      // Points on an edge count as inside, so a probe on the seam between two triangles is still
      // covered.
      return std::abs(glm::dot(point - t[0], outward)) < 0.001F && side(t[0], t[1]) >= 0 && side(t[1], t[2]) >= 0 &&
             side(t[2], t[0]) >= 0;
    });
  };
  for (int plot = 0; plot < kPlotsPerCity; ++plot) {
    const Vec3 centre = PlotCentre(plot), half{kPlotWidth / 2, 0, kPlotDepth / 2};
    for (const std::array<Vec3, 3>& t : triangles) {
      const Vec3 at = (t[0] + t[1] + t[2]) / 3.0F - centre;
      // Judged by the triangle's middle. The margin keeps out the upright faces on the plot's
      // border, which do reach below the ground.
      const bool isUnder = std::abs(at.x) < half.x - 0.01F && std::abs(at.z) < half.z - 0.01F;
      ASSERT_FALSE(isUnder && at.y < 0) << "plot " << plot << " at " << at.x << ", " << at.y << ", " << at.z;
    }
    // Probes sit in the middle of each step, the first 0.125 from the corner, so none falls on the
    // corner itself.
    for (float x = -half.x + kStep / 2; x < half.x; x += kStep) {
      EXPECT_TRUE(walled(centre + Vec3(x, kMiddle, half.z), kForward)) << "plot " << plot << " behind, at " << x;
    }
    for (float z = -half.z + kStep / 2; z < half.z; z += kStep) {
      EXPECT_TRUE(walled(centre + Vec3(half.x, kMiddle, z), kRight)) << "plot " << plot << " right, at " << z;
      EXPECT_TRUE(walled(centre + Vec3(-half.x, kMiddle, z), -kRight)) << "plot " << plot << " left, at " << z;
    }
  }
}

TEST_P(SceneryTest, LeavesMostOfTheTrianglesToTheHouseFromEverySide) {
  constexpr int kTriangles = 12000;
  Photographer photographer(90, 160);
  Object& camera = Object::Create("Camera");
  camera.Add<Camera>();
  // The first and last plots stand for the rest of the row.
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
