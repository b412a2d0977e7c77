/*
 * Lays a row of ten floor tiles by dragging a cursor over them, and checks when the area lays the
 * remaining tiles itself and when it reports its end. Begin stores the share that has to be laid
 * by hand, builds the row and starts the house, so it has to come first in a test. DragOver and
 * Lay then carry the cursor onward from where the previous drag left it, and Laid counts the tiles
 * on show.
 */
#include <algorithm>

#include "platform/preference_store.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/tiling/floor_tile.h"
#include "game/building/tiling/tile_area.h"
#include "game/core/settings/stored_keys.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Ten tiles in a row to the right of the cursor, one for every 100 screen units of drag.
class Tiling : public HouseFixture {
 protected:
  void Begin(int autocompletePercent) {
    Preferences().SetInt(stored::kMechanicAutocomplete, autocompletePercent);
    _area = AddPhase<TileArea>(TypePhaseKey::FLOOR_HOUSE);
    Object& tiles = _area->GetObject().AddChild("Tiles");
    for (int i = 1; i <= 10; ++i) {
      // Tiles stand 0.9 apart, which leaves more room between their 0.3 boxes than the cursor's
      // collider takes up, so it meets them one after another.
      Object& place = tiles.AddChild("Tile", kRight * (0.9F * static_cast<float>(i)));
      auto& tile = place.Add<FloorTile>();
      tile._render = place.AddChild("Model");
      tile._collider = place.Add<BoxCollider>(Vec3(0.3F)).AsTrigger();
    }
    Object& tool = _house->AddChild("Cursor");
    tool.Add<RigidBody>();
    tool.Add<SphereCollider>(0.1F);
    tool.Add<FloorCursor>();
    auto& cursor = tool.Add<CustomGameCursor>();
    cursor._boundsMouseController = Vec3(20);
    _area->_cursor = cursor;
    StartHouse();
    StepSeconds(1);
  }
  /// Drags over the next tiles.
  void DragOver(int count) {
    Press({0, 500});
    // Ten moves for every 100 screen units keep each step short against a tile. The press starts
    // at the same point each time, and only the distance dragged counts.
    MoveTo({100 * count, 500}, 10 * count);
    Release();
  }
  /// The same, and lets everything that follows play out.
  void Lay(int count) {
    DragOver(count);
    StepSeconds(2.5F);
  }
  // A tile counts as soon as its model is active, even while it is still flying in.
  long Laid() const {
    return std::ranges::count_if(_area->_tiles, [](const auto& tile) { return tile->_render->IsActive(); });
  }

  Ref<TileArea> _area;
};

TEST_F(Tiling, TheRestPopInOnceTheSetShareIsLaid) {
  // Of ten tiles, three make 30 percent and stay below the share of 35; the fourth makes 40 and
  // sets off the rest.
  Begin(35);
  Lay(3);
  EXPECT_EQ(Laid(), 3);
  EXPECT_FALSE(_area->IsCompleted());
  Lay(1);
  EXPECT_EQ(Laid(), 10);
  EXPECT_TRUE(_area->IsCompleted());
  for (const auto& tile : _area->_tiles) EXPECT_TRUE(Near(tile->_render->LocalPosition(), kZero));
}

TEST_F(Tiling, AtAHundredEveryTileIsLaidByHandAndOnlyByTheCursor) {
  Begin(100);
  // The stray rests at x = 9, exactly on the tenth tile (0.9 * 10), yet nine tiles must remain the
  // count after the first drag.
  Object& stray = SceneRoot().AddChild("Stray", {9, 0, 0});
  stray.Add<RigidBody>();
  stray.Add<SphereCollider>(0.2F);
  Lay(9);
  EXPECT_EQ(Laid(), 9);
  EXPECT_FALSE(_area->IsCompleted());
  Lay(1);
  EXPECT_EQ(std::ranges::count(TakeEvents(), "PHASE_ENDED"), 1);
}

TEST_F(Tiling, WithoutAShareTheFirstTileLaidBringsTheRestAndTheEnd) {
  Begin(0);
  DragOver(1);
  ASSERT_TRUE(StepUntil([&] { return _area->_tiles[0]->Complete(); }));
  EXPECT_FALSE(_area->IsCompleted());
  StepSeconds(0.5F);
  EXPECT_EQ(Laid(), 10);
  EXPECT_FALSE(_area->IsCompleted());
  StepSeconds(0.5F);
  EXPECT_TRUE(_area->IsCompleted());
  EXPECT_EQ(std::ranges::count(TakeEvents(), "PHASE_ENDED"), 1);
}

TEST_F(Tiling, ATileThatIsFlyingInIsNotPoppedInAgain) {
  // Ten percent of ten tiles is one, so the first tile to arrive sets off the rest while the
  // second is still on its way. The second must keep its full scale, whereas the third, popping
  // in, is still small.
  Begin(10);
  DragOver(2);
  const FloorTile& flying = *_area->_tiles[1];
  ASSERT_TRUE(StepUntil([&] { return _area->_tiles[0]->Complete(); }));
  EXPECT_FALSE(flying.Complete());
  Step();
  EXPECT_TRUE(Near(flying._render->LocalScale(), kOne));
  EXPECT_LT(_area->_tiles[2]->_render->LocalScale().x, 0.5F);
  ASSERT_TRUE(StepUntil([&] { return _area->IsCompleted(); }));
  EXPECT_TRUE(Near(flying._render->LocalPosition(), kZero));
  EXPECT_EQ(std::ranges::count(TakeEvents(), "PHASE_ENDED"), 1);
}

}  // namespace
}  // namespace test
