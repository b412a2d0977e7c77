/*
 * Exercises the small helpers around building: coverage sensors, camera offset, tool skins, the
 * level timer, object moves, painting sound and surface followers. The tests are independent of
 * one another and mostly build their few objects by hand, without starting the house. Each sets
 * the component's fields, steps the simulation or calls the component directly, and compares the
 * resulting pose, value or events with numbers worked out from the setup.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "game/building/utilities/followers.h"
#include "game/building/utilities/object_translate.h"
#include "game/building/utilities/point_curiosity.h"
#include "game/building/utilities/timer_building.h"
#include "game/building/utilities/tool_skins.h"
#include "game/building/utilities/trigger_detector.h"
#include "game/building/utilities/trigger_feedback.h"
#include "game/core/audio/audio_source_component.h"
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

// Has no behaviour of its own; implementing ISensorTool is what makes its object count as a tool
// for the sensors.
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
  // The leaf's sphere is wide enough to cover the whole roof, so coverage stays at zero only if
  // other bodies are ignored.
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
  // One jump from -0.5 to 0.5 has to use up the middle as well. The roller's body keeps its
  // default sweep limit, unlike the tools that other tests teleport.
  roller.SetPosition({0.5F, 0, 0});
  Step(5);
  // No events were taken earlier, so this list spans the whole test: the announcement comes once
  // and nothing else is heard.
  EXPECT_THAT(TakeEvents(), ElementsAre(events::kRoofPaintComplete));
}

TEST_F(Utilities, TheDeadZonePullsTheCameraTowardAToolThatIsBelowTheScreen) {
  Object& point = Object::Create("Point");
  auto& camera = Object::Create("Shot").Add<VirtualCamera>();
  Object& tool = SceneRoot().AddChild("Tool", {0, 0, -13});
  point.Add<PointCuriosity>().Init(tool, camera);
  Step(2);
  // The tool lies far along negative z, and the camera is pulled the same way, with x and y left
  // at zero.
  EXPECT_TRUE(Near(camera._trackedObjectOffset, {0, 0, -0.8F}));
  EXPECT_EQ(camera._followOffset, camera._trackedObjectOffset);
}

TEST_F(Utilities, AToolSkinIsAskedForUntilOneOtherThanTheFirstIsTaken) {
  Object& trowel = _house->AddChild("Trowel");
  auto& skins = trowel.Add<SkinSwitcher>();
  skins._skinsContainer = {trowel.AddChild("Steel"), trowel.AddChild("Gold")};
  AddPhase<SelectTool>(TypePhaseKey::SELECT_PUTTY_KNIFE);
  // A second phase with the same key stays inactive beside the first, as a bystander to the same
  // selection events.
  AddPhase<SelectTool>(TypePhaseKey::SELECT_PUTTY_KNIFE).GetObject().SetActive(false);
  StartHouse();
  EXPECT_THAT(TakeEvents(), Contains(events::kShowSelectPopup));
  // The value is left at its default, which stands for the first skin. Choosing it for the right
  // tool only brings the popup back, and the phase goes on.
  ItemSelectInt steel;
  EventManager::EmitEvent(events::kSelectedScrewdriver, steel);
  EventManager::EmitEvent(events::kSelectedPuttyKnife, steel);
  EXPECT_THAT(TakeEvents(),
              testing::AllOf(Contains(events::kShowSelectPopup), Not(Contains(events::kOnEndBuildManager))));
  ItemSelectInt gold;
  gold._value = 1;
  EventManager::EmitEvent(events::kSelectedPuttyKnife, gold);
  EXPECT_THAT(TakeEvents(), Contains(events::kOnEndBuildManager));
  EXPECT_TRUE(trowel.Child(1).IsActive() && !trowel.Child(0).IsActive());

  Step();
  Relaunch();
  // The phase has to be added again after the relaunch. It now ends without asking, because the
  // earlier choice was kept.
  AddPhase<SelectTool>(TypePhaseKey::SELECT_PUTTY_KNIFE);
  StartHouse();
  EXPECT_THAT(TakeEvents(),
              testing::AllOf(Contains(events::kOnEndBuildManager), Not(Contains(events::kShowSelectPopup))));
}

TEST_F(Utilities, TheBuildingTimerCountsWholeMinutesToo) {
  // The limit is in seconds while the clock passed below is in milliseconds. From a start at
  // 1,000, 91,000 is exactly 90 seconds and not yet over. 121,000 is two full minutes, which would
  // read as zero if only the seconds part were compared.
  Object::Create("Config").Add<GameConfig>()._maxTimeBuildinglevel = 90;
  auto& timer = _house->Add<TimerBuilding>();
  timer.Init(1'000);
  EXPECT_FALSE(timer.IsOverTime(91'000));
  EXPECT_TRUE(timer.IsOverTime(121'000));
}

TEST_F(Utilities, EachMovedObjectArrivesWithItsEndPointsPoseAndCallsBack) {
  auto& move = Object::Create("Move").Add<ObjectTranslate>();
  move._timeMove = 0.5F;
  for (int i = 0; i < 3; ++i) {
    Object& end = SceneRoot().AddChild("End", {static_cast<float>(i), 1, 0});
    end.SetRotation(FromEuler({0, 90, 0}));
    end.SetLocalScale(Vec3(2));
    // Entry 0 turns and scales, entry 1 does not turn, and entry 2 does not scale its plank. The
    // checks below expect the untouched values, 0 degrees and scale 1, in exactly those places.
    move._data.push_back({.moveObject = SceneRoot().AddChild("Piece"),
                          .startPoint = SceneRoot().AddChild("Start", {0, 0, 5}),
                          .endPoint = end,
                          .rotate = i != 1,
                          .objectsToScale = {SceneRoot().AddChild("Plank")},
                          .scaled = i != 2});
  }
  int arrivals = 0;
  move.MoveToTarget({*_runtime, [&] { ++arrivals; }});
  // Holds before any step has run, so the move puts the object at its start point at once.
  EXPECT_TRUE(Near(move._data[0].moveObject->Position(), {0, 0, 5}));
  StepSeconds(0.6F);
  EXPECT_EQ(arrivals, 3);
  for (int i = 0; i < 3; ++i) {
    const DataTranslate& entry = move._data[static_cast<std::size_t>(i)];
    EXPECT_TRUE(Near(entry.moveObject->Position(), {static_cast<float>(i), 1, 0}));
    EXPECT_NEAR(ToEuler(entry.moveObject->Rotation()).y, i != 1 ? 90 : 0, 0.1F) << i;
    EXPECT_FLOAT_EQ(entry.objectsToScale[0]->LocalScale().x, i != 2 ? 2 : 1) << i;
  }
}

TEST_F(Utilities, TouchesWithinAQuarterSecondKeepThePaintingSoundUpAndAPauseFadesIt) {
  Object& object = Object::Create("Roller");
  auto& source = AddAudioSourceComponent(object);
  // Starting silent makes the sound itself responsible for the full volume reached below.
  source.AudioSource()->SetVolume(0);
  TriggerDetectorSound sound(source, SoundEvents::PAINTING);
  // The sound is a plain local object that no scene updates, so it has to be ticked by hand after
  // each step.
  const auto stepAndTick = [&](float seconds) {
    for (float waited = 0; waited < seconds; waited += 1.0F / 60) {
      Step();
      sound.Tick();
    }
    return source.AudioSource()->Volume();
  };
  for (int touch = 0; touch < 6; ++touch) {
    sound.TriggerDetectorCallback();
    stepAndTick(0.2F);
  }
  EXPECT_FLOAT_EQ(source.AudioSource()->Volume(), 1);
  // By now 0.4 seconds have passed since the last touch, and the volume is still full. After 0.6
  // more it must be zero.
  EXPECT_FLOAT_EQ(stepAndTick(0.2F), 1);
  EXPECT_FLOAT_EQ(stepAndTick(0.6F), 0);
}

TEST_F(Utilities, AViewRidesTheSurfaceBelowItAndASoftChildKeepsItsWorldOffset) {
  Object& slope = SceneRoot().AddChild("Roof");
  slope.SetRotation(FromEuler({30, 0, 0}));
  slope.SetLayer(kRoofColliderLayer);
  slope.Add<BoxCollider>(Vec3(20, 0.1F, 20));
  // The lawn lies higher than the slab's middle, so a ray that ignored the layer would stop at it
  // first.
  SceneRoot().AddChild("Lawn", kUp * 0.5F).Add<BoxCollider>(Vec3(20, 0.1F, 20));
  Object& view = SceneRoot().AddChild("View", {0, 4, 0});
  view.SetRotation(LookRotation(-kUp, kForward));
  Object& rider = Object::Create("Rider");
  // The rider stays inactive until its fields are set, so it goes live with its view, layer and
  // offset in place.
  rider.SetActive(false);
  auto& ride = rider.Add<RaycasterHitView>();
  ride._renderView = view;
  ride._layerCollision = "ROOF_COLLIDER";
  ride._renderOffset = kUp * 0.1F;
  rider.SetActive(true);
  auto& follower = Object::Create("Shadow").Add<TransformSoftChild>();
  follower._softParent = view;
  follower._localOffset = {0, 1, 0};
  follower._rotateAtParent = true;

  // The top of the tilted slab, above its middle, and the offset.
  const float target = 0.05F / std::cos(glm::radians(30.0F)) + 0.1F;
  ASSERT_TRUE(StepUntil([&] { return view.Position().y < 4; }));
  // The first step covers 0.3 of the way from 4 to the target, which leaves the view at about
  // 2.85.
  EXPECT_TRUE(Near(view.Position(), kUp * Lerp(4, target, 0.3F)));
  StepSeconds(2);
  EXPECT_TRUE(Near(view.Position(), kUp * target));
  EXPECT_TRUE(Near(view.Forward(), -slope.Up()));
  // The view is tilted by now, yet the follower stays one unit straight above it: the offset is
  // applied in world axes, and only the rotation is copied.
  EXPECT_TRUE(Near(follower.GetObject().Position(), view.Position() + kUp));
  EXPECT_TRUE(Near(follower.GetObject().Forward(), view.Forward()));
}

}  // namespace
}  // namespace test
