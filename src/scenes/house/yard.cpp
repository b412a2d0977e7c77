#include "scenes/house/yard.h"

#include <algorithm>
#include <utility>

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

Bounds GroundAround(Vec3 spot, float radius) {
  const Vec3 reach{radius, 0, radius};
  return {spot - reach, spot + reach};
}

bool GroundsOverlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

}  // namespace scenes
