#include <algorithm>

#include "game/building/house/animation_scale_build_phase.h"
#include "game/building/house/house_animation.h"
#include "game/core/events/events.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

using HouseBody = HouseFixture;

TEST_F(HouseBody, AScaleInWaitsForItsObjectsUnlessItHasNoneOrIsToldNotTo) {
  auto& empty = AddPhase<AnimationScaleBuildPhase>(TypePhaseKey::ANIMATION_SCALE);
  auto& hasty = AddPhase<AnimationScaleBuildPhase>(TypePhaseKey::ANIMATION_SCALE);
  auto& patient = AddPhase<AnimationScaleBuildPhase>(TypePhaseKey::ANIMATION_SCALE);
  hasty._atOnceCompleted = true;
  hasty._objectsToScale = {_house->AddChild("Porch")};
  patient._objectsToScale = {_house->AddChild("Shed")};
  StartHouse();
  EXPECT_TRUE(empty.IsCompleted());
  EXPECT_TRUE(hasty.IsCompleted());
  EXPECT_FALSE(patient.IsCompleted());
  EXPECT_LT(hasty._objectsToScale[0]->LocalScale().x, 0.1F);
  StepSeconds(1.1F);
  EXPECT_TRUE(patient.IsCompleted());
  EXPECT_TRUE(Near(hasty._objectsToScale[0]->LocalScale(), kOne));
}

TEST_F(HouseBody, RowsEndWithEveryBrickInPlaceWhetherTheLastMoveOutlastsTheDelayOrNot) {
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
    EXPECT_GT(rise._rows[0]->Child(0).Position().y, 0.5F);
    EXPECT_FALSE(rise._rows[1]->IsActive());
    ASSERT_TRUE(StepUntil([&] { return rise.IsCompleted(); }));
    EXPECT_TRUE(Near(rise._rows[1]->Child(0).Position(), kRight));
    EXPECT_EQ(std::ranges::count(TakeEvents(), events::kOnCompleteWallsFullAnimation), 1);
  }
}

}  // namespace
}  // namespace test
