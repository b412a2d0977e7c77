#pragma once

#include <cmath>
#include <vector>

#include "recipe.h"

namespace baker {

using Track = std::vector<float>;

inline float Gain(float decibels) {
  return std::pow(10.0F, decibels / 20);
}

/// Plays the layers of one variant: a track for each channel, dry and at no particular level. In a loop, whatever
/// rings past the end sounds at the beginning. The same recipe and variant always give the same tracks.
std::vector<Track> Synthesise(const Recipe& recipe, int variant);

}  // namespace baker
