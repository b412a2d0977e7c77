#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "platform/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/object.h"
#include "game/ui/panels/ui.h"
#include "game/ui/settings/setting_switches.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr int kFullScale = std::numeric_limits<std::int16_t>::max();
/// Above the bird song, and far above the device's dither.
constexpr int kAudible = kFullScale / 20;
constexpr int kDither = 2;

/// Listens to the real mix while the bot plays.
class TheMix : public PlaythroughFixture {
 protected:
  void Begin(const std::string& plot) {
    SkipTo(plot);
    Launch();
    ASSERT_TRUE(_device);
    Slot<AudioMixer>().Attach(_device);
    _game->GetBot().GetTaste().startsPlots = false;
    Listen(1);
  }

  /// The loudest sample of one frame.
  int Hear() {
    int peak = 0;
    const platform::Wave frame = _device->Record(kFrameTime);
    for (const int sample : frame.samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  /// The loudest sample while the bot plays on.
  int Listen(double seconds) {
    int peak = 0;
    const double end = GameTime() + seconds;
    EXPECT_TRUE(PlayUntil([&] {
      peak = std::max(peak, Hear());
      return GameTime() >= end;
    }));
    return peak;
  }
  /// Flips a switch in the settings, and lets the panel close and its clicks die away.
  template <class Switch>
  void Flip() {
    ASSERT_TRUE(OpenSettings());
    for (int frame = 0; frame < kFramesPerSecond; ++frame) _game->Step();
    ASSERT_TRUE(_game->GetHand().TapWidget(WorldRoot().FindInChildren<Switch>()->GetObject()));
    _game->Step();
    Listen(3);
    ASSERT_FALSE(UI::IsPopupOpen());
  }

  std::shared_ptr<platform::AudioDevice> _device = platform::AudioDevice::OpenLoopback();
};

TEST_F(TheMix, TheSwitchesSilenceWhatTheyShould) {
  Begin("LAND_1");
  const int withMusic = Listen(6);
  Flip<ButtonSettingMusic>();
  EXPECT_LT(Listen(6), withMusic);
  Flip<ButtonSettingMusic>();
  Flip<ButtonSettingSound>();
  _game->GetBot().GetTaste().startsPlots = true;
  EXPECT_LE(Listen(20), kDither);
  Flip<ButtonSettingSound>();
  EXPECT_GT(Listen(10), kAudible);
}

class TheMixOfAHouse : public TheMix, public testing::WithParamInterface<std::string> {};

TEST_P(TheMixOfAHouse, HasASoundForEveryStepAndNeverClips) {
  Begin(GetParam());
  Flip<ButtonSettingMusic>();
  _game->GetBot().GetTaste().startsPlots = true;
  std::map<std::string, int> peaks;
  ASSERT_TRUE(PlayUntil([&] {
    int& peak = peaks[_game->GetBot().ChoreName()];
    peak = std::max(peak, Hear());
    return !_game->GetReport().plots.empty();
  }));
  for (const auto& [chore, peak] : peaks) {
    EXPECT_LT(peak, kFullScale * 9 / 10) << chore;
    if (chore.starts_with(GetParam())) EXPECT_GT(peak, kAudible) << chore;
  }
}

// Between them, these two hold every kind of work.
INSTANTIATE_TEST_SUITE_P(, TheMixOfAHouse, testing::Values("LAND_4", "LAND_8"),
                         [](const auto& plot) { return plot.param; });

}  // namespace
}  // namespace test
