#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/cursor/tap_and_hold_cursor.h"
#include "game/building/tiling/floor_tile.h"
#include "game/building/tiling/tile_area.h"
#include "playtest/bot.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr int kMostFrames = 600;
constexpr float kOnTarget = 0.1F;  ///< World units.

class TilingAsSeen : public PlaythroughFixture {
 protected:
  /// The first tiling, of `key` if one is given, whose stack moves under a `Steering` cursor, as soon as the player can
  /// move it.
  template <typename Steering>
  Ref<TileArea> MovableTiling(std::optional<TypePhaseKey> key = std::nullopt) {
    Ref<TileArea> area;
    const bool reached = PlayUntil([&] {
      area = playtest::RunningPhase().As<TileArea>();
      const bool wanted = area && (!key || area->KeyPhase() == *key);
      const auto cursor = wanted ? area->_cursor.As<Steering>() : nullptr;
      return cursor && cursor->TakesInput() && cursor->GetObject().LocalScale().x > 0.999F;
    });
    EXPECT_TRUE(reached);
    return reached ? area : nullptr;
  }

  /// The sidewalk of the first house, as soon as the player can drag its stack of tiles.
  Ref<TileArea> Sidewalk() { return MovableTiling<CustomGameCursor>(); }

  /// The tiling of that phase, as soon as the player can drag its stack of tiles.
  Ref<TileArea> DraggableTiling(TypePhaseKey key) { return MovableTiling<CustomGameCursor>(key); }

  /// The first tiling whose stack is held, as soon as the player can hold it.
  Ref<TileArea> HeldTiling() { return MovableTiling<CustomTapAndHoldCursor>(); }

  /// Whether a line of words that begins so is on the screen.
  static bool Says(const BuildPhase& phase, std::string_view words) {
    return std::ranges::any_of(phase.GetObject().FindAllInChildren<Label>(), [&](const Ref<Label>& label) {
      return label->GetObject().IsActive() && label->_text.starts_with(words);
    });
  }

  /// How far the stack goes across the screen, along `way`, for each unit that a steady finger goes by `way`.
  float TravelPerFingerUnit(const CustomGameCursor& cursor, Vec2 way) {
    constexpr int kSteps = 12;
    playtest::Hand& hand = _game->GetHand();
    const Vec2 grip = playtest::OnScreen(cursor.GetObject().Position()) - way * 0.5F;
    for (int frame = 0; frame < 3; ++frame) {
      hand.Hold(grip);
      _game->Step();
    }
    const Vec2 from = playtest::OnScreen(cursor.GetObject().Position());
    for (int step = 1; step <= kSteps; ++step) {
      hand.Hold(grip + way * (static_cast<float>(step) / kSteps));
      _game->Step();
    }
    for (int frame = 0; frame < 3; ++frame) {
      hand.Hold(grip + way);
      _game->Step();
    }
    const Vec2 travel = playtest::OnScreen(cursor.GetObject().Position()) - from;
    _game->Step();
    return glm::dot(travel, way) / glm::dot(way, way);
  }

  /// Where, on the tiles, the player sees the stack: the spot behind its bottom along the line of sight.
  static Vec3 SpotSeenUnder(const Object& stack, float groundLevel) {
    const Vec3 eye = Camera::Main()->GetObject().Position();
    const Vec3 bottom = stack.Position();
    return eye + (bottom - eye) * ((eye.y - groundLevel) / (eye.y - bottom.y));
  }
};

TEST_F(TilingAsSeen, AGhostIsLaidWhenThePlayerDragsTheStackOverItAsSeen) {
  Launch();
  const Ref<TileArea> area = Sidewalk();
  ASSERT_TRUE(area);
  const auto& cursor = *area->_cursor.As<CustomGameCursor>();
  const Ref<Object> stack = cursor.GetObject().FindChild("Stack");
  ASSERT_TRUE(stack);

  // A ghost well ahead of the stack, so that the stack comes at it from the near side and nothing under the stack
  // but the spot that the player sees could reach it first.
  const Vec3 ahead = Normalized(Camera::Main()->GetObject().Forward() * Vec3(1, 0, 1));
  const float groundLevel = area->_tiles.front()->GetObject().Position().y;
  const Vec3 start = SpotSeenUnder(*stack, groundLevel);
  Ref<FloorTile> target;
  float straightest = INFINITY;
  for (const Ref<FloorTile>& tile : area->_tiles) {
    const Vec3 way = tile->GetObject().Position() - start;
    const float sideways = glm::length(way - ahead * glm::dot(way, ahead));
    if (tile->Collider()->IsLive() && glm::dot(way, ahead) > 2 && sideways < straightest) {
      target = tile;
      straightest = sideways;
    }
  }
  ASSERT_TRUE(target);

  playtest::Hand& hand = _game->GetHand();
  for (int frame = 0; frame < kMostFrames; ++frame) {
    const Vec3 way = target->GetObject().Position() - SpotSeenUnder(*stack, groundLevel);
    if (glm::length(way * Vec3(1, 0, 1)) < kOnTarget) break;
    hand.Drag(playtest::AsSeen(way) / cursor.DragGain());
    _game->Step();
  }
  for (int frame = 0; frame < kFramesPerSecond; ++frame) _game->Step();
  EXPECT_FALSE(target->Collider()->IsLive());
}

// The invisible walls' converter takes only half of each drag, and the floor's stack went a third as far as the finger
// while the sidewalk's went further than it.
TEST_F(TilingAsSeen, AWalledStackKeepsPaceWithTheFingerAsAFreeOneDoes) {
  constexpr Vec2 kAcross{96, 0};
  constexpr Vec2 kInto{0, 96};
  SkipTo("LAND_11");
  Launch();
  const Ref<TileArea> sidewalk = DraggableTiling(TypePhaseKey::SIDE_WALK);
  ASSERT_TRUE(sidewalk);
  ASSERT_FALSE(sidewalk->_cursor.As<GameCursorConfigAxeBazis>());
  const float free = TravelPerFingerUnit(*sidewalk->_cursor.As<CustomGameCursor>(), kAcross);

  const Ref<TileArea> floor = DraggableTiling(TypePhaseKey::FLOOR_HOUSE);
  ASSERT_TRUE(floor);
  const auto walled = floor->_cursor.As<GameCursorConfigAxeBazis>();
  ASSERT_TRUE(walled);
  // Clear of the wall behind it, where it starts.
  TravelPerFingerUnit(*walled, kInto);
  const float across = TravelPerFingerUnit(*walled, kAcross);
  const float into = TravelPerFingerUnit(*walled, kInto);

  EXPECT_GT(free, 1);
  EXPECT_NEAR(across, free, free * 0.15F);
  // Along the view's depth it keeps pace with the finger on the screen as well.
  EXPECT_NEAR(into, free, free * 0.25F);
}

// Past the first house nothing but the ghosts showed that the foundation's stack is to be dragged, and a newcomer who
// had just held the sidewalk's stack held this one too, or waited.
TEST_F(TilingAsSeen, ALaterHouseSaysToDragTheStackUntilItLaysATile) {
  constexpr std::string_view kWords = "Drag the stack over the tiles";
  SkipTo("LAND_2");
  Launch();
  Ref<TileArea> area;
  ASSERT_TRUE(PlayUntil([&] {
    const auto phase = playtest::RunningPhase();
    area =
        phase && phase->KeyPhase() == TypePhaseKey::FOUDATION ? phase->GetObject().FindInChildren<TileArea>() : nullptr;
    const auto cursor = area ? area->_cursor.As<CustomGameCursor>() : nullptr;
    return cursor && cursor->TakesInput() && cursor->GetObject().LocalScale().x > 0.999F;
  }));
  const auto laid = [&area] {
    return std::ranges::any_of(area->_tiles, [](const Ref<FloorTile>& tile) { return tile->Complete(); });
  };
  _game->Step();
  EXPECT_TRUE(Says(*area, kWords));
  // Held still, the stack goes nowhere, and the words stay.
  playtest::Hand& hand = _game->GetHand();
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    hand.HoldAnywhere();
    _game->Step();
  }
  ASSERT_FALSE(laid());
  EXPECT_TRUE(Says(*area, kWords));

  const auto& cursor = *area->_cursor.As<CustomGameCursor>();
  for (int frame = 0; frame < kMostFrames && !laid(); ++frame) {
    const Vec3 way = area->_tiles.front()->GetObject().Position() - cursor.GetObject().Position();
    hand.Drag(playtest::AsSeen(way) / cursor.DragGain());
    _game->Step();
  }
  ASSERT_TRUE(laid());
  _game->Step();
  EXPECT_FALSE(Says(*area, kWords));
}

// Past the first house no hand showed the hold, so a newcomer met a stack of tiles that nothing asked them to move, and
// one who dragged it saw it go its own way.
TEST_F(TilingAsSeen, ALaterHouseSaysToHoldUntilTheHeldStackLaysATile) {
  SkipTo("LAND_2");
  Launch();
  const Ref<TileArea> area = HeldTiling();
  ASSERT_TRUE(area);
  const auto says = [&area](std::string_view words) { return Says(*area, words); };
  const auto laid = [&area] {
    const auto tiles = area->GetObject().FindAllInChildren<FloorTile>(Search::kIncludeInactive);
    return std::ranges::any_of(tiles, [](const Ref<FloorTile>& tile) { return tile->Complete(); });
  };
  constexpr std::string_view kWords = "Hold anywhere to lay the tiles";
  for (int frame = 0; frame < kFramesPerSecond; ++frame) _game->Step();
  ASSERT_FALSE(laid());
  EXPECT_TRUE(says(kWords));

  playtest::Hand& hand = _game->GetHand();
  for (int frame = 0; frame < kMostFrames && !laid(); ++frame) {
    hand.HoldAnywhere();
    _game->Step();
    EXPECT_FALSE(says(kWords)) << "while the finger is down";
  }
  ASSERT_TRUE(laid());
  for (int frame = 0; frame < kFramesPerSecond; ++frame) _game->Step();
  EXPECT_FALSE(says(kWords));
}

// A newcomer who let go after the first few tiles of a later house met a stack that sat still with nothing on the
// screen asking for the hold again.
TEST_F(TilingAsSeen, ALaterHouseAsksForTheHoldAgainWhenTheFingerLetGoWithTilesLeft) {
  SkipTo("LAND_2");
  Launch();
  const Ref<TileArea> area = HeldTiling();
  ASSERT_TRUE(area);
  const auto tiles = area->GetObject().FindAllInChildren<FloorTile>(Search::kIncludeInactive);
  const auto laidCount = [&tiles] {
    return std::ranges::count_if(tiles, [](const Ref<FloorTile>& tile) { return tile->Complete(); });
  };
  constexpr std::string_view kWords = "Hold anywhere to lay the tiles";
  playtest::Hand& hand = _game->GetHand();
  for (int frame = 0; frame < kMostFrames && laidCount() == 0; ++frame) {
    hand.HoldAnywhere();
    _game->Step();
  }
  ASSERT_GT(laidCount(), 0);

  // A short lift is no pause: the words keep away while the finger may come straight back.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) _game->Step();
  EXPECT_FALSE(Says(*area, kWords));
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) _game->Step();
  ASSERT_LT(laidCount(), std::ssize(tiles)) << "the stack must have tiles left to lay";
  EXPECT_TRUE(Says(*area, kWords));

  hand.HoldAnywhere();
  _game->Step();
  EXPECT_FALSE(Says(*area, kWords)) << "while the finger is down";
}

}  // namespace
}  // namespace test
