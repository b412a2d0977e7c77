/*
 * Builds a house with one hidden wall and checks that the tool copies under a marker what a phase
 * would show, once as a ghost and once in its own material.
 */
#include "game/core/flow/land_utility.h"

#include "engine/render/mesh_renderer.h"
#include "game/building/framework/build_phase.h"
#include "game/building/framework/saver_phase.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

using LandUtilityTest = RuntimeFixture;

TEST_F(LandUtilityTest, CopiesWhatThePhasesShowWhenCompleteAsAGhostAndAsItIs) {
  Object& house = Object::Create("House");
  house.SetLocalPosition({10, 0, 0});
  Object& wall = house.AddChild("Wall", {1, 2, 3});
  const MaterialPtr brick = LitMaterial();
  ShowMesh(wall, nullptr, brick);
  // The wall is hidden, so the tool must go by the phase's list and not by what is visible now.
  wall.SetActive(false);
  Object& phase = house.AddChild("Phase");
  phase.Add<BuildPhase>()._keyPhase = TypePhaseKey::WALL_2;
  phase.Add<SwitcherObject>()._objectsToEnable = {wall};
  // Lists the same wall without being a phase; if it counted, there would be more than two
  // renderers.
  house.AddChild("No phase").Add<SwitcherObject>()._objectsToEnable = {wall};

  Object& marker = Object::Create("Plot");
  auto& tool = marker.Add<LandUtility>();
  tool._material = GhostMaterial({});
  tool._sourceobjects = {house};
  tool.CreateShadow();
  tool.CreateCompleteRender();

  EXPECT_EQ(marker.FindAllInChildren<MeshRenderer>().size(), 2);
  const Ref<MeshRenderer> ghost = marker.FindChild("Plot_blue")->FindChild("wall_2")->FindInChildren<MeshRenderer>();
  EXPECT_EQ(ghost->SharedMaterial(), tool._material);
  // The house at x 10 plus the wall's 1: the copy keeps the wall's place in the world.
  EXPECT_TRUE(Near(ghost->GetObject().Position(), {11, 2, 3}));
  EXPECT_EQ(marker.FindChild("PlotcompleteRender")->FindInChildren<MeshRenderer>()->SharedMaterial(), brick);
}

}  // namespace
}  // namespace test
