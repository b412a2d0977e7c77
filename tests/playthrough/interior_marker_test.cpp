#include <string>

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/building/interior/interior.h"
#include "game/building/interior/item_interior.h"
#include "playtest/bot.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The rooms of the fourth house, which seat a table beside the sofa and an armchair by the wall, on a 9:16 screen.
class TheInteriorMarker : public PlaythroughFixture {
 protected:
  void SetUp() override {
    SkipTo("LAND_4");
    _options.size = {540, 960};
    Launch();
  }

  /// Lets the bot play until the item of that name rides the cursor, and returns it; none if that takes too long.
  Ref<ItemInterior> Carried(const std::string& name) {
    constexpr double kPatience = 900;
    Ref<ItemInterior> item;
    const double end = GameTime() + kPatience;
    EXPECT_TRUE(PlayUntil([&] {
      _phase = nullptr;
      for (auto phase = playtest::RunningPhase(); phase && !_phase; phase = phase->CurrentNodePhase()) {
        _phase = phase.As<Interior>();
      }
      item = _phase ? _phase->CurrentItem() : nullptr;
      return (item && item->IsCarried() && item->GetObject().Name() == name) || GameTime() > end;
    }));
    return item && item->IsCarried() && item->GetObject().Name() == name ? item : nullptr;
  }

  void Idle(float seconds) {
    for (const double end = GameTime() + seconds; GameTime() < end;) _game->Step();
  }

  Ref<Interior> _phase;
};

TEST_F(TheInteriorMarker, ATapOnTheArrowsHeadBringsTheItemToTheGhostItStandsOn) {
  // The arrow's head stands over the sofa or the wall behind the ghost, where a tap used to fetch nothing.
  for (const std::string name : {"table", "armchair"}) {
    SCOPED_TRACE(name);
    const Ref<ItemInterior> item = Carried(name);
    ASSERT_TRUE(item);
    Idle(1);
    ASSERT_TRUE(item->IsCarried());
    Ref<Object> marker;
    for (const auto& child : _phase->GetObject().Children()) {
      if (child->Name() == "Marker" && child->IsActive()) marker = child;
    }
    ASSERT_TRUE(marker);
    _game->GetHand().Tap(playtest::OnScreen(marker->FindChild("Arrow")->ToWorld({0, 0.25F, 0})));
    Idle(2.5F);
    EXPECT_FALSE(item->IsCarried());
  }
}

}  // namespace
}  // namespace test
