/*
 * Checks the animated phases of a house: objects scaling in, rows of bricks settling, the closing
 * camera view and the dog house. Each test wires its phase before StartHouse and then steps the
 * clock past the animation's stages. The point throughout is that a phase's completion and its
 * animation are separate, so either may outlast the other.
 */
#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "game/building/cursor/base_game_cursor.h"
#include "game/building/final/final_view.h"
#include "game/building/house/animation_scale_build_phase.h"
#include "game/building/house/dog_house.h"
#include "game/building/house/house_animation.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/events/events.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

using HouseBody = HouseFixture;

// Counts the starts, so that a repeated one would show up.
class CountingCursor : public BaseGameCursor {
 public:
  void StartHandler() override { ++starts; }
  void StopHandler() override {}
  int starts = 0;
};

TEST_F(HouseBody, AScaleInWaitsForItsObjectsUnlessItHasNoneOrIsToldNotTo) {
  auto& empty = AddPhase<AnimationScaleBuildPhase>(TypePhaseKey::ANIMATION_SCALE);
  auto& hasty = AddPhase<AnimationScaleBuildPhase>(TypePhaseKey::ANIMATION_SCALE);
  auto& patient = AddPhase<AnimationScaleBuildPhase>(TypePhaseKey::ANIMATION_SCALE);
  hasty._atOnceCompleted = true;
  hasty._objectsToScale = {_house->AddChild("Porch")};
  patient._objectsToScale = {_house->AddChild("Shed")};
  StartHouse();
  // With nothing to scale there is nothing to wait for, so the phase completes within its own
  // start and the next one follows at once.
  EXPECT_TRUE(empty.IsCompleted());
  EXPECT_TRUE(hasty.IsCompleted());
  EXPECT_FALSE(patient.IsCompleted());
  // The hasty phase is already complete while its porch is still almost invisible. The check after
  // the wait shows that the scaling nevertheless runs to its end.
  EXPECT_LT(hasty._objectsToScale[0]->LocalScale().x, 0.1F);
  StepSeconds(1.1F);
  EXPECT_TRUE(patient.IsCompleted());
  EXPECT_TRUE(Near(hasty._objectsToScale[0]->LocalScale(), kOne));
}

TEST_F(HouseBody, RowsEndWithEveryBrickInPlaceWhetherTheLastMoveOutlastsTheDelayOrNot) {
  // A move takes 0.5 seconds, so with a delay of 0.1 the last row is still moving when the delay
  // runs out, and with 1.0 it has long settled.
  for (const float delay : {0.1F, 1.0F}) {
    Relaunch();
    auto& rise = AddPhase<HouseAnimation>(TypePhaseKey::EMPTY);
    rise._delayRows = delay;
    rise._timeMoveBrick = 0.5F;
    rise._offsetBricks = kUp;
    for (int row = 0; row < 2; ++row) {
      rise._rows.emplace_back(_house->AddChild("Row"))->SetActive(false);
      rise._rows.back()->AddChild("Brick", kRight);
    }
    StartHouse();
    // Bricks begin one unit above their place, and the second row stays hidden until its turn.
    EXPECT_GT(rise._rows[0]->Child(0).Position().y, 0.5F);
    EXPECT_FALSE(rise._rows[1]->IsActive());
    ASSERT_TRUE(StepUntil([&] { return rise.IsCompleted(); }));
    EXPECT_TRUE(Near(rise._rows[1]->Child(0).Position(), kRight));
    // The event marks the whole wall and must come once, not once for each of the two rows.
    EXPECT_EQ(std::ranges::count(TakeEvents(), events::kOnCompleteWallsFullAnimation), 1);
  }
}

TEST_F(HouseBody, TheClosingViewEndsAfterTwoSecondsWhileItsGlideAndConfettiGoOn) {
  auto& view = AddPhase<FinalView>(TypePhaseKey::FINAL_VIEW);
  auto& glide = view.GetObject().AddChild("Rig").Add<AnimationCameraFullBuild>();
  glide._virtualCam = Object::Create("Shot").Add<VirtualCamera>();
  glide._startpoint = SceneRoot().AddChild("From", {0, 5, 0});
  glide._endPoint = SceneRoot().AddChild("To", {6, 5, 0});
  view._camAnimation = glide;
  const Ref<Object> confetti = SceneRoot().AddChild("Confetti");
  confetti->SetActive(false);
  view._confetti = {confetti};
  StartHouse();
  EXPECT_TRUE(Near(glide._virtualCam->GetObject().Position(), {0, 5, 0}));

  StepSeconds(1.1F);
  EXPECT_TRUE(confetti->IsActive());
  StepSeconds(1);
  EXPECT_TRUE(view.IsCompleted());
  // The phase is over after 2.1 seconds, but the rig has covered only about 2.1 of its 6 units. At
  // that pace of one unit a second it needs about four seconds more.
  EXPECT_NEAR(glide.GetObject().Position().x, 2.1F, 0.1F);
  StepSeconds(4);
  EXPECT_TRUE(Near(glide.GetObject().Position(), {6, 5, 0}));
  EXPECT_FALSE(confetti->IsActive());
}

TEST_F(HouseBody, TheDogHouseShowsItsFinishingObjectsWithEachArrivalAndStartsTheCursorOnce) {
  auto& kennel = AddPhase<DogHouse>(TypePhaseKey::DOG_HOUSE);
  auto& cursor = kennel.GetObject().AddChild("Cursor").Add<CountingCursor>();
  kennel._cursor = cursor;
  auto& move = kennel.GetObject().Add<ObjectTranslate>();
  move._timeMove = 0.5F;
  for (const float x : {1.0F, 2.0F}) {
    move._data.push_back(
        {.moveObject = SceneRoot().AddChild("Plank"), .endPoint = SceneRoot().AddChild("Place", kRight * x)});
  }
  kennel._objectTranslate = move;
  const Ref<Object> roof = SceneRoot().AddChild("Roof");
  kennel._enableAfterAnimation = {roof};
  StartHouse();
  EXPECT_FALSE(roof->IsActive());
  EXPECT_EQ(cursor.starts, 0);
  // Both planks take 0.5 seconds and both have arrived after 0.6, so they move together and not
  // one after the other.
  StepSeconds(0.6F);
  EXPECT_TRUE(roof->IsActive());
  // Two arrivals were reported, yet the cursor was started once; a second start would make this 2.
  EXPECT_EQ(cursor.starts, 1);
  EXPECT_TRUE(Near(move._data[1].moveObject->Position(), kRight * 2.0F));
  EXPECT_FALSE(kennel.IsCompleted());
}

}  // namespace
}  // namespace test
