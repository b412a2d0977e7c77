/*
 * Turns synthesised tracks, one per channel, into a finished 16-bit wave. Each track passes
 * through its room if the recipe has reverb, loses its rumble, and is faded out unless it loops.
 * Those steps change the level, so the common scale is worked out only after them. The effects
 * keep state from sample to sample and are made anew for each track.
 */
#include "master.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

namespace baker {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRumbleHz = 30;
constexpr float kCeiling = -1.5F;
constexpr float kLoudnessSeconds = 0.2F;
constexpr float kFadeOutShare = 0.2F;

class LowPass {
 public:
  // The share of the gap to the input that is closed with each sample. For 30 Hz at a rate of
  // 32000 it is about 0.0059; a higher frequency gives a larger share and follows faster.
  LowPass(float hz, float rate) : _share(1 - std::exp(-2 * kPi * hz / rate)) {}

  float operator()(float input) { return _value += (input - _value) * _share; }

 private:
  float _share;
  float _value = 0;
};

/// Delay lines of unrelated lengths that all feed one another.
class Room {
 public:
  Room(const Reverb& reverb, float rate, float size) : _mix(reverb.mix) {
    constexpr std::array kDelays{0.0233F, 0.0297F, 0.0371F, 0.0411F, 0.0437F, 0.0533F, 0.0619F, 0.0713F};
    constexpr float kDampingHz = 4500;
    for (const float delay : kDelays) {
      // A delay of 0.0233 seconds at size 1 and a rate of 32000 makes a line of 745 samples.
      _lines.push_back({.samples = Track(static_cast<std::size_t>(delay * size * rate)),
                        .feedback = Gain(-60 * delay * size / reverb.seconds),
                        .damping = {kDampingHz, rate}});
    }
  }

  float operator()(float input) {
    const auto count = static_cast<float>(_lines.size());
    float sum = 0;
    // The sum has to be complete before the loop below overwrites any line.
    for (const Line& line : _lines) sum += line.samples[_now % line.samples.size()];
    float echoes = 0;
    float sign = 1;
    for (Line& line : _lines) {
      float& sample = line.samples[_now % line.samples.size()];
      echoes += sample * sign;
      sign = -sign;
      // Taking off twice the mean is a Householder reflection, which mixes the lines without
      // changing their total energy. The decay thus comes from the feedback and the damping alone.
      sample = line.damping(sample - (2 * sum / count) + input) * line.feedback;
    }
    ++_now;
    return input + (_mix * echoes / std::sqrt(count));
  }

 private:
  struct Line {
    Track samples;
    float feedback;
    LowPass damping;
  };

  float _mix;
  std::vector<Line> _lines;
  std::size_t _now = 0;
};

/// A loop goes through twice, so that the effect begins in the state in which it ends.
template <class Effect>
void Apply(Effect effect, Track& track, bool loop) {
  if (loop) {
    // The output is dropped; this pass is only there for the state that it leaves in the effect.
    for (const float sample : track) effect(sample);
  }
  for (float& sample : track) sample = effect(sample);
}

void FadeOut(Track& track) {
  const auto length = static_cast<float>(track.size()) * kFadeOutShare;
  for (std::size_t i = 0; static_cast<float>(i) < length; ++i) {
    // Runs backwards from the last sample, which is multiplied by 0. In a track of 1000 samples
    // the fade covers 200, and the factor is a half at i = 100.
    track[track.size() - 1 - i] *= (1 - std::cos(kPi * static_cast<float>(i) / length)) / 2;
  }
}

/// The root mean square of the loudest stretch of `window` samples.
float Loudness(const Track& track, std::size_t window) {
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < track.size(); ++i) {
    energy += track[i] * track[i];
    // Taking off the sample that leaves the window keeps a running sum, so the track is gone
    // through only once.
    if (i >= window) energy -= track[i - window] * track[i - window];
    most = std::max(most, energy);
  }
  // Divides by the full window even for a shorter track, which thus counts as if silence followed
  // it.
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float LevelFor(const Recipe& recipe, const std::vector<Track>& tracks) {
  const auto window = static_cast<std::size_t>(kLoudnessSeconds * static_cast<float>(recipe.rate));
  float level = std::numeric_limits<float>::max();
  for (const Track& track : tracks) {
    const auto [lowest, highest] = std::ranges::minmax(track);
    // The smallest figure over all tracks wins: if one needs 4 to reach its loudness but its peak
    // allows only 2.5, all get 2.5. A single level keeps the balance between the channels.
    level =
        std::min({level, Gain(recipe.loudness) / Loudness(track, window), Gain(kCeiling) / std::max(highest, -lowest)});
  }
  return level;
}

}  // namespace

platform::Wave Master(const Recipe& recipe, std::vector<Track> tracks) {
  // Each ear hears a room of its own, which is what makes the echoes wide.
  constexpr float kNextRoomSize = 1.09F;
  const auto rate = static_cast<float>(recipe.rate);
  float roomSize = 1;
  for (Track& track : tracks) {
    if (recipe.reverb.mix > 0) Apply(Room(recipe.reverb, rate, roomSize), track, recipe.loop);
    roomSize *= kNextRoomSize;
    // Subtracting what the low pass lets through leaves the part above the rumble.
    Apply([rumble = LowPass(kRumbleHz, rate)](float sample) mutable { return sample - rumble(sample); }, track,
          recipe.loop);
    // A loop must run on from its end into its start, so it gets no fade.
    if (!recipe.loop) FadeOut(track);
  }

  const float scale = LevelFor(recipe, tracks) * std::numeric_limits<std::int16_t>::max();
  platform::Wave wave{.sampleRate = recipe.rate, .channels = static_cast<int>(tracks.size())};
  // Samples are interleaved by channel. The first track sets the length, so there must be at least
  // one track and the others must not be shorter.
  for (std::size_t i = 0; i < tracks.front().size(); ++i) {
    for (const Track& track : tracks) wave.samples.push_back(static_cast<std::int16_t>(std::lround(track[i] * scale)));
  }
  return wave;
}

}  // namespace baker
