/*
 * Loads the wave behind each configured sound clip and measures its length, loudness, balance
 * about zero and smoothness where it starts, ends or repeats. A second test pins down which events
 * loop.
 */
#include "scenes/sound_services.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/wave.h"

namespace test {
namespace {

using namespace game;

// Turns samples into shares of full scale: a peak of 16384 reads as 0.5.
constexpr double kFullScale = 32768;

/// How sharply the wave bends at a sample, going round from its end to its beginning. A click is a sharp bend.
int Bend(const platform::Wave& wave, std::size_t at) {
  const auto& samples = wave.samples;
  const std::size_t size = samples.size();
  // A straight run such as 10, 20, 30 gives 0, while 10, 20, -30 gives 60. Stepping by the channel
  // count compares samples of one channel, and adding the size first keeps the unsigned index from
  // wrapping below zero.
  return std::abs(samples[(at + size - wave.channels) % size] - (2 * samples[at]) +
                  samples[(at + wave.channels) % size]);
}

void ExpectClean(const AudioClipConfig& config) {
  SCOPED_TRACE(config.AudioClip()->path);
  const auto wave = platform::Wave::Load(config.AudioClip()->path);
  EXPECT_FLOAT_EQ(wave.Seconds(), config.AudioClip()->length);

  const auto [lowest, highest] = std::ranges::minmax(wave.samples);
  const double peak = std::max<int>(highest, -lowest) / kFullScale;
  EXPECT_LT(peak, 0.9);
  EXPECT_GT(peak, 0.05);
  const double sum = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0);
  EXPECT_NEAR(sum / static_cast<double>(wave.samples.size()) / kFullScale, 0, 1e-3);

  if (config.Loop()) {
    constexpr std::size_t kNeighbours = 200;
    int usual = 0;
    // Starts at 4 to leave the seam itself out of what is usual near it.
    for (std::size_t i = 4; i < kNeighbours; ++i) {
      usual = std::max({usual, Bend(wave, i), Bend(wave, wave.samples.size() - i)});
    }
    // Sample 0 bends across the seam. If the sharpest bend nearby is 500, the seam may reach 600.
    EXPECT_LE(Bend(wave, 0), usual * 1.2);
  } else {
    // A clip played once comes out of silence and returns to it, so any other value would be a
    // jump.
    EXPECT_EQ(wave.samples.front(), 0);
    EXPECT_EQ(wave.samples.back(), 0);
  }
}

TEST(BakedSounds, EveryEventHasAudibleClipsThatNeitherClipNorClick) {
  for (const auto& sound : scenes::LoadSoundConfig()._sounds) {
    EXPECT_FALSE(sound.audioConfigs.empty());
    std::ranges::for_each(sound.audioConfigs, ExpectClean);
  }
}

TEST(BakedSounds, OnlyTheSoundsThatSomethingStopsAreLoops) {
  using enum SoundEvents;
  std::vector<SoundEvents> loops;
  for (const auto& sound : scenes::LoadSoundConfig()._sounds) {
    if (sound.audioConfigs.front().Loop()) loops.push_back(sound.typeEvent);
  }
  // The comparison includes order, so a new loop belongs here at its place in the configuration.
  EXPECT_EQ(loops, std::vector({MUSIC, WATER_FLOATING, CEMENT_FLOATING, MIXER, PAINTING, LAWN_MOWER, BACKGROUND,
                                BOLT_TIGHTENING}));
}

}  // namespace
}  // namespace test
