#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Uniform random numbers that are the same for a seed on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Bits();
  /// Either bound may be drawn.
  float Range(float min, float max);
  /// Never `end`, unless the range is empty: then `min`.
  int Integer(int min, int end);
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t _state;
};

/// The stream that the game's rules draw from, seeded at launch. Decoration uses streams of its own.
RandomStream& Random();

}  // namespace engine
