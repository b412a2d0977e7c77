/*
 * A 64-bit state moves on by a constant with each draw and is scrambled into the result. The other
 * draws are built on those bits, so one extra call shifts everything drawn after it.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float RandomStream::Range(float min, float max) {
  // A float holds 24 bits exactly, so the top draw divides to exactly 1 and `max` can come up.
  constexpr float kLargest24Bits = 0xFFFFFF;
  return Lerp(min, max, static_cast<float>(Bits() >> 40) / kLargest24Bits);
}

int RandomStream::Integer(int min, int end) {
  if (end <= min) return min;
  // Widened first, since `end - min` can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec3 RandomStream::InsideUnitSphere() {
  // Draws from the cube until a point falls inside the sphere, which about 52% do.
  while (true) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random() {
  return Slot<RandomStream>();
}

}  // namespace engine
