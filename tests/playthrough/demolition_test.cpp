/*
 * Plays the demolition of LAND_3, first its windows and then the whole house, with taps placed by
 * the tests. The bot plays up to the wanted phase and stops when that phase awaits a tap; from
 * there a test taps, idles or lets the bot go on. Blows are counted through the hammer's
 * OnHammerBlow and damage through ActivatedBlocks, so a swing that breaks nothing can be told from
 * a tap that was dropped.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/destruction/destructible.h"
#include "engine/destruction/destruction_manager.h"
#include "engine/destruction/devices.h"
#include "engine/physics/collider.h"
#include "game/building/demolition/destroy_house_phase.h"
#include "game/building/demolition/destroy_window_phase.h"
#include "game/ui/panels/panel_ids.h"
#include "game/ui/panels/ui.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Demolition : public PlaythroughFixture {
 protected:
  // Only picks the house. Each test calls Launch itself, because some change the screen size or
  // the remote settings first.
  void SetUp() override { SkipTo("LAND_3"); }

  /// Lets the bot play until that kind of phase waits for its first tap.
  template <class Phase>
  Phase& Reach() {
    // Looked up afresh on every check, since the phase does not exist until the bot has played
    // that far.
    Ref<Phase> phase;
    EXPECT_TRUE(PlayUntil([&] {
      phase = WorldRoot().FindInChildren<Phase>();
      return phase && phase->AwaitsTap();
    }));
    return *phase;
  }

  /// Keeps tapping one spot, given as shares of the screen.
  void Hammer(Vec2 spot, float seconds, const std::function<bool()>& isDone) {
    for (const double end = GameTime() + seconds; GameTime() < end && !isDone(); _game->Step()) {
      // Shares run from the bottom left, so on a 540 by 960 screen {0.5, 0.2} is the pixel (270,
      // 192). A tap is made every frame, far more often than the hammer can swing.
      _game->GetHand().Tap(spot * ScreenSize());
    }
  }

  void Idle(float seconds) {
    // Steps without the bot, so that whatever happens meanwhile comes from earlier taps or from
    // the game itself.
    for (const double end = GameTime() + seconds; GameTime() < end;) _game->Step();
  }

  bool ReachesSidewalk() {
    return PlayUntil([this] { return _game->GetBot().ChoreName().ends_with("SIDE_WALK"); });
  }
};

TEST_F(Demolition, TappingAnyOneSpotBringsTheHouseDownAndEveryBlowBreaksSomething) {
  // The door, the roof, an empty window, a corner and the lawn.
  for (const Vec2 spot : {Vec2(0.4F, 0.45F), {0.7F, 0.6F}, {0.58F, 0.46F}, {0.88F, 0.48F}, {0.3F, 0.2F}}) {
    SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.y);
    Launch();
    const auto& phase = Reach<DestroyHousePhase>();
    // The count from the previous blow lives inside the callback. With 0 before and 4 now, 0 < 4
    // passes and 4 is kept for the next blow. This needs ActivatedBlocks to include the blow by
    // the time the callback runs.
    phase._hammer->OnHammerBlow.Add([&phase, before = 0]() mutable {
      EXPECT_LT(std::exchange(before, phase.ActivatedBlocks()), phase.ActivatedBlocks());
    });
    Hammer(spot, 25, UI::IsPopupOpen);
    // Tells a finished demolition from a run that merely used up its 25 seconds, or from some
    // other popup.
    ASSERT_EQ(UI::Instance()->CurrentPanelId(), panels::kDemolitionMotivation);
    for (const auto& block : phase._blockPart) EXPECT_FALSE(block);
  }
}

TEST_F(Demolition, WindowIsWonAtItsShareOfPiecesAndThenLeavesTheHammerAlone) {
  Launch();
  auto& first = Reach<DestroyWindowPhase>();
  ASSERT_EQ(first._destructibleWindow->GetObject().ChildCount(), 27);
  // Each round reports one piece as demolished, without a swing. The phase must still await a tap
  // after eight of the 27 pieces and stop at the ninth, a third of them.
  for (int piece = 0; piece < 9; ++piece) {
    EXPECT_TRUE(first.AwaitsTap());
    DestructionManager::Instance().OnDemolished()(*first._destructibleWindow);
  }
  EXPECT_FALSE(first.AwaitsTap());

  // A gun that is switched off would hide that its phase is still listening.
  ASSERT_TRUE(PlayUntil([&] { return first.IsCompleted(); }));
  auto& second = Reach<DestroyWindowPhase>();
  // Switches the finished phase back on beside the second one, so that it would react to these
  // taps if it were still listening.
  first.GetObject().SetActive(true);
  second._gun->GetObject().SetActive(false);
  Hammer({0.5F, 0.5F}, 2, [] { return false; });
  Idle(2);
  EXPECT_EQ(second.ActivatedBlocks(), 0);

  second._gun->GetObject().SetActive(true);
  int blows = 0;
  second._hammer->OnHammerBlow.Add([&] { ++blows; });
  Hammer({0.1F, 0.3F}, 5, [] { return false; });
  Idle(2);
  // Proves that the hammer did strike; otherwise the zero below would also pass if every tap had
  // been dropped.
  EXPECT_GT(blows, 1);
  EXPECT_EQ(second.ActivatedBlocks(), 0) << "blows on the wall beside it leave it whole";
  EXPECT_TRUE(PlayUntil([&] { return second.IsCompleted(); })) << "taps on the glass win it";
  EXPECT_EQ(first.ActivatedBlocks(), 9);
}

TEST_F(Demolition, ATapOnTheWindowsArrowHeadBreaksGlassAfterEveryBlow) {
  // Over the hole that a blow leaves, the arrow's head used to let the tap through to break nothing.
  _options.size = {540, 960};
  Launch();
  auto& phase = Reach<DestroyWindowPhase>();
  // For the window to stand through more blows than it does in play, each leaving a wider hole.
  phase._winPercent = 100;
  const Ref<Object> marker = phase.GetObject().FindChild("Marker");
  ASSERT_TRUE(marker);
  for (int blow = 0; blow < 5; ++blow) {
    SCOPED_TRACE(testing::Message() << "blow " << blow);
    // Both conditions are needed before a tap counts as one on the arrow. The wait gives up after
    // 5 seconds, which the assertion below catches.
    for (const double end = GameTime() + 5; GameTime() < end && !(phase.AwaitsTap() && marker->IsActive());) {
      _game->Step();
    }
    ASSERT_TRUE(marker->IsActive());
    const float before = phase.ActivatedBlocks();
    // The point is given in the arrow's own space and converted anew for every blow, so the tap
    // follows the marker wherever it stands.
    const Vec3 head = marker->FindChild("Arrow")->ToWorld({0, 0.25F, 0});
    _game->GetHand().Tap(Vec2(Camera::Main()->WorldToScreenPoint(head)));
    Idle(1.5F);
    EXPECT_GT(phase.ActivatedBlocks(), before);
  }
}

TEST_F(Demolition, TheViewRidesTheDollyToEachWindowAndBackToTheHouse) {
  Launch();
  const auto& window = Reach<DestroyWindowPhase>();
  const Object& camera = window._camera->GetObject();
  ASSERT_TRUE(camera.Parent());
  const Object& dolly = *camera.Parent();
  EXPECT_EQ(dolly.Name(), "Dolly");
  // A copy, because the same camera object is read again after it has moved on to the house.
  const Vec3 atWindow = camera.Position();
  EXPECT_LT(glm::distance(atWindow, dolly.Position()), 1e-3F);
  Reach<DestroyHousePhase>();
  EXPECT_GT(glm::distance(camera.Position(), atWindow), 1);
  EXPECT_LT(glm::distance(camera.Position(), dolly.Position()), 1e-3F);
}

TEST_F(Demolition, TapsDuringASwingOrUnderAPopupAreDropped) {
  Launch();
  const auto& phase = Reach<DestroyHousePhase>();
  int blows = 0;
  phase._hammer->OnHammerBlow.Add([&] { ++blows; });
  // The first of these taps starts a swing that takes longer than this second. Exactly one blow
  // after the idle time shows that the later taps were not queued.
  Hammer({0.5F, 0.5F}, 1, [] { return false; });
  EXPECT_EQ(blows, 0);
  Idle(3);
  EXPECT_EQ(blows, 1);

  UI::Instance()->Open(panels::kSettings);
  Idle(0.5F);
  Hammer({0.02F, 0.4F}, 2, [] { return false; });
  EXPECT_EQ(blows, 1);
}

TEST_F(Demolition, EndsOnlyWhenThePopupIsClosedAndLeavesNothingBehind) {
  Launch();
  auto& phase = Reach<DestroyHousePhase>();
  ASSERT_TRUE(PlayUntil(UI::IsPopupOpen));
  // The bot would close the popup, so only frames are stepped here; the phase must not complete by
  // waiting.
  Idle(5);
  EXPECT_FALSE(phase.IsCompleted());
  ASSERT_TRUE(ReachesSidewalk());
  EXPECT_FALSE(WorldRoot().FindChild("Old house")->IsActive());
  EXPECT_FALSE(WorldRoot().FindInChildren<HammerView>());
  EXPECT_FALSE(DestructionManager::Instance().FragmentContainer().FindInChildren<Collider>());
}

TEST_F(Demolition, OldHouseGoesWhenTheRemoteStructureDropsItsPhase) {
  Reinstall();
  // LAND_3 goes straight from a window to the sidewalk here, so no house phase runs that could
  // remove the old house.
  Launch(R"({"levels_structure": [{"levelID": "LAND_3", "level_structure": ["destruction_windows_1", "side_walk"]}]})");
  Reach<DestroyWindowPhase>();
  ASSERT_TRUE(ReachesSidewalk());
  EXPECT_FALSE(WorldRoot().FindChild("Old house")->IsActive());
}

}  // namespace
}  // namespace test
