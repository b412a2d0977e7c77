/*
 * Varies a colour by two seeded amounts: one scales all three channels, the other raises red as it
 * lowers blue.
 */
#include "scenes/models/palette.h"

#include "engine/render/mesh_builder.h"

namespace scenes {

using namespace engine;

Color Vary(Color color, int seed, float amount) {
  constexpr float kWarmthShare = 0.35F;
  const float light = 1 + Scatter(seed) * amount;
  // The inverted seed gives warmth a draw separate from brightness.
  const float warmth = Scatter(~seed) * amount * kWarmthShare;
  return {Clamp01(color.r * (light + warmth)), Clamp01(color.g * light), Clamp01(color.b * (light - warmth)), color.a};
}

}  // namespace scenes
