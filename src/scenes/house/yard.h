#pragma once

#include <string>
#include <vector>

#include "platform/content_node.h"
#include "engine/core/math.h"

namespace scenes {

struct HouseShape;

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
  /// The ground between the street and the house that holds all that stands there. A fence runs along its edge.
  engine::Bounds Front(const HouseShape& shape) const;

 private:
  std::vector<YardClaim> _claims;
};

/// The square that reaches `radius` from a spot.
engine::Bounds GroundAround(engine::Vec3 spot, float radius);
/// A rectangle that is `margin` larger on every side; smaller for a negative one.
engine::Bounds Widened(const engine::Bounds& ground, float margin);
/// Whether two rectangles share more than an edge, seen from above.
bool GroundsOverlap(const engine::Bounds& a, const engine::Bounds& b);

}  // namespace scenes
