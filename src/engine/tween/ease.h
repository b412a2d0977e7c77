#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kOutBack,
  kOutBounce,
  kInOutBounce,
};

/// The share of the way covered after the share `time` of the duration; exactly 0 and 1 at the ends.
float Eased(Ease ease, float time);

}  // namespace engine
