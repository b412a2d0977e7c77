#include <algorithm>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/building/bench/bench_nails_phase.h"
#include "playtest/bot.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr std::string_view kWords = "Tap to swing the hammer";

/// The nails of the bench of the eleventh house, as soon as the phase has begun.
class TheBenchNails : public PlaythroughFixture {
 protected:
  void SetUp() override {
    SkipTo("LAND_11");
    Launch();
    ASSERT_TRUE(PlayUntil([this] {
      const auto phase = playtest::RunningPhase();
      _nailing = phase && phase->KeyPhase() == TypePhaseKey::BENCH_NAILS
                     ? phase->GetObject().FindInChildren<BenchNailsPhase>()
                     : nullptr;
      return static_cast<bool>(_nailing);
    }));
  }

  bool SaysToTap() const {
    return std::ranges::any_of(_nailing->GetObject().FindAllInChildren<Label>(), [](const Ref<Label>& label) {
      return label->GetObject().IsActive() && label->_text.starts_with(kWords);
    });
  }

  /// Steps while the bot's hand does nothing, and answers whether the words showed in any of those frames.
  bool SaidToTapWithin(float seconds) {
    bool said = false;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      _game->Step();
      said = said || SaysToTap();
    }
    return said;
  }

  Ref<BenchNailsPhase> _nailing;
};

// Past the first house only a ring under the hammer showed the nail, and nothing said that a tap anywhere swings it: a
// newcomer waited.
TEST_F(TheBenchNails, SayToTapOnceTheViewHasComeToTheFirstNail) {
  // The view takes a moment to come to the nail.
  EXPECT_TRUE(SaidToTapWithin(1));
  EXPECT_TRUE(SaysToTap());
}

TEST_F(TheBenchNails, GiveWayToTheBlowsAndComeBackWhenTheNailsAreLeftAlone) {
  ASSERT_TRUE(SaidToTapWithin(1));
  playtest::Hand& hand = _game->GetHand();
  hand.TapAnywhere();
  _game->Step();
  EXPECT_FALSE(SaysToTap()) << "while the hammer swings";

  // A player who keeps tapping is not told to tap between the blows.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    hand.TapAnywhere();
    _game->Step();
    EXPECT_FALSE(SaysToTap()) << "between the blows";
  }
  ASSERT_TRUE(_nailing->GetObject().IsActive());
  EXPECT_FALSE(SaidToTapWithin(1)) << "straight after the blows";
  EXPECT_TRUE(SaidToTapWithin(2));
}

}  // namespace
}  // namespace test
