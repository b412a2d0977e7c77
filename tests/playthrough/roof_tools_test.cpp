#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/framework/build_phase.h"
#include "game/building/roof/tool_roof.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// A tool leads the finger by as much across the screen as up it; the scene's lead is 1.3.
constexpr float kLead = 1.3F;

struct RoofTool {
  const char* name;
  TypePhaseKey phase;
};

struct Roof {
  const char* name;
  bool steep;
};

class ARoofTool : public PlaythroughFixture, public testing::WithParamInterface<std::tuple<RoofTool, Roof>> {
 protected:
  /// The first house whose roof is at least 45 degrees steep, or at most 15.
  static std::string PlotWithRoof(bool steep) {
    for (const platform::ContentNode& file : AllHouseFiles()) {
      const float pitch = file["roof"]["pitch"].Number();
      if (steep ? pitch >= 45 : pitch <= 15) return file["id"].Text();
    }
    return {};
  }

  void PlayUntilTheToolTakesADrag(TypePhaseKey key) {
    ASSERT_TRUE(PlayUntil([this, key] {
      const auto phase = playtest::RunningPhase();
      if (!phase || phase->KeyPhase() != key) return false;
      _tool = WorldRoot().FindInChildren<ToolRoof>();
      return _tool && _tool->GetObject().Get<CustomGameCursor>().TakesInput();
    }));
  }

  /// Takes the tool to the middle of its area with the bot's steering, then lifts the finger.
  void SteerToTheMiddle() {
    const auto& cursor = _tool->GetObject().Get<CustomGameCursor>();
    const Vec3 middle = cursor._anchorBoundsMouseController->Position();
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
      _game->GetHand().Steer(cursor, middle);
      _game->Step();
    }
    Settle();
  }

  /// Lets the tool come to rest on the roof, and the camera that rides along with it.
  void Settle() {
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) _game->Step();
  }

  /// How far the tool moves over the roof on the screen for each unit that a slow, steady drag from the middle moves
  /// the finger. Both ends are seen from where the camera comes to rest, as the parts on the roof are.
  Vec2 GainOf(Vec2 drag) {
    constexpr int kSteps = 20;
    const Vec2 press{kScreenHeight * 0.28F, kScreenHeight * 0.5F};
    for (int frame = 0; frame < 3; ++frame) {
      _game->GetHand().Hold(press);
      _game->Step();
    }
    const Vec3 before = _tool->_cursor->Position();
    for (int step = 1; step <= kSteps; ++step) {
      _game->GetHand().Hold(press + drag * (static_cast<float>(step) / kSteps));
      _game->Step();
    }
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
      _game->GetHand().Hold(press + drag);
      _game->Step();
    }
    const Vec2 moved = playtest::OnScreen(_tool->_cursor->Position()) - playtest::OnScreen(before);
    Settle();
    return moved / glm::length(drag);
  }

  Ref<ToolRoof> _tool;
};

TEST_P(ARoofTool, LeadsTheFingerOnTheScreenAsMuchUpTheRoofAsAcrossIt) {
  const auto& [tool, roof] = GetParam();
  _options.size = {540, 960};
  SkipTo(PlotWithRoof(roof.steep));
  Launch();
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheToolTakesADrag(tool.phase));

  constexpr float kDrag = 100;
  for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    SteerToTheMiddle();
    const Vec2 gain = GainOf(way * kDrag);
    SCOPED_TRACE(testing::Message() << "dragged " << way.x << ", " << way.y << ": moved " << gain.x << ", " << gain.y
                                    << " a unit");
    // Along the drag by the lead, and hardly aside from it.
    EXPECT_NEAR(glm::dot(gain, way), kLead, 0.15F);
    EXPECT_LT(std::abs(glm::dot(gain, Vec2(-way.y, way.x))), 0.2F);
  }
}

INSTANTIATE_TEST_SUITE_P(, ARoofTool,
                         testing::Combine(testing::Values(RoofTool{"Drill", TypePhaseKey::ROOF_BEAM},
                                                          RoofTool{"Roller", TypePhaseKey::ROOF_PAINT}),
                                          testing::Values(Roof{"Steep", true}, Roof{"Shallow", false})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "On" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace test
