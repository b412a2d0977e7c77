#include "scenes/house/pieces/tile_looks.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh.h"
#include "game/ui/choice/item_select.h"
#include "scenes/house/look_catalog.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace scenes;

/// How many of a mesh's faces that look up lie over a point of the ground, on the lowest of them and above it.
struct Layers {
  int low = 0;
  int above = 0;
};

Layers Over(const Mesh& mesh, Vec2 point) {
  const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
  float lowest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.vertices[mesh.indices[i]].normal.y > 0.99F) lowest = std::min(lowest, corner(i).y);
  }
  const auto side = [&](Vec3 a, Vec3 b) { return (b.x - a.x) * (point.y - a.z) - (b.z - a.z) * (point.x - a.x); };
  Layers layers;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
    if (glm::cross(b - a, c - a).y <= 0) continue;
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    if (!((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0))) continue;
    ++(std::max({a.y, b.y, c.y}) < lowest + 0.001F ? layers.low : layers.above);
  }
  return layers;
}

class TileLooks : public RuntimeFixture {
 protected:
  /// Checks `expect` at points all over each sidewalk and floor tile, off the lines where stones meet.
  template <class Check>
  static void ForEveryPoint(const Check& expect) {
    // Unlike steps across and along, which keep the points off the mitres at the corners of the joints.
    constexpr int kAcross = 47, kAlong = 43;
    for (const char* family : {"sidewalk", "floor"}) {
      for (const auto& look : Looks().All(family)) {
        const MeshPtr tile = MeshOf(look.As<game::ItemSelectedSideWalk>()->PrefSideWalk());
        for (int x = 0; x < kAcross; ++x) {
          for (int z = 0; z < kAlong; ++z) {
            const Vec2 point = (Vec2(x, z) + Vec2(0.3719F, 0.2913F)) / Vec2(kAcross, kAlong) - 0.5F;
            expect(*tile, point);
            if (testing::Test::HasFailure()) return;
          }
        }
      }
    }
  }
};

TEST_F(TileLooks, ShowTheirBedOnlyInTheJointsAndNeverUnderAStone) {
  ForEveryPoint([](const Mesh& tile, Vec2 point) {
    const Layers layers = Over(tile, point);
    EXPECT_EQ(layers.low + (layers.above > 0 ? 1 : 0), 1) << tile.name << " at " << point.x << ", " << point.y;
  });
}

TEST_F(TileLooks, SeenFromAfarKeepTheirWholeBedUnderTheTopsOfTheStones) {
  ForEveryPoint([](const Mesh& tile, Vec2 point) {
    const Layers far = Over(*TileTopsModel(tile), point);
    EXPECT_EQ(far.low, 1) << tile.name << " at " << point.x << ", " << point.y;
  });
}

}  // namespace
}  // namespace test
