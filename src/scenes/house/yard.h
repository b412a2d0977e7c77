#pragma once

#include <string>
#include <vector>

#include "platform/content_node.h"
#include "engine/core/math.h"

namespace scenes {

/// A rectangle of the yard on which something stands. Heights do not count.
struct YardClaim {
  std::string what;  ///< For messages, such as "the bench".
  engine::Bounds ground;
  platform::ContentNode field;  ///< The field that put it there.
};

/// Who stands where around a house.
class Yard {
 public:
  /// Fails at the claim's field when some of its ground is taken.
  void Claim(YardClaim claim);

  bool IsFree(const engine::Bounds& ground) const;
  std::vector<engine::Bounds> Taken() const;

 private:
  std::vector<YardClaim> _claims;
};

/// The square that reaches `radius` from a spot.
engine::Bounds GroundAround(engine::Vec3 spot, float radius);
/// Whether two rectangles share more than an edge, seen from above.
bool GroundsOverlap(const engine::Bounds& a, const engine::Bounds& b);

}  // namespace scenes
