#include "game/building/bench/bench.h"

#include <vector>

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr Vec3 kCursorStart{0, 0, -5};

/// A seat and a back rest, which stands higher, both some way before the cursor.
class BenchAssembly : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    Object::Create("Config").Add<GameConfig>();
    _bench = AddPhase<Bench>(TypePhaseKey::BENCH);
    _bench->_cursor = _cursor = _house->AddChild("Cursor", kCursorStart).Add<CustomGameCursor>();
    for (const Vec3 place : {Vec3{0, 0, 3}, Vec3{2, 1, 3}}) {
      Object& part = _bench->GetObject().AddChild("Part", place);
      part.Add<MeshRenderer>();
      _parts.emplace_back(part.Add<ItemInterior>());
    }
  }

  /// Carries the current part onto its ghost and waits until it has settled.
  void Bring(std::size_t part) {
    StepSeconds(0.6F);
    _cursor->GetObject().SetPosition(_parts[part]->Shadow().startPosition);
    StepSeconds(2.2F);
  }

  Ref<Bench> _bench;
  Ref<CustomGameCursor> _cursor;
  std::vector<Ref<ItemInterior>> _parts;
};

TEST_F(BenchAssembly, PartsComeOneAtATimeFromWhereTheCursorStoodAndTheCursorRunsOnAfterwards) {
  StartHouse();
  EXPECT_TRUE(_parts[0]->IsCarried());
  EXPECT_FALSE(_parts[1]->GetObject().IsActive()) << "waits, as a ghost, for its turn";
  EXPECT_TRUE(Near(_cursor->GetObject().Position(), kCursorStart));

  Bring(0);
  EXPECT_TRUE(Near(_parts[0]->GetObject().Position(), {0, 0, 3}));
  EXPECT_TRUE(_parts[1]->IsCarried());
  EXPECT_TRUE(Near(_cursor->GetObject().Position(), {0, 1, -5})) << "at the start, at the part's own height";
  EXPECT_FALSE(_bench->IsCompleted());

  // The last part settles under a popup, which stops the cursor until it closes.
  StepSeconds(0.6F);
  _cursor->GetObject().SetPosition(_parts[1]->Shadow().startPosition);
  Step(2);
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  EXPECT_FALSE(_cursor->TakesInput());
  StepSeconds(2.2F);
  EXPECT_TRUE(Near(_parts[1]->GetObject().Position(), {2, 1, 3}));
  EXPECT_TRUE(_bench->IsCompleted());
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  EXPECT_TRUE(_cursor->TakesInput()) << "left running for what comes next";
}

}  // namespace
}  // namespace test
