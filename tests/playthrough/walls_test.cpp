#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "engine/ui/label.h"
#include "game/building/framework/build_phase.h"
#include "game/building/house/house.h"
#include "game/building/utilities/timer_building.h"
#include "game/building/walls/brick.h"
#include "game/building/walls/putty_knife_job.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/looks/land.h"
#include "game/core/looks/look_appliers.h"
#include "game/farming/inventory/inventory_manager.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/pieces/trough_place.h"
#include "scenes/house/pieces/trowel_rig.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Bricklaying : public PlaythroughFixture {
 protected:
  testing::AssertionResult PlayUntilChore(const std::string& name) {
    return PlayUntil([&] { return _game->GetBot().ChoreName().starts_with(name); });
  }
  static int BricksHeld() {
    return InventoryManager::Instance()->GetCurrentResourcesFromID(ResourcesID::BRICKS).Amount;
  }
  /// Plays until a wall's line reaches `step`, and answers that wall; null if none does.
  Ref<WallStage> PlayUntilAWallIsAt(TypeStateBrick step) {
    Ref<WallStage> wall;
    PlayUntil([&] {
      const auto walls = WorldRoot().FindAllInChildren<WallStage>();
      const auto found = std::ranges::find(walls, step, &WallStage::CurrentState);
      wall = found == walls.end() ? nullptr : *found;
      return wall != nullptr;
    });
    return wall;
  }
};

TEST_F(Bricklaying, AWallShortOfBricksWaitsForThemAndIsChargedOnceThoughItsDropIsInterrupted) {
  Launch(R"({"mechanic_resources_onstart": [{"ID": 1, "Amount": 3}],
             "mechanic_resources": [{"PhaseID": "wall_1", "Resources": [{"ID": 1, "Amount": 5}]}]})");
  ASSERT_TRUE(PlayUntilChore("LAND_1-WALL_1"));
  bool isShort = false;
  EventManager::Instance().Emitting.Add([&](std::string_view name) { isShort |= name == events::kLackOfResources; });
  ASSERT_TRUE(PlayUntil([&] { return isShort; }));

  InventoryManager::Instance()->AddCountBoards({ResourcesID::BRICKS, 9});
  Launch();
  ASSERT_TRUE(PlayUntilChore("LAND_1-WALL_ANIMATION_1"));
  EXPECT_EQ(BricksHeld(), 7);
  Launch();
  ASSERT_TRUE(PlayUntilChore("LAND_1-WALL_1"));
  ASSERT_TRUE(PlayUntilChore("LAND_1-WALL_2"));
  EXPECT_EQ(BricksHeld(), 7);
}

// The outlines once went as the bricks took off and came back only once all had landed, so a player who paused then
// saw nothing on the screen to show the tap that comes next.
TEST_F(Bricklaying, OutlinesWhereEachBrickOfTheLineLandsWhileItsBricksFlyIn) {
  Launch();
  const Ref<WallStage> wall = PlayUntilAWallIsAt(TypeStateBrick::BRICK_FLY);
  ASSERT_TRUE(wall);
  _game->Step();
  ASSERT_EQ(wall->CurrentState(), TypeStateBrick::BRICK_FLY);
  for (const auto& brick : wall->CurrentLine()) {
    const Ref<engine::Object> outline = brick->GetObject().FindChild("Outline");
    ASSERT_TRUE(outline);
    EXPECT_TRUE(outline->IsActive()) << "A brick in the state " << static_cast<int>(brick->CurrentState());
  }
}

// Past the first house nothing but the bricks showed where the trowel went next, and bricks that only waited to be
// straightened looked finished: a newcomer tapped them and waited.
TEST_F(Bricklaying, MarksTheBrickThatTheDueStrokeGoesToInALaterHouse) {
  SkipTo("LAND_2");
  // The bot leaves the pointer up before each stroke, as a newcomer does.
  _options.newcomer = true;
  Launch();
  const Ref<WallStage> wall = PlayUntilAWallIsAt(TypeStateBrick::BRICK_PUTT);
  ASSERT_TRUE(wall);
  const Ref<Object> marker = wall->GetObject().FindChild(std::string(scenes::kStrokeMarkerName));
  ASSERT_TRUE(marker);
  // It gives way to the pointer while the trowel is steered.
  ASSERT_TRUE(PlayUntil([&] { return marker->IsActive() || wall->CurrentState() != TypeStateBrick::BRICK_PUTT; }));
  ASSERT_EQ(wall->CurrentState(), TypeStateBrick::BRICK_PUTT);
  const auto over = [&](const auto& brick) {
    return brick->CurrentState() == TypeStateBrick::BRICK_PUTT &&
           glm::length((marker->Position() - brick->GetObject().Position()) * Vec3(1, 0, 1)) < 0.01F;
  };
  EXPECT_TRUE(std::ranges::any_of(wall->CurrentLine(), over));
}

// Past the first house no hand shows a stroke, and the idle hand that does show in the first never came to a player who
// kept tapping, since each tap started its wait again.
class TrowelWords : public Bricklaying {
 protected:
  /// Plays `plot` as a newcomer until its trowel holds mortar and waits for the first stroke of a line.
  void PlayUntilTheFirstStrokeWaits(const std::string& plot) {
    SkipTo(plot);
    _options.newcomer = true;
    Launch();
    ASSERT_TRUE(PlayUntil([&] {
      _wall = WorldRoot().FindInChildren<WallStage>();
      _trowel = _wall ? _wall->GetObject().FindInChildren<PuttiKnifeJobBricks>() : nullptr;
      return _trowel && _trowel->HaveSolution() && _wall->CurrentState() == TypeStateBrick::UI;
    }));
  }
  bool Says(std::string_view words) const {
    return std::ranges::any_of(_wall->GetObject().FindAllInChildren<Label>(), [&](const Ref<Label>& label) {
      return label->GetObject().IsActive() && label->_text.starts_with(words);
    });
  }
  void Wait(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) _game->Step();
  }

  Ref<WallStage> _wall;
  Ref<PuttiKnifeJobBricks> _trowel;
};

TEST_F(TrowelWords, ATapThatMovesNoTrowelIsAnsweredWithTheDrag) {
  PlayUntilTheFirstStrokeWaits("LAND_2");
  EXPECT_FALSE(Says("Drag across the wall"));
  Wait(0.5F);
  _game->GetHand().TapWorld(_trowel->GetObject().Position());
  Wait(0.5F);
  EXPECT_FALSE(Says("Drag across the wall")) << "A tap while the trowel still carries its mortar to the wall";
  Wait(1.5F);
  _game->GetHand().TapWorld(_trowel->GetObject().Position());
  Wait(0.5F);
  ASSERT_EQ(_wall->CurrentState(), TypeStateBrick::UI) << "The tap made no stroke";
  EXPECT_TRUE(Says("Drag across the wall"));

  ASSERT_TRUE(PlayUntil([&] { return _wall->CurrentState() != TypeStateBrick::UI; }));
  EXPECT_FALSE(Says("Drag across the wall"));
}

// A glide goes either way along the line, and a player who paused there found the way only by trying; past the first
// house a player who paused after a stroke of a dragged trowel had only the small stroke marker beside the blade.
struct PausedStroke {
  const char* plot;
  const char* words;
};

class TrowelWordsAfterAPause : public TrowelWords, public ::testing::WithParamInterface<PausedStroke> {};

TEST_P(TrowelWordsAfterAPause, ShowTheStrokeThatIsDue) {
  PlayUntilTheFirstStrokeWaits(GetParam().plot);
  Wait(1);
  EXPECT_FALSE(Says(GetParam().words));
  Wait(2.5F);
  ASSERT_EQ(_wall->CurrentState(), TypeStateBrick::UI);
  EXPECT_TRUE(Says(GetParam().words));

  ASSERT_TRUE(PlayUntil([&] { return _wall->CurrentState() != TypeStateBrick::UI; }));
  EXPECT_FALSE(Says(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(Trowels, TrowelWordsAfterAPause,
                         ::testing::Values(PausedStroke{"LAND_5", "Drag along the wall"},
                                           PausedStroke{"LAND_2", "Drag across the wall"}),
                         [](const auto& info) { return std::string(info.param.plot); });

// A drag from the first brick to the last, as the wall's view shows them, left the trowel short of the last brick,
// which then waited for its mortar; only a drag on to the screen's edge reached it.
TEST_F(TrowelWords, ADragAcrossTheWallAsItIsSeenReachesBothEnds) {
  PlayUntilTheFirstStrokeWaits("LAND_9");
  // Until the trowel is at the wall and the view has come round to it.
  Wait(2.5F);
  ASSERT_EQ(_wall->CurrentState(), TypeStateBrick::UI);
  const auto line = _wall->CurrentLine();
  ASSERT_GE(line.size(), 2U);
  float left = 1e9F;
  float right = -1e9F;
  float height = 0;
  for (const auto& brick : line) {
    const Vec2 seen = playtest::OnScreen(brick->GetObject().Position());
    left = std::min(left, seen.x);
    right = std::max(right, seen.x);
    height += seen.y / static_cast<float>(line.size());
  }
  // From the first brick's middle to the last one's, as a player who aims at the bricks drags.
  const Vec2 leftEnd{left, height};
  const Vec2 rightEnd{right, height};
  const auto stroke = [&](Vec2 from, Vec2 to) {
    playtest::Hand& hand = _game->GetHand();
    constexpr float kPerFrame = 8;
    const int frames = static_cast<int>(std::ceil(glm::distance(from, to) / kPerFrame));
    for (int frame = 0; frame <= frames; ++frame) {
      hand.Hold(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      _game->Step();
    }
    hand.Hold(to);
    _game->Step();
    Wait(0.5F);
  };
  stroke(leftEnd, rightEnd);
  EXPECT_EQ(_wall->CurrentState(), TypeStateBrick::SOLUTION) << "Drag from " << leftEnd.x << " to " << rightEnd.x;
  stroke(rightEnd, leftEnd);
  EXPECT_EQ(_wall->CurrentState(), TypeStateBrick::SMEAR) << "Drag back from " << rightEnd.x << " to " << leftEnd.x;
}

TEST_F(Bricklaying, LaterWallsTakeTheFirstWallsLookWithoutAskingEvenAfterARelaunch) {
  Launch();
  ASSERT_TRUE(PlayUntilChore("LAND_1-WALL_3"));
  Launch();
  ASSERT_TRUE(PlayUntilChore("LAND_1-WALL_3"));
  int menus = 0;
  EventManager::Instance().Emitting.Add(
      [&](std::string_view name) { menus += name == events::kShowSelectMenu ? 1 : 0; });
  ASSERT_TRUE(PlayUntilChore("LAND_1-WALL_ANIMATION_4"));
  EXPECT_EQ(menus, 0);
  const auto stored = StoredFor("LAND_1");
  for (const char* wall : {"2", "3", "4"}) {
    EXPECT_EQ(stored.at(std::string("LAND_1WALL_BRICK_") + wall), stored.at("LAND_1WALL_BRICK_1"));
  }
}

TEST_F(Bricklaying, AResumedHouseShowsBothStoreysInTheChosenLookAndNoTrough) {
  SkipTo("LAND_3");
  Launch();
  ASSERT_TRUE(PlayUntilChore("LAND_3-BALCONY"));
  Launch();
  ASSERT_TRUE(PlayUntilChore("LAND_3-BALCONY"));
  const engine::Object& house = playtest::RunningPhase()->GetObject().FindInParents<Land>()->GetObject();
  const engine::MeshPtr chosen = scenes::MeshOf(LoadLook(house, "WALL_BRICK_1"));
  const auto walls = house.FindAllInChildren<WallConsumerLoad>();
  EXPECT_EQ(walls.size(), 8U);
  for (const auto& wall : walls) {
    EXPECT_TRUE(std::ranges::all_of(
        wall->_meshes, [&](const auto& brick) { return brick->IsLive() && brick->SharedMesh() == chosen; }));
  }
  EXPECT_FALSE(house.FindChild(scenes::kFullTroughName)->IsActive());
}

TEST_F(Bricklaying, TheUpperStoreyStartsTheBuildingClockAsItsRowsBeginToRise) {
  SkipTo("LAND_3");
  Launch();
  engine::Ref<House> house;
  ASSERT_TRUE(PlayUntil([&] {
    house = playtest::RunningPhase().As<House>();
    return static_cast<bool>(house);
  }));
  const auto timer = house->Timer();
  ASSERT_TRUE(timer);
  const std::int64_t now = engine::Device().GetClock().UnixMilliseconds();
  const auto limit = static_cast<std::int64_t>(GameConfig::Instance()->MAXTimeBuildinglevel() * 1000);
  EXPECT_FALSE(timer->IsOverTime(now));
  EXPECT_TRUE(timer->IsOverTime(now + limit + 1000));
}

}  // namespace
}  // namespace test
