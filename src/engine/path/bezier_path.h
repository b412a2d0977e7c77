#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/path/curve.h"
#include "engine/scene/component.h"

namespace engine {

/// A line of cubic curves that moves with its object. It is laid out in the object's space and answers in the world's.
class BezierPath : public Component {
 public:
  BezierPath() = default;
  /// A smooth line through `anchors`; two make a straight one.
  explicit BezierPath(const std::vector<Vec3>& anchors);

  float Length() const;
  /// A distance beyond either end wraps around, and the whole length is the end itself.
  Vec3 PointAtDistance(float distance) const;
  /// `time` is the share of the length, so the point moves at an even speed. It wraps as a distance does.
  Vec3 PointAtTime(float time) const { return PointAtDistance(time * Length()); }

 private:
  using Milestone = Keyframe<Vec3, Ease::kLinear>;

  /// An anchor, and then two handles and an anchor for each curve.
  void SetControlPoints(const std::vector<Vec3>& points);

  /// The points, each with its distance from the start at the object's present scale.
  const std::vector<Milestone>& Milestones() const;

  std::vector<Vec3> _points{kZero};
  mutable std::vector<Milestone> _milestones;
  mutable Vec3 _measuredScale = kOne;
};

}  // namespace engine
