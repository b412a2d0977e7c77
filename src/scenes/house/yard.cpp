/*
 * Keeps a list of the ground already taken around a house. Claim compares a new rectangle with the
 * earlier ones before storing it, while IsFree, Taken and Front read the same list, so ask for
 * Front after the claims that it must enclose. Overlap is judged by x and z alone.
 */
#include "scenes/house/yard.h"

#include <algorithm>
#include <utility>

#include "scenes/city/scenery.h"
#include "scenes/house/house_shape.h"

namespace scenes {

using namespace engine;

void Yard::Claim(YardClaim claim) {
  for (const YardClaim& earlier : _claims) {
    if (GroundsOverlap(claim.ground, earlier.ground)) claim.field.Fail("puts " + claim.what + " on " + earlier.what);
  }
  _claims.push_back(std::move(claim));
}

bool Yard::IsFree(const Bounds& ground) const {
  return std::ranges::none_of(_claims, [&](const YardClaim& claim) { return GroundsOverlap(claim.ground, ground); });
}

std::vector<Bounds> Yard::Taken() const {
  std::vector<Bounds> taken;
  taken.reserve(_claims.size());
  for (const YardClaim& claim : _claims) taken.push_back(claim.ground);
  return taken;
}

Bounds Yard::Front(const HouseShape& shape) const {
  constexpr float kBesideHouse = 1.6F;
  constexpr float kBesideClaim = 0.4F;
  constexpr float kInsidePlot = 0.3F;
  constexpr float kBack = kHouseFront + 0.5F;
  constexpr float kWidest = kPlotWidth / 2 - kInsidePlot;
  float right = shape.Body().max.x + kBesideHouse;
  float left = -right;
  for (const YardClaim& claim : _claims) {
    // A claim wholly behind the back line cannot widen the front. With a body up to x 3 the sides
    // start at -4.6 and 4.6; a claim that ends at 5 moves the right one to 5.4, unless the plot
    // ends sooner.
    if (claim.ground.min.z > kBack) continue;
    left = std::min(left, claim.ground.min.x - kBesideClaim);
    right = std::max(right, claim.ground.max.x + kBesideClaim);
  }
  return {{std::max(left, -kWidest), 0, kInsidePlot - kPlotDepth / 2}, {std::min(right, kWidest), 0, kBack}};
}

Bounds GroundAround(Vec3 spot, float radius) {
  return Widened({spot, spot}, radius);
}

Bounds Widened(const Bounds& ground, float margin) {
  const Vec3 reach{margin, 0, margin};
  return {ground.min - reach, ground.max + reach};
}

bool GroundsOverlap(const Bounds& a, const Bounds& b) {
  // The comparisons are strict, so neighbours may touch: x from 0 to 2 and x from 2 to 4 do not
  // overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

}  // namespace scenes
