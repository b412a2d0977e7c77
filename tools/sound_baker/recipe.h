#pragma once

#include <optional>
#include <vector>

#include "platform/content_node.h"

/// Turns the recipes of content/sounds into clips. The README there explains every field.
namespace baker {

struct Partial {
  float ratio = 1;
  float gain = 1;
  float ring = 1;  ///< Its decay time over the layer's.
};

struct Wobble {
  float hz = 0;
  float depth = 0;
};

/// A pitched tone or a band of noise, under an envelope.
struct Timbre {
  std::vector<Partial> partials;
  std::optional<float> noiseQ;
  float glide = 1;
  float glideSeconds = 0;
  Wobble tremolo;
  Wobble vibrato;
  float attack = 0;
  float hold = 0;
  float decay = 0;
  bool steady = false;  ///< Sounds through the whole loop instead.
};

/// One sounding of a timbre.
struct Strike {
  float at = 0;
  float hz = 0;
  float decibels = 0;
  float pan = 0;  ///< From -1, left, to 1.
};

/// Multiplies each strike into a shower of them.
struct Scatter {
  int count = 1;
  float seconds = 0;
  float octaves = 0;
  float fade = 0;  ///< Decibels lost from the first to the last.
};

struct Layer {
  Timbre timbre;
  std::vector<Strike> strikes;
  Scatter scatter;
  float uneven = 0;  ///< Decibels that a strike may lose by chance.
  float width = 0;   ///< How far a strike may stray from the middle.
};

struct Reverb {
  float mix = 0;
  float seconds = 0;
};

struct Recipe {
  float seconds = 0;
  int rate = 0;
  bool stereo = false;
  bool loop = false;
  float loudness = 0;
  int variants = 1;
  float volume = 1;
  float pitchSpread = 0;
  Reverb reverb;
  std::vector<Layer> layers;

  /// Throws `platform::ContentError`.
  static Recipe Read(const platform::ContentNode& node);
};

}  // namespace baker
