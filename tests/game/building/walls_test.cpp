/*
 * Lays brick walls with a trowel and checks the whole course: fetching mortar at the trough,
 * taking a line of bricks through its steps, dropping the remaining bricks and storing the wall.
 * AddWall makes two phases per wall, a stage for the handwork and then a drop for the rest, and
 * the manager runs them in the order in which they were added. Tests set remote values, stored
 * looks and extra bricks before StartHouse, call FetchMortar, and then move the trowel with Touch
 * or LayLine.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/preference_store.h"
#include "engine/animation/animator.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/save_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/building/utilities/object_translate.h"
#include "game/building/walls/bricks_provider.h"
#include "game/building/walls/putty_knife.h"
#include "game/building/walls/putty_knife_job.h"
#include "game/building/walls/solution_piece.h"
#include "game/building/walls/wall_animation_brick.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/looks/land.h"
#include "game/core/settings/stored_keys.h"
#include "support/house_fixture.h"
#include "support/remote_config.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum TypeStateBrick;

constexpr Vec2 kMiddle{540, 960};  ///< Where the camera sees the trough, at the origin.

// The model sits 0.2 above its brick, so a laid brick is expected back at that height and not at
// the brick's own origin. The mortar begins inactive.
Brick& AddBrick(Object& parent, Vec3 at, bool manual = true) {
  Object& object = parent.AddChild("Brick", at);
  auto& brick = object.Add<Brick>();
  brick._isPlacedManually = manual;
  brick._render = object.AddChild("Model", kUp * 0.2F).Add<MeshRenderer>();
  brick._ui = object.AddChild("Marker");
  brick._collider = object.Add<BoxCollider>(Vec3(0.3F)).AsTrigger();
  Object& mortar = object.AddChild("Mortar");
  mortar.SetActive(false);
  brick._solution = mortar.Add<SolutionPiece>();
  brick._solution->_audioSource = mortar.Add<AudioSourceComponent>();
  brick._solution->_anim = mortar.Add<Animator>().AddState(std::string(SolutionPiece::kSmearState));
  return brick;
}

// Works for both knife types, since each has a TakedSolution for the clip's event to call. The
// trigger leads from Idle to a Dip of half a second.
template <class Knife>
Animator& AddScoop(Object& knife) {
  return knife.Add<Animator>()
      .AddState("Idle")
      .AddState("Dip", AnimationClip(0.5F).Event(1, &Knife::TakedSolution))
      .AddTransition({.from = "Idle", .to = "Dip", .when = Condition::Trigger(std::string(kTakeSolutionTrigger))});
}

/// Walls of three lines of two bricks, at x = 3 and 4. A trowel arrives at x = 2.
class Walls : public HouseFixture {
 protected:
  struct Wall {
    Ref<WallStage> stage;
    Ref<WallAnimationBrick> drop;
    Ref<PuttiKnifeJobBricks> trowel;
    Bricks bricks;
  };

  Wall AddWall(int id, bool manual = true) {
    Wall wall{.stage = AddPhase<WallStage>(TypePhaseKey::WALL_1)};
    Object& object = wall.stage->GetObject();
    wall.stage->_wallId = id;
    wall.stage->_yOffsetController = 0.1F;
    object.Add<BricksProvider>();
    object.Add<SaverPhase>()._key = WallStage::SaverKey(id);
    wall.trowel = AddTrowel(*wall.stage);
    // Bricks fill lines from the bottom, left to right: 0 and 1 lie at height 0, 2 and 3 at height
    // 1, 4 and 5 at height 2. Tests address them by these indices.
    for (int i = 0; i < 6; ++i) wall.bricks.emplace_back(AddBrick(object, Vec3(3 + i % 2, i / 2, 0), manual));
    wall.drop = object.Add<WallAnimationBrick>();
    wall.drop->_typeComplete = BuildPhase::TypeCompleteBuildPhase::ONLY_SELF;
    wall.drop->_stage = wall.stage;
    wall.drop->_prepareBricksOnStart = true;
    wall.drop->_startYOffsetBrick = 2;
    wall.drop->_timeAnimation = wall.drop->_delayBetweenBrick = 0.5F;
    // The drop shares the stage's object, so it is appended by hand. It has to follow its own
    // stage and come before the next wall's phases.
    _manager->_phases.emplace_back(wall.drop);
    return wall;
  }

  PuttiKnifeJobBricks& AddTrowel(WallStage& wall) {
    Object& object = wall.GetObject().AddChild("Trowel", kUp * 5.0F);
    object.SetLocalScale(kZero);
    // Touch jumps from x = 2 to x = 4, past the brick at 3. With the sweep limit at zero, only the
    // place where the trowel lands counts.
    object.Add<RigidBody>()._sweepLimit = 0;
    auto& trowel = object.Add<PuttiKnifeJobBricks>();
    wall._nodes.emplace_back(trowel);
    wall._cursor = trowel._cursor = object.Add<CustomGameCursor>();
    trowel._collider = object.Add<SphereCollider>(0.2F);
    for (int look = 0; look < 4; ++look) {
      trowel._renderState.emplace_back(object.AddChild("Look"))->SetActive(look == 0);
    }
    wall._puttyBrickMesh = trowel._renderState[2]->Add<MeshRenderer>();
    // Neither stop names a start point. The trough is at the origin, where kMiddle points, and the
    // wall stop at x = 2 lies one unit short of the first brick.
    const auto moveTo = [&](Vec3 place) -> ObjectTranslate& {
      auto& move = _house->AddChild("Stop", place).Add<ObjectTranslate>();
      move._data = {{.moveObject = object, .endPoint = move.GetObject()}};
      return move;
    };
    trowel._toTrough = moveTo(kZero);
    trowel._toWall = moveTo({2, 0, 0});
    AddScoop<PuttiKnifeJobBricks>(object);
    return trowel;
  }

  // The first wait lets the trowel reach the trough before the tap; the second covers the dip and
  // the way to the wall.
  void FetchMortar() {
    StepSeconds(1.8F);
    Tap(kMiddle);
    StepSeconds(1.8F);
  }
  /// Rests the trowel on a brick of the active line, at the height that it has, and takes it off again.
  void Touch(const Wall& wall, float x) {
    Object& trowel = wall.trowel->GetObject();
    trowel.SetPosition({x, trowel.Position().y, 0});
    StepSeconds(0.7F);
    // Stepping back to x = 2 ends the contact, so that touching the same brick again counts as a
    // new touch.
    trowel.SetPosition({2, trowel.Position().y, 0});
  }
  void LayLine(const Wall& wall) {
    // Two bricks with four steps each need five touches, not eight. The first step takes two, and
    // the brick that completes a step also begins the next, so the three further steps take one
    // each: 2 + 1 + 1 + 1.
    for (const float x : {3.0F, 4.0F, 3.0F, 4.0F, 3.0F}) Touch(wall, x);
  }
  // Returns the number of looks when none is active. IsActiveSelf asks only about the look itself,
  // whatever the state of its parents.
  static std::ptrdiff_t LookOf(const Wall& wall) {
    const auto& looks = wall.trowel->_renderState;
    return std::ranges::find_if(looks, [](const auto& look) { return look->IsActiveSelf(); }) - looks.begin();
  }
};

TEST_F(Walls, NoBrickGetsAheadOfItsLineAndTheTrowelShowsWhatComesNext) {
  const Wall wall = AddWall(1);
  StartHouse();
  FetchMortar();
  struct Touched {
    // The repeated touches at x = 3 must change nothing, since a brick cannot begin a step before
    // its neighbour has finished the current one.
    float x;
    TypeStateBrick left, right;
    int look;
  };
  // The touch that completes a step also begins the next.
  for (const Touched& touched : {Touched{3, SOLUTION, UI, 0},
                                 {3, SOLUTION, UI, 0},
                                 {4, SOLUTION, SMEAR, 1},
                                 {3, BRICK_PUTT, SMEAR, 2},
                                 {3, BRICK_PUTT, SMEAR, 2},
                                 {4, BRICK_PUTT, BRICK_COMPLETE, 3}}) {
    Touch(wall, touched.x);
    EXPECT_EQ(wall.bricks[0]->CurrentState(), touched.left);
    EXPECT_EQ(wall.bricks[1]->CurrentState(), touched.right);
    EXPECT_EQ(LookOf(wall), touched.look);
  }
  const auto skew = [&](std::size_t i) {
    return std::abs(DeltaAngle(0, ToEuler(wall.bricks[i]->Model().GetObject().Rotation()).y));
  };
  // A brick that has just been put down lies crooked by 10 to 20 degrees, to either side; aligning
  // it brings the angle to zero.
  EXPECT_NEAR(skew(0), 15, 5.01);
  EXPECT_NEAR(skew(1), 0, 0.01);
  EXPECT_TRUE(Near(wall.bricks[1]->Model().GetObject().Position(), {4, 0.2F, 0}));
  EXPECT_FALSE(wall.stage->IsCompleted());

  // Bricks aligned in quick succession tap the trowel once.
  const Object& blade = *wall.trowel->_renderState[3];
  const Vec3 rest = blade.LocalPosition();
  wall.trowel->PlayTookAnimation();
  Step(3);
  // This call comes while the first tap is still running. Were it to take the raised blade for the
  // rest pose, the blade would not come back to rest.
  wall.trowel->PlayTookAnimation();
  StepSeconds(0.3F);
  EXPECT_TRUE(Near(blade.LocalPosition(), rest));
  wall.trowel->PlayTookAnimation();
  StepSeconds(0.1F);
  EXPECT_TRUE(Near(blade.LocalPosition(), rest + kUp * 0.3F));
}

// A trowel with fewer looks than steps used to fail at the first step that it had no look for.
TEST_F(Walls, ATrowelWithTwoLooksKeepsOneOnShowThroughAWholeLine) {
  const Wall wall = AddWall(1);
  auto& looks = wall.trowel->_renderState;
  looks.resize(2);
  StartHouse();
  FetchMortar();
  for (const float x : {3.0F, 4.0F, 3.0F, 4.0F, 3.0F}) {
    Touch(wall, x);
    EXPECT_EQ(std::ranges::count_if(looks, [](const auto& look) { return look->IsActiveSelf(); }), 1);
  }
  EXPECT_TRUE(wall.stage->IsCompleted());
}

// At its default speed a held trowel covers a whole unit a frame, more than a brick's length.
TEST_F(Walls, AHeldTrowelAtItsDefaultSpeedLaysEveryBrickOfALongLine) {
  const Wall wall = AddWall(1);
  // The extra bricks continue the bottom line from x = 5 to 11.3, which makes twelve in all, and
  // the path runs past both ends of the line. They have to exist before the house starts.
  for (int i = 0; i < 10; ++i) AddBrick(wall.stage->GetObject(), Vec3(5 + 0.7F * static_cast<float>(i), 0, 0));
  Object& trowel = wall.trowel->GetObject();
  // Undoes the zero set in AddTrowel by reading the default from a fresh body, so that bricks
  // passed between two frames are met as well.
  trowel.Get<RigidBody>()._sweepLimit = RigidBody()._sweepLimit;
  trowel.Get<SphereCollider>()._radius = 0.15F;
  auto& run = trowel.Add<ConverterCursorTapAndHold>();
  run._path = _house->AddChild("Path").Add<BezierPath>(std::vector<Vec3>{{2, 0, 0}, {12, 0, 0}});
  trowel.Get<CustomGameCursor>()._converterPosition = Ref(run);
  wall.trowel->_enableScaleAnimations = true;
  StartHouse();
  FetchMortar();
  Press(kMiddle);
  EXPECT_TRUE(StepUntil([&] { return wall.stage->IsCompleted(); }, 30));
  Release();
}

TEST_F(Walls, FurtherLinesRaiseTheTrowelAndOnlyTheDropStoresTheWall) {
  ActivateRemoteConfig(R"({"mechanic_bricks_lines": 2})");
  const Wall wall = AddWall(1);
  StartHouse();
  FetchMortar();
  LayLine(wall);
  // The second line lies at height 1, and _yOffsetController adds 0.1.
  EXPECT_NEAR(wall.trowel->GetObject().Position().y, 1.1F, 1e-3);
  EXPECT_EQ(std::ranges::count(TakeEvents(), events::kCompleteUiAllBrick), 1);
  EXPECT_FALSE(wall.bricks[4]->GetObject().IsActive());

  LayLine(wall);
  EXPECT_TRUE(wall.stage->IsCompleted());
  // The stage is complete but the top line has not dropped yet, so nothing may be stored. The key
  // for wall id 1 ends in WALL_0.
  EXPECT_FALSE(SaveManager::HasKey("LAND_1WALL_0"));
  // Two bricks of 0.5 seconds each, started 0.5 seconds apart, need one second, so the drop has
  // finished and stored the wall by then.
  StepSeconds(1.5F);
  EXPECT_TRUE(SaveManager::HasKey("LAND_1WALL_0"));
  EXPECT_TRUE(wall.bricks[4]->Model().IsLive());
  EXPECT_TRUE(Near(wall.bricks[4]->GetObject().Position(), {3, 2, 0}));
  EXPECT_TRUE(Near(wall.trowel->GetObject().Position(), kUp * 5.0F));
}

TEST_F(Walls, TheRemoteLineCountSharesOutTheBricksThatMayBeLaidByHand) {
  for (const auto& [lines, byHand] : std::vector<std::pair<std::string, std::size_t>>{
           {"-4", 1}, {"0", 1}, {"1.9", 1}, {"2", 2}, {"3", 4}, {"1e30", 4}}) {
    ActivateRemoteConfig(R"({"mechanic_bricks_lines": )" + lines + "}");
    auto& provider = SceneRoot().AddChild("Wall").Add<BricksProvider>();
    provider.GetObject().SetActive(false);
    // The expected counts 1, 2 and 4 mean lines at 0.5, at 0.9999, and at 1.0004 together with
    // 1.0009. That matches heights cut to thousandths, whereas rounding would have put 0.9999 with
    // 1.0004. The fifth brick is not meant for the hand and is automatic at any line count.
    for (const float height : {1.0009F, 0.9999F, 1.0004F, 0.5F}) AddBrick(provider.GetObject(), kUp * height);
    AddBrick(provider.GetObject(), kUp * 0.5F, false);
    provider.SplitBricks();
    EXPECT_EQ(provider.ManuallyPlacedBricks().size(), byHand) << lines;
    EXPECT_EQ(provider.AutomaticallyPlacedBricks().size(), 5 - byHand) << lines;
  }
}

TEST_F(Walls, AWallWithNothingToLayOrNothingToDropStillEnds) {
  ActivateRemoteConfig(R"({"mechanic_bricks_lines": 3})");
  // No brick of the first wall may be laid by hand, so its stage has no handwork. The second wall
  // gives all three lines to the hand, which leaves its drop with nothing.
  const Wall dropped = AddWall(1, false);
  const Wall laid = AddWall(2);
  StartHouse();
  FetchMortar();
  ASSERT_TRUE(StepUntil([&] { return dropped.drop->IsCompleted(); }));
  FetchMortar();
  for (int line = 0; line < 3; ++line) LayLine(laid);
  EXPECT_TRUE(laid.drop->IsCompleted());
}

TEST_F(Walls, ATrowelIsSteeredOnlyAtItsOwnWall) {
  const Wall first = AddWall(1, false);
  const Wall second = AddWall(2);
  first.trowel->_enableScaleAnimations = true;
  const auto& cursor = first.trowel->GetObject().Get<CustomGameCursor>();
  StartHouse();
  StepSeconds(2);
  EXPECT_FALSE(cursor.TakesInput());
  FetchMortar();
  ASSERT_TRUE(StepUntil([&] { return first.drop->IsCompleted(); }));
  FetchMortar();
  Touch(second, 3);
  Touch(second, 4);
  EXPECT_EQ(LookOf(second), 1);
  // The touches at the second wall advance only its own trowel; the first one keeps its opening
  // look and takes no input, even after its wall has ended.
  EXPECT_EQ(LookOf(first), 0);
  EXPECT_FALSE(cursor.TakesInput());
}

TEST_F(Walls, AWallWearsTheLookStoredForItOrElseKeepsItsOwnAndStoresNone) {
  const MeshPtr mesh = ShareMesh({});
  const ObjectTemplate fancy("fancy", [mesh](Object& root) { ShowMesh(root, mesh); });
  // The stored look is one of the templates listed in the config, and it is saved for wall 2 only.
  Object::Create("Config").Add<GameConfig>()._prefObjectsSaver = {fancy};
  _house->Get<Land>().SavePref(WallStage::LookSaveId(2), fancy);
  const Wall own = AddWall(1);
  const Wall stored = AddWall(2);
  StartHouse();
  FetchMortar();
  EXPECT_EQ(own.stage->CurrentState(), UI);
  // AddBrick gives its renderers no mesh, so a null mesh here means that the wall kept its own
  // look.
  EXPECT_EQ(own.bricks[0]->Model().SharedMesh(), nullptr);
  EXPECT_FALSE(Preferences().HasKey("LAND_1" + WallStage::LookSaveId(1)));

  LayLine(own);
  ASSERT_TRUE(StepUntil([&] { return own.drop->IsCompleted(); }));
  // The second wall has not begun yet, so its bricks must not wear the stored look before their
  // turn.
  EXPECT_NE(stored.bricks[5]->Model().SharedMesh(), mesh);
  FetchMortar();
  EXPECT_EQ(stored.stage->CurrentState(), UI);
  for (const auto& brick : stored.bricks) EXPECT_EQ(brick->Model().SharedMesh(), mesh);
  // The brick shown on the trowel has to match the bricks of the wall, so it takes the same mesh.
  EXPECT_EQ(stored.stage->_puttyBrickMesh->SharedMesh(), mesh);
}

TEST_F(Walls, ATapUnderAPopupTakesNoMortar) {
  const Wall wall = AddWall(1);
  StartHouse();
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  FetchMortar();
  // The tap was made while the panel had the focus, so the stage has not begun. The same tap works
  // once the panel is hidden.
  EXPECT_EQ(wall.stage->CurrentState(), DISABLE);
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  FetchMortar();
  EXPECT_EQ(wall.stage->CurrentState(), UI);
}

TEST_F(Walls, ThePuttyKnifeEndsItsStepAfterOneTap) {
  auto& knife = AddPhase<PuttyKnife>(TypePhaseKey::EMPTY);
  knife._rootAnim = knife.GetObject().AddChild("Knife");
  knife._collider = knife.GetObject().Add<SphereCollider>();
  knife._anim = AddScoop<PuttyKnife>(knife.GetObject());
  StartHouse();
  StepSeconds(1);
  // Waiting alone must not end the step; it takes the tap and the dip that follows.
  EXPECT_FALSE(knife.IsCompleted());
  FetchMortar();
  EXPECT_TRUE(knife.IsCompleted());
}

}  // namespace
}  // namespace test
