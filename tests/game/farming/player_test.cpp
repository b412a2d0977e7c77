/*
 * Moves the farmer in and out of reach of a tree or a clay pit and checks what his tools do there.
 * The joystick has no input, so his place is set directly by each test, and blows and digs are
 * called by hand. Results are read from the animator's parameters, the backpack's count and the
 * active state of the shovels and of the arrow's container.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/joystick.h"
#include "game/farming/farming_fixture.h"
#include "game/farming/player/farming_navigate.h"
#include "game/farming/player/felling.h"
#include "game/farming/player/player_movement.h"
#include "game/farming/steps/chop_phase.h"
#include "game/farming/steps/clay.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The farmer stands still: nobody touches the joystick.
class FarmingTools : public FarmingFixture {
 protected:
  // Half a unit in front of the origin, where the steps are placed, so it lies inside a trigger of
  // radius 1 and facing the step means looking along positive z.
  static constexpr Vec3 kInReach{0, 0, -0.5F};

  void OnLaunch() override {
    FarmingFixture::OnLaunch();
    _animator = _farmer->Add<Animator>();
    auto& movement = _farmer->Add<PlayerMovement>();
    movement._joystick = Object::Create("Joystick").Add<Joystick>();
    movement._camera = Object::Create("Camera");
  }

  // The pivot stays inactive until the container and the targets are assigned, so the component
  // first becomes active with both in place. The targets' order is the order in which the arrow is
  // expected to visit them.
  FarmingNavigate& GiveArrow(std::vector<Ref<NavigateObject>> targets) {
    Object& pivot = _farmer->AddChild("Arrow");
    pivot.SetActive(false);
    auto& arrow = pivot.Add<FarmingNavigate>();
    arrow._container = pivot.AddChild("Shown");
    arrow._navigateTo = std::move(targets);
    pivot.SetActive(true);
    return arrow;
  }

  bool Is(std::string_view parameter) const { return _animator->GetBool(parameter); }

  Ref<Animator> _animator;
};

TEST_F(FarmingTools, AtRestTheFarmerDoesNotWalkAndSinksOntoTheGround) {
  StandAt(kFarAway, 1);
  EXPECT_EQ(_animator->GetFloat(PlayerMovement::kSpeed), 0);
  // After a second at rest he is expected 1.5 units lower, give or take 0.05: he still sinks
  // although his speed is 0.
  EXPECT_TRUE(Near(_farmer->Position(), kFarAway - kUp * 1.5F, 0.05F));
}

TEST_F(FarmingTools, StandingAtATreeChopsItDownAndTheArrowMovesOn) {
  Object& place = Object::Create("Tree");
  place.SetActive(false);
  place.Add<SphereCollider>(1.0F).AsTrigger();
  auto& tree = place.Add<FarmingTree>();
  tree._logPrefab = {"Log", [](Object&) {}};
  auto& treeTarget = place.Add<TreeNavigate>();
  place.SetActive(true);
  Object& later = Object::Create("Later");
  later.SetPosition(kForward * 10.0F);
  auto& laterTarget = later.Add<NavigateObject>();
  auto& axe = _farmer->Add<FellingTree>();
  axe._backpack = _backpack;
  const FarmingNavigate& arrow = GiveArrow({treeTarget, laterTarget});

  StandAt(kFarAway, 0.1F);
  EXPECT_TRUE(arrow._container->IsActiveSelf());
  StandAt(kInReach, 0.1F);
  EXPECT_TRUE(Is(FellingTree::kChop));
  EXPECT_GT(_farmer->Forward().z, 0.99F) << "it faces the tree";
  // The flag is false while the farmer works at the tree and true again once it is down. It
  // therefore does not mean that the place is finished, which shows in the arrow's target instead.
  EXPECT_FALSE(treeTarget.IsNavigate);
  EXPECT_FALSE(arrow._container->IsActiveSelf()) << "while the farmer works there";

  axe.AxBlow();
  EXPECT_FALSE(tree.IsCutDown());
  axe.AxBlow();
  EXPECT_TRUE(tree.IsCutDown());
  EXPECT_FALSE(Is(FellingTree::kChop));
  EXPECT_TRUE(treeTarget.IsNavigate);
  EXPECT_FALSE(axe.CurrentTree());

  // The wait gives the logs time to reach the backpack before they are counted.
  StepSeconds(2.5F);
  EXPECT_EQ(_backpack->Count(), FarmingTree::COUNT_LOGS);
  EXPECT_EQ(arrow.Target(), Ref<NavigateObject>(laterTarget));
  EXPECT_TRUE(arrow._container->IsActiveSelf());
  EXPECT_GT(arrow.GetObject().Forward().z, 0.99F);
  // 0.3 units from the target is near enough for the arrow to hide, though the farmer has not
  // started any work there.
  _farmer->SetPosition(later.Position() - kForward * 0.3F);
  Step();
  EXPECT_FALSE(arrow._container->IsActiveSelf()) << "close to the place";
}

TEST_F(FarmingTools, LeavingThePitPutsTheShovelAwayAndComingBackStartsTheDigAgain) {
  auto& pit = StartStep<Clay>();
  pit._clayPrefab = {"Clay", [](Object&) {}};
  pit._pit = pit.GetObject().AddChild("Pit");
  pit._clayLand = Object::Create("Filled");
  auto& spade = _farmer->Add<FellingClay>();
  spade._backpack = _backpack;
  spade._shovel = _farmer->AddChild("In hand");
  spade._backpackShovel = _farmer->AddChild("On the back");
  // Each reading also checks that exactly one of the two shovels is shown, so a switch that
  // changed just one of them would fail here.
  const auto shovelInHand = [&] {
    EXPECT_NE(spade._shovel->IsActiveSelf(), spade._backpackShovel->IsActiveSelf());
    return spade._shovel->IsActiveSelf();
  };

  StandAt(kInReach, 0.1F);
  EXPECT_TRUE(Is(FellingClay::kStartDig));
  EXPECT_TRUE(Is(FellingClay::kDig));
  // Cleared by hand, because a trigger that was still set from the first stop would hide whether
  // standing on raises it again.
  _animator->ResetTrigger(FellingClay::kStartDig);
  StepSeconds(0.1F);
  EXPECT_FALSE(Is(FellingClay::kStartDig)) << "once a stop";
  spade.ActivateShovel();
  EXPECT_TRUE(shovelInHand());
  spade.Dig();
  EXPECT_EQ(_backpack->Count(), 1);

  StandAt(kFarAway, 0.1F);
  EXPECT_FALSE(Is(FellingClay::kDig));
  EXPECT_FALSE(shovelInHand());
  EXPECT_TRUE(pit.GetObject().Get<NavigateObject>().IsNavigate);
  spade.Dig();
  EXPECT_EQ(_backpack->Count(), 1) << "out of reach";

  StandAt(kInReach, 0.1F);
  EXPECT_TRUE(Is(FellingClay::kStartDig));
  spade.ActivateShovel();
  // Starts at 2 because one block was dug before he walked away. Progress survives the break, so
  // the step completes when the total, not this second visit alone, reaches the constant.
  for (int block = 2; block <= Clay::DEFAULT_BRICKS_BRING_SPEED; ++block) spade.Dig();
  EXPECT_EQ(_completions, 1);
  EXPECT_FALSE(Is(FellingClay::kDig));
  EXPECT_FALSE(shovelInHand());
  // A dig after completion must add nothing, so the count stays at the constant.
  spade.Dig();
  EXPECT_EQ(_backpack->Count(), Clay::DEFAULT_BRICKS_BRING_SPEED);
}

}  // namespace
}  // namespace test
