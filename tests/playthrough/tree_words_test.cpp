#include <algorithm>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/yard/tile_tree.h"
#include "playtest/bot.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The tree of the third house, whose shovel waits beside the ring, on a phone held upright.
class TheShovel : public PlaythroughFixture {
 protected:
  void SetUp() override {
    SkipTo("LAND_3");
    Launch();
    ASSERT_TRUE(PlayUntil([this] {
      _planting = playtest::RunningPhase().As<TileTree>();
      _shovel = _planting ? _planting->GetObject().FindInChildren<CustomGameCursor>() : nullptr;
      return _shovel && _shovel->TakesInput() && _planting->Stage() == TileTree::TypeStage::DIG_LAWN;
    }));
    // For the camera to come to the tree.
    Wait(2);
  }

  void Wait(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) _game->Step();
  }

  /// Holds the finger still on the shovel for `seconds`.
  void HoldOnTheShovel(float seconds) {
    const Vec2 shovel = playtest::OnScreen(_shovel->GetObject().Position());
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      _game->GetHand().Hold(shovel);
      _game->Step();
    }
  }

  bool Says(std::string_view words) const {
    return std::ranges::any_of(_planting->GetObject().FindAllInChildren<Label>(), [&](const Ref<Label>& label) {
      return label->GetObject().IsActive() && label->_text.starts_with(words);
    });
  }

  Ref<TileTree> _planting;
  Ref<CustomGameCursor> _shovel;
};

// The shovel waits just beside the ring, and seen at a slant its blade already stands over it: a hand play held it
// there and waited, while nothing dug and, with the finger down, no words showed.
TEST_F(TheShovel, HeldStillBesideTheRingSaysToDragItIn) {
  HoldOnTheShovel(2);
  ASSERT_EQ(_planting->LawnProgress(), 0) << "The shovel started where it digs";
  EXPECT_TRUE(Says("Drag the shovel into the ring"));
}

TEST_F(TheShovel, SaysNothingOfTheDragOnceItDigs) {
  const Vec2 from = playtest::OnScreen(_shovel->GetObject().Position());
  const Vec2 to = playtest::OnScreen(_planting->GetObject().FindChild("Workplace")->Position());
  for (int frame = 0; frame <= kFramesPerSecond; ++frame) {
    _game->GetHand().Hold(glm::mix(from, to, static_cast<float>(frame) / kFramesPerSecond));
    _game->Step();
  }
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    _game->GetHand().Hold(to);
    _game->Step();
  }
  ASSERT_GT(_planting->LawnProgress(), 0);
  EXPECT_FALSE(Says("Drag the shovel into the ring"));
}

}  // namespace
}  // namespace test
