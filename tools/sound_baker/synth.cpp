/*
 * Renders one variant of a recipe by adding up strikes in float tracks, one track for each
 * channel. Each layer's strikes are scattered, then rendered one partial at a time as a sine or
 * filtered noise, shaped by envelope and tremolo, and mixed in at their start time. One random
 * generator, seeded from the variant, serves scatter and noise alike, so the order of its draws is
 * part of the result: an added, removed or moved draw changes whatever is drawn after it.
 */
#include "synth.h"

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Decay times after which a sound is 60 dB down.
constexpr float kTail = 7;
/// The share of the sample rate above which a pitch would fold back.
constexpr float kHighestPitch = 0.45F;
constexpr float kSeamSeconds = 0.2F;
constexpr float kVariantOctaves = 0.12F;
constexpr float kVariantDecibels = 2;

// Dropping the whole cycles while still in double keeps the phase precise late in a long sound.
float Sine(double cycles) {
  return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

float Swing(const Wobble& wobble, float time) {
  return wobble.depth == 0 ? 1 : 1 + (wobble.depth * Sine(double{wobble.hz} * time));
}

/// A state-variable band-pass, which stays stable while its centre moves.
class BandPass {
 public:
  /// `centre` is a share of the sample rate.
  float Filter(float input, float centre, float q) {
    // The tangent grows without bound as the centre nears 0.5, so callers must stay below that.
    const float g = std::tan(kPi * centre);
    const float band = (_band + (g * (input - _low))) / (1 + (g * (g + (1 / q))));
    _low += 2 * g * band;
    _band = (2 * band) - _band;
    // The band peaks at q times the input, so dividing by q brings the centre back to unity.
    return band / q;
  }

 private:
  float _band = 0;
  float _low = 0;
};

class Player {
 public:
  Player(const Recipe& recipe, int variant)
      : _recipe(recipe),
        _rate(static_cast<float>(recipe.rate)),
        _chance(static_cast<unsigned>(variant) + 1),
        _tracks(recipe.stereo ? 2 : 1, Track(Samples(recipe.seconds))) {}

  // `varied` shifts the layer as a whole: its strikes share one pitch offset, up to 0.12 octaves
  // (about 9%) either way, and one level offset.
  void Play(const Layer& layer, bool varied) {
    const float octaves = varied ? kVariantOctaves * Either() : 0;
    const float decibels = varied ? kVariantDecibels * Either() : 0;
    const Scatter& scatter = layer.scatter;
    for (const Strike& written : layer.strikes) {
      for (int i = 0; i < scatter.count; ++i) {
        // One to each slice of the span, so that a shower has no holes.
        const float share = (static_cast<float>(i) + Share()) / static_cast<float>(scatter.count);
        // Braced initialisers run in order, which fixes the order of the draws. With a count of 4,
        // `i` of 2 and a draw of 0.5, the share is 0.625, so a 0.4 s span puts this strike 0.25 s
        // in.
        const Strike strike{.at = written.at + (share * scatter.seconds),
                            .hz = written.hz * std::exp2(octaves + (scatter.octaves * Either())),
                            .decibels = written.decibels + decibels - (share * scatter.fade) - (layer.uneven * Share()),
                            .pan = layer.width * Either()};
        Mix(Render(layer.timbre, strike.hz), strike);
      }
    }
  }

  const std::vector<Track>& Tracks() const { return _tracks; }

 private:
  std::size_t Samples(float seconds) const { return static_cast<std::size_t>(std::lround(seconds * _rate)); }
  float Time(std::size_t sample) const { return static_cast<float>(sample) / _rate; }
  float Share() { return static_cast<float>(_chance()) / static_cast<float>(std::mt19937::max()); }
  float Either() { return (2 * Share()) - 1; }

  static float Bend(const Timbre& timbre, float time) {
    // Nears `glide` exponentially: a glide of 2 has reached about 1.55 after `glideSeconds`. A
    // glide of 1 skips the division, as `glideSeconds` may be zero.
    const float glide = timbre.glide == 1 ? 1 : std::pow(timbre.glide, 1 - std::exp(-time / timbre.glideSeconds));
    return glide * Swing(timbre.vibrato, time);
  }

  float Envelope(const Timbre& timbre, float decay, float time) const {
    if (timbre.steady) {
      if (!timbre.noiseQ) return 1;
      // Noise cannot repeat exactly, so its end overlaps its beginning at equal power.
      const float edge = std::min(time, _recipe.seconds + kSeamSeconds - time);
      // With the 0.2 s seam, 0.05 s in, the beginning has gain 0.38 and the overlapping end 0.92;
      // their squares add up to 1.
      return std::sin(std::min(edge / kSeamSeconds, 1.0F) * kPi / 2);
    }
    if (time < timbre.attack) return (1 - std::cos(kPi * time / timbre.attack)) / 2;
    const float floor = std::exp(-kTail);
    // Taking off the floor and rescaling makes the decay run from 1 to exactly 0 after `kTail`
    // decay times, so the cut makes no click. `decay` must be above zero.
    return (std::exp(-std::max(time - timbre.attack - timbre.hold, 0.0F) / decay) - floor) / (1 - floor);
  }

  Track Render(const Timbre& timbre, float hz) {
    // A whole number of cycles lets a steady tone meet its own beginning.
    if (timbre.steady) hz = std::round(hz * _recipe.seconds) / _recipe.seconds;
    Track sound;
    for (const Partial& partial : timbre.partials) {
      const float decay = timbre.decay * partial.ring;
      const float seconds = timbre.steady ? _recipe.seconds + (timbre.noiseQ ? kSeamSeconds : 0)
                                          : timbre.attack + timbre.hold + (kTail * decay);
      const float pitch = hz * partial.ratio / _rate;
      const Track wave = timbre.noiseQ ? Noise(timbre, *timbre.noiseQ, pitch, seconds) : Tone(timbre, pitch, seconds);
      sound.resize(std::max(sound.size(), wave.size()));
      for (std::size_t i = 0; i < wave.size(); ++i) {
        sound[i] += wave[i] * partial.gain * Envelope(timbre, decay, Time(i)) * Swing(timbre.tremolo, Time(i));
      }
    }
    return sound;
  }

  Track Tone(const Timbre& timbre, float pitch, float seconds) const {
    if (pitch > kHighestPitch) return {};
    Track wave(Samples(seconds));
    double cycles = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      wave[i] = Sine(cycles);
      // Summing the phase step by step lets the pitch bend without a jump in the wave.
      cycles += pitch * Bend(timbre, Time(i));
    }
    return wave;
  }

  /// About as loud as a tone, however narrow the band.
  Track Noise(const Timbre& timbre, float q, float pitch, float seconds) {
    Track wave(Samples(seconds));
    BandPass first;
    BandPass second;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const float centre = std::min(pitch * Bend(timbre, Time(i)), kHighestPitch);
      // A band's power grows with centre over q, so the square root evens out the level. The
      // centre must be above zero.
      wave[i] = second.Filter(first.Filter(Either(), centre, q), centre, q) * std::sqrt(q / centre);
    }
    return wave;
  }

  void Mix(const Track& sound, const Strike& strike) {
    const std::size_t start = Samples(strike.at);
    for (std::size_t channel = 0; channel < _tracks.size(); ++channel) {
      Track& track = _tracks[channel];
      // The squares of the two gains add up to the same total at any pan; in the middle both
      // factors are 1.
      const float gain = Gain(strike.decibels) * std::sqrt(channel == 0 ? 1 - strike.pan : 1 + strike.pan);
      for (std::size_t i = 0; i < sound.size() && (_recipe.loop || start + i < track.size()); ++i) {
        // In a 2 s loop, a 0.5 s sound struck at 1.9 s has its last 0.4 s added from the start of
        // the track.
        track[(start + i) % track.size()] += sound[i] * gain;
      }
    }
  }

  const Recipe& _recipe;
  // Must stay declared before `_tracks`, whose initialiser calls `Samples`, which reads the rate.
  float _rate;
  std::mt19937 _chance;
  std::vector<Track> _tracks;
};

}  // namespace

std::vector<Track> Synthesise(const Recipe& recipe, int variant) {
  Player player(recipe, variant);
  for (const Layer& layer : recipe.layers) player.Play(layer, variant > 0);
  return player.Tracks();
}

}  // namespace baker
