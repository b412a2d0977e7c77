#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/preference_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "scenes/city/covered_ground.h"
#include "scenes/city/scenery.h"
#include "scenes/house/house_kit.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace scenes;

/// Whether a flat mesh covers a point of the ground, given as x and z.
bool Covers(const Mesh& mesh, Vec2 point) {
  const auto side = [&](Vec3 a, Vec3 b) { return (b.x - a.x) * (point.y - a.z) - (b.z - a.z) * (point.x - a.x); };
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
  }
  return false;
}

/// A mesh's faces that look up, at `above` or higher, where its object stands.
std::vector<std::array<Vec3, 3>> Tops(const MeshRenderer& renderer, float above) {
  const Mesh& mesh = *renderer.SharedMesh();
  const auto corner = [&](std::size_t i) {
    return renderer.GetObject().ToWorld(mesh.vertices[mesh.indices[i]].position);
  };
  std::vector<std::array<Vec3, 3>> tops;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::array<Vec3, 3> top{corner(i), corner(i + 1), corner(i + 2)};
    if (glm::cross(top[1] - top[0], top[2] - top[0]).y > 0 && std::min({top[0].y, top[1].y, top[2].y}) >= above) {
      tops.push_back(top);
    }
  }
  return tops;
}

/// How many of `tops` lie over a point of the ground, given as x and z.
int Over(const std::vector<std::array<Vec3, 3>>& tops, Vec2 point) {
  const auto side = [&](Vec3 a, Vec3 b) { return (b.x - a.x) * (point.y - a.z) - (b.z - a.z) * (point.x - a.x); };
  return static_cast<int>(std::ranges::count_if(tops, [&](const std::array<Vec3, 3>& top) {
    const float ab = side(top[0], top[1]), bc = side(top[1], top[2]), ca = side(top[2], top[0]);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
  }));
}

/// A house with the phases of `done` finished, on a lawn over the whole plot: the first, unless another is named.
class TiledGround : public HouseFixture {
 protected:
  void Build(const std::vector<std::string>& done, const std::string& file = "rose_cottage",
             const std::string& id = "LAND_1") {
    const auto plan = HousePlan::Read(platform::ContentNode::Load("content/houses/" + file + ".json"));
    for (const std::string& phase : done) game::Preferences().SetInt(id + phase, 1);
    _house = HouseTemplate(plan).Build(SceneRoot());
    StartHouse();
    StepSeconds(1);
    Object& lawn = Object::Create("Lawn");
    lawn.Add<MeshRenderer>();
    const Vec2 half{kPlotWidth / 2, kPlotDepth / 2};
    lawn.Add<Lawn>().Lay({{{-half, half}, Color::Hex(0x88C56E)}});
    _lawn = lawn.Get<MeshRenderer>();
  }

  bool LawnCovers(Vec2 point) const { return Covers(*_lawn->SharedMesh(), point); }

  /// The ground under the active meshes whose names start with `name`, as x and z, each `by` smaller and larger.
  void Hides(std::string_view name, float by) {
    for (const auto& renderer : _house->FindAllInChildren<MeshRenderer>()) {
      if (!renderer->SharedMesh()->name.starts_with(name)) continue;
      const Bounds bounds = renderer->WorldBounds();
      const Vec2 low{bounds.min.x, bounds.min.z}, high{bounds.max.x, bounds.max.z};
      _inner.push_back({low + by, high - by});
      _outer.push_back({low - by, high + by});
    }
  }

  /// Steps over the plot, and checks that the lawn leaves out all that lies well inside what hides it, and nothing
  /// that lies well outside.
  void ExpectLeftOutUnderWhatHidesIt() const {
    constexpr float kStep = 0.1F;
    const auto inside = [](const std::vector<Area>& areas, Vec2 point) {
      return std::ranges::any_of(areas, [&](const Area& area) {
        return point.x > area.min.x && point.x < area.max.x && point.y > area.min.y && point.y < area.max.y;
      });
    };
    for (float x = -kPlotWidth / 2 + kStep / 2; x < kPlotWidth / 2; x += kStep) {
      for (float z = -kPlotDepth / 2 + kStep / 2; z < kPlotDepth / 2; z += kStep) {
        const Vec2 point{x, z};
        if (inside(_inner, point)) ASSERT_FALSE(LawnCovers(point)) << "under it at " << x << ", " << z;
        if (!inside(_outer, point)) ASSERT_TRUE(LawnCovers(point)) << "beside it at " << x << ", " << z;
      }
    }
  }

  std::vector<Area> _inner;
  std::vector<Area> _outer;
  Ref<MeshRenderer> _lawn;
};

// The stakes stand beyond the earth, and the lawn is left out a little inside it.
constexpr float kStakedEdge = 0.2F;
constexpr float kTileEdge = 0.03F;

TEST_F(TiledGround, TheLawnIsLeftOutUnderTheStakedGroundWhileThePhaseOnItGoesOn) {
  Build({"DESTRUCTION_HOUSE_1"});
  ASSERT_EQ(game::Saves::CurrentPhase().Value(), "SIDE_WALK");
  Hides("Staked ground", kStakedEdge);
  ASSERT_EQ(_inner.size(), 1U);
  ExpectLeftOutUnderWhatHidesIt();
}

TEST_F(TiledGround, TheLawnIsLeftOutUnderALaidSidewalkAndTheFoundationsStakedGround) {
  Build({"DESTRUCTION_HOUSE_1", "SIDE_WALK"});
  ASSERT_EQ(game::Saves::CurrentPhase().Value(), "FOUDATION");
  Hides("sidewalk_", kTileEdge);
  EXPECT_GT(_inner.size(), 10U);
  Hides("Staked ground", kStakedEdge);
  ExpectLeftOutUnderWhatHidesIt();
}

TEST_F(TiledGround, TheLawnAndTheSoilAreLeftOutOnlyWhereTheOldHousesYardHidesThem) {
  constexpr float kStep = 0.1F, kNear = 0.03F, kSoilTop = 0.015F;
  Build({}, "garden_studio", "LAND_4");
  Ref<MeshRenderer> yard;
  for (const auto& renderer : _house->FindAllInChildren<MeshRenderer>()) {
    if (renderer->SharedMesh()->name == "Neglected yard") yard = renderer;
  }
  ASSERT_TRUE(yard);
  const auto soil = Tops(*yard, kSoilTop);
  const Vec3 middle = yard->GetObject().Position();
  EXPECT_FALSE(LawnCovers({middle.x, middle.z}));
  // Nor is the soil drawn under the old house's floor.
  EXPECT_EQ(Over(soil, Vec2(middle.x, middle.z) + Vec2(0.13F, 0.07F)), 1);
  for (float x = -kPlotWidth / 2 + kStep / 2; x < kPlotWidth / 2; x += kStep) {
    for (float z = -kPlotDepth / 2 + kStep / 2; z < kPlotDepth / 2; z += kStep) {
      if (LawnCovers({x, z})) continue;
      for (const Vec2 near : {Vec2(0, 0), Vec2(kNear, 0), Vec2(-kNear, 0), Vec2(0, kNear), Vec2(0, -kNear)}) {
        ASSERT_GT(Over(soil, Vec2(x, z) + near), 0) << "a hole at " << x << ", " << z;
      }
    }
  }
}

}  // namespace
}  // namespace test
