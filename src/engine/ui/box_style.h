#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// How a part-filled image grows: rightward, upward, or clockwise from the top.
enum class FillMode : std::uint8_t { kHorizontal, kVertical, kRadial };

/// The look of a rounded rectangle, in canvas units.
struct BoxStyle {
  /// A radius that makes any rectangle a pill or a disc.
  static constexpr float kRound = 10000;

  float radius = 0;
  float borderWidth = 0;
  Color borderColor;
  float bottomShade = 1;  ///< The colour runs from itself at the top to this multiple at the bottom.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, 0};
  float shadowBlur = 0;
};

}  // namespace engine
