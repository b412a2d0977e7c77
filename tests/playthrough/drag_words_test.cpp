#include <algorithm>
#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/framework/build_phase_cursor.h"
#include "playtest/bot.h"
#include "playtest/cues.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

struct DragWork {
  const char* name;
  const char* house;
  TypePhaseKey phase;
  std::string_view words;
};

void PrintTo(const DragWork& work, std::ostream* out) {
  *out << work.name;
}

/// A step of a later house in which a drag takes a part or a tool to a marked spot, as soon as it takes input and its
/// marker shows.
class DragWords : public PlaythroughFixture, public testing::WithParamInterface<DragWork> {
 protected:
  void SetUp() override {
    SkipTo(GetParam().house);
    Launch();
    ASSERT_TRUE(PlayUntil([this] {
      _phase = nullptr;
      for (auto step = playtest::RunningPhase(); step && !_phase; step = step->CurrentNodePhase()) {
        const auto phase = step.As<BuildPhaseCursor>();
        const auto cursor = phase ? phase->_cursor.As<CustomGameCursor>() : nullptr;
        if (phase && phase->KeyPhase() == GetParam().phase && cursor && cursor->TakesInput()) _phase = phase;
      }
      return _phase && std::ranges::any_of(playtest::VisibleCues(House()),
                                           [](const playtest::Cue& cue) { return cue.kind == "marker"; });
    }));
  }

  const Object& House() const {
    const Object* house = &_phase->GetObject();
    while (house->Parent()) house = house->Parent().Get();
    return *house;
  }

  bool SaysToDrag() const {
    return std::ranges::any_of(House().FindAllInChildren<Label>(), [](const Ref<Label>& label) {
      return label->GetObject().IsActive() && label->_text.starts_with(GetParam().words);
    });
  }

  /// Steps while the bot's hand does nothing, and answers whether the words showed in any of those frames.
  bool SaidToDragWithin(float seconds) {
    bool said = false;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      _game->Step();
      said = said || SaysToDrag();
    }
    return said;
  }

  Ref<BuildPhaseCursor> _phase;
};

// Past the first house only a marker showed where the part or the tool goes (over the roller itself, in the roof
// paint), and a newcomer who tapped it, or the furniture, or waited, was told nothing: it goes with a drag.
TEST_P(DragWords, ComeAfterATapThatMovesNothingAndAfterAPause) {
  playtest::Hand& hand = _game->GetHand();
  for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) {
    hand.HoldAnywhere();
    _game->Step();
    EXPECT_FALSE(SaysToDrag()) << "under the finger";
  }
  while (hand.FramesLifted() < kFramesPerSecond / 3) _game->Step();
  ASSERT_FALSE(SaysToDrag()) << "a moment after a hold";
  hand.TapAnywhere();
  _game->Step();
  ASSERT_TRUE(hand.IsDown());
  _game->Step();
  EXPECT_TRUE(SaysToDrag()) << "after a tap, which moves nothing";

  for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) {
    hand.Drag({-8, 0});
    _game->Step();
  }
  _game->Step();
  ASSERT_TRUE(_phase->GetObject().IsActive());
  EXPECT_FALSE(SaysToDrag()) << "straight after a drag";
  EXPECT_FALSE(SaidToDragWithin(1)) << "a moment after a drag";
  EXPECT_TRUE(SaidToDragWithin(1.5F)) << "once the work is left alone";
}

INSTANTIATE_TEST_SUITE_P(
    LaterHouse, DragWords,
    testing::Values(DragWork{"RoofPaint", "LAND_11", TypePhaseKey::ROOF_PAINT, "Drag the roller over the roof"},
                    DragWork{"Furniture", "LAND_6", TypePhaseKey::INTERIOR_GROUP_FIRST,
                             "Drag the furniture to its place"},
                    DragWork{"Bench", "LAND_11", TypePhaseKey::BENCH, "Drag the part to its place"},
                    DragWork{"Fence", "LAND_11", TypePhaseKey::FENCE, "Drag the hammer along the fence"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
