#include "game/building/openings/window_dust.h"

#include <array>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "game/building/openings/dirt_cleaner.h"
#include "playtest/bot.h"
#include "playtest/hand.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The dusty window of the fifth house, with the sponge in hand.
class ThePane : public PlaythroughFixture {
 protected:
  void SetUp() override {
    SkipTo("LAND_5");
    Launch();
    ASSERT_TRUE(PlayUntil([this] {
      const auto phase = playtest::RunningPhase().As<WindowDust>();
      _cleaner = phase ? phase->_windowDirtCleaner : nullptr;
      return _cleaner && _cleaner->IsCleaningAllowed();
    }));
    // For the camera to come to the window.
    Wait(2);
  }

  void Wait(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) _game->Step();
  }

  /// One drag straight across the glass, at `v` of its height, as a player rubs it.
  void RubAcross(float v) {
    const auto seen = [&](float u) {
      return playtest::OnScreen(_cleaner->GetObject().ToWorld(Vec3(u - 0.5F, v - 0.5F, 0)));
    };
    const Vec2 from = seen(0.05F);
    const Vec2 to = seen(0.95F);
    constexpr float kPerFrame = 8;
    const int frames = static_cast<int>(std::ceil(glm::distance(from, to) / kPerFrame));
    for (int frame = 0; frame <= frames; ++frame) {
      _game->GetHand().Hold(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      _game->Step();
    }
    Wait(1.5F);
  }

  /// Of the glass, how much the strokes have wiped as the player sees it.
  float ShareWiped() const {
    const Texture& mask = *_cleaner->_texture;
    const Color wiped = _cleaner->_cleanMask->GetPixel(0, 0);
    int count = 0;
    for (int y = 0; y < mask.Height(); ++y) {
      for (int x = 0; x < mask.Width(); ++x) {
        const Color pixel = mask.GetPixel(x, y);
        if (glm::distance(Vec3(pixel.r, pixel.g, pixel.b), Vec3(wiped.r, wiped.g, wiped.b)) < 0.1F) ++count;
      }
    }
    return static_cast<float>(count) / static_cast<float>(mask.Width() * mask.Height());
  }

  bool IsClean() const { return !_cleaner->GetObject().IsActive(); }

  Ref<DirtCleaner> _cleaner;
};

// The wipe that a stroke leaves is wider than the line that it counts, so a pane rubbed clean row by row, as it looked,
// was still taken as dusty and the player rubbed on at nothing.
TEST_F(ThePane, RubbedCleanRowByRowAsItLooksIsTakenAsClean) {
  float wipedBefore = 0;
  for (const float row : std::array{0.1F, 0.3F, 0.5F, 0.7F, 0.9F}) {
    if (IsClean()) break;
    wipedBefore = ShareWiped();
    RubAcross(row);
  }
  EXPECT_TRUE(IsClean()) << "Still dusty, with " << ShareWiped() * 100 << " % of the glass wiped";
  EXPECT_LT(wipedBefore, 0.75F) << "Taken as clean only once the glass looked clean";
}

}  // namespace
}  // namespace test
