#include <gmock/gmock.h>

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/building/utilities/point_curiosity.h"
#include "game/building/utilities/timer_building.h"
#include "game/building/utilities/tool_skins.h"
#include "game/building/utilities/trigger_detector.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Utilities = HouseFixture;

class Roller : public Component, public ISensorTool {};

TEST_F(Utilities, OnlyTheToolUsesUpSensorsAndTheLastOneAnnouncesTheRoofOnce) {
  Object& roof = Object::Create("Roof");
  auto& coverage = roof.Add<TriggerDetectorComposite>();
  roof.Add<BoxCollider>(Vec3(1, 0.1F, 1)).AsTrigger();
  const auto& detector = roof.Add<TriggerDetector>();
  Object& piece = roof.AddChild("Piece");
  piece.Add<SphereCollider>(0.25F).AsTrigger();
  piece.Add<TriggerDetectorPiece>();
  Object& leaf = Object::Create("Falling leaf");
  leaf.Add<RigidBody>();
  leaf.Add<SphereCollider>(2.0F);
  Step(5);
  EXPECT_EQ(detector.Pieces().size(), 9U);
  EXPECT_EQ(coverage.NormalizeComplete(), 0);

  Object& roller = SceneRoot().AddChild("Roller", {-0.5F, 0, 0});
  roller.Add<Roller>();
  roller.Add<RigidBody>();
  roller.Add<BoxCollider>(Vec3(0.1F, 1, 2));
  Step(3);
  EXPECT_FLOAT_EQ(coverage.NormalizeComplete(), 1.0F / 3);
  roller.SetPosition({0.5F, 0, 0});
  Step(5);
  EXPECT_THAT(TakeEvents(), ElementsAre(events::kRoofPaintComplete));
}

TEST_F(Utilities, TheDeadZonePullsTheCameraTowardAToolThatIsBelowTheScreen) {
  Object& point = Object::Create("Point");
  auto& camera = Object::Create("Shot").Add<VirtualCamera>();
  Object& tool = SceneRoot().AddChild("Tool", {0, 0, -13});
  point.Add<PointCuriosity>().Init(tool, camera);
  Step(2);
  EXPECT_TRUE(Near(camera._trackedObjectOffset, {0, 0, -0.8F}));
  EXPECT_EQ(camera._followOffset, camera._trackedObjectOffset);
}

TEST_F(Utilities, AToolSkinIsAskedForUntilOneOtherThanTheFirstIsTaken) {
  Object& trowel = _house->AddChild("Trowel");
  auto& skins = trowel.Add<SkinSwitcher>();
  skins._skinsContainer = {trowel.AddChild("Steel"), trowel.AddChild("Gold")};
  AddPhase<SelectTool>(TypePhaseKey::SELECT_PUTTY_KNIFE);
  StartHouse();
  EXPECT_THAT(TakeEvents(), Contains(events::kShowSelectPopup));
  ItemSelectInt gold;
  gold._value = 1;
  EventManager::EmitEvent(events::kSelectedPuttyKnife, gold);
  EXPECT_THAT(TakeEvents(), Contains(events::kOnEndBuildManager));
  EXPECT_TRUE(trowel.Child(1).IsActive() && !trowel.Child(0).IsActive());

  Step();
  Relaunch();
  AddPhase<SelectTool>(TypePhaseKey::SELECT_PUTTY_KNIFE);
  StartHouse();
  EXPECT_THAT(TakeEvents(),
              testing::AllOf(Contains(events::kOnEndBuildManager), Not(Contains(events::kShowSelectPopup))));
}

TEST_F(Utilities, TheBuildingTimerCountsWholeMinutesToo) {
  Object::Create("Config").Add<GameConfig>()._maxTimeBuildinglevel = 90;
  auto& timer = _house->Add<TimerBuilding>();
  timer.Init(1'000);
  EXPECT_FALSE(timer.IsOverTime(91'000));
  EXPECT_TRUE(timer.IsOverTime(121'000));
}

}  // namespace
}  // namespace test
