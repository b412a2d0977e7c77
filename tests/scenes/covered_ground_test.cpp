#include "scenes/city/covered_ground.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace scenes;

/// The area that a flat mesh covers, and whether it covers a point in the middle of `hole`.
struct Coverage {
  float area = 0;
  bool reachesInto = false;
};

Coverage CoverageOf(const Mesh& mesh, const Area& hole) {
  const Vec2 probe = (hole.min + hole.max) / 2.0F - Vec2(0.5F, 0);
  const auto side = [](Vec2 p, Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  Coverage coverage;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    coverage.area += glm::length(glm::cross(b - a, c - a)) / 2;
    const Vec2 a2{a.x, a.z}, b2{b.x, b.z}, c2{c.x, c.z};
    const float ab = side(probe, a2, b2), bc = side(probe, b2, c2), ca = side(probe, c2, a2);
    coverage.reachesInto |= (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
  }
  return coverage;
}

class CoveredGroundTest : public RuntimeFixture {
 protected:
  /// Two stripes 10 long, side by side, from x = 0 to 4 and z = 0 to 10.
  Object& AddLawn() {
    Object& lawn = Object::Create("Lawn");
    lawn.Add<MeshRenderer>();
    lawn.Add<Lawn>().Lay({{{{0, 0}, {2, 10}}, Color::Hex(0x88C56E)}, {{{2, 0}, {4, 10}}, Color::Hex(0x97D072)}});
    return lawn;
  }

  /// Covers x from 1 to 3 and z from 4 to 6, through an object that stands at (1, 0, 4).
  Object& AddCover() {
    Object& house = Object::Create("House");
    house.SetActive(false);
    house.SetPosition({1, 0, 4});
    house.Add<GroundCover>()._area = {{0, 0}, {2, 2}};
    house.SetActive(true);
    return house;
  }

  static Coverage Drawn(const Object& lawn) { return CoverageOf(*lawn.Get<MeshRenderer>().SharedMesh(), kHole); }

  static constexpr Area kHole{{1, 4}, {3, 6}};
};

TEST_F(CoveredGroundTest, TheLawnLeavesOutWhatStandsOnItWhileItStands) {
  Object& lawn = AddLawn();
  EXPECT_FLOAT_EQ(Drawn(lawn).area, 40);
  EXPECT_TRUE(Drawn(lawn).reachesInto);

  Object& house = AddCover();
  EXPECT_FLOAT_EQ(Drawn(lawn).area, 36);
  EXPECT_FALSE(Drawn(lawn).reachesInto);

  house.SetActive(false);
  EXPECT_FLOAT_EQ(Drawn(lawn).area, 40);
  EXPECT_TRUE(Drawn(lawn).reachesInto);
}

TEST_F(CoveredGroundTest, ALawnLaidAfterTheHouseStandsLeavesItOutToo) {
  AddCover();
  const Object& lawn = AddLawn();
  EXPECT_FLOAT_EQ(Drawn(lawn).area, 36);
  EXPECT_FALSE(Drawn(lawn).reachesInto);
}

TEST(CutOut, LeavesWhatLiesOutsideTheHoleWhole) {
  const Area area{{0, 0}, {4, 4}};
  const struct {
    Area hole;
    std::size_t pieces;
    float left;
  } cases[]{
      {{{1, 1}, {3, 3}}, 4, 12},   // In the middle.
      {{{-1, -1}, {2, 5}}, 1, 8},  // Over the left half and beyond.
      {{{3, 1}, {6, 3}}, 3, 14},   // Over the right edge.
      {{{5, 5}, {6, 6}}, 1, 16},   // Beside it.
      {{{-1, -1}, {5, 5}}, 0, 0},  // Over all of it.
      {{{4, 0}, {5, 4}}, 1, 16},   // Touching its edge.
  };
  for (const auto& [hole, count, left] : cases) {
    const std::vector<Area> pieces = CutOut(area, hole);
    float sum = 0;
    for (const Area& piece : pieces) sum += (piece.max.x - piece.min.x) * (piece.max.y - piece.min.y);
    EXPECT_EQ(pieces.size(), count) << hole.min.x << ", " << hole.min.y;
    EXPECT_FLOAT_EQ(sum, left) << hole.min.x << ", " << hole.min.y;
  }
}

}  // namespace
}  // namespace test
