/*
 * Turns anchors into cubic curves, samples them at fixed steps and answers distances along the
 * resulting chain of points. The distances are measured when first needed and kept until the
 * object's scale changes, since an uneven scale stretches some pieces more than others.
 */
#include "engine/path/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int kPointsPerCurve = 32;

Vec3 PointOnCurve(std::span<const Vec3> controls, float share) {
  const float rest = 1 - share;
  return rest * rest * (rest * controls[0] + 3 * share * controls[1]) +
         share * share * (3 * rest * controls[2] + share * controls[3]);
}

/// The direction of the line at an anchor: from the one before it to the one after.
Vec3 Heading(const std::vector<Vec3>& anchors, std::size_t index) {
  // At either end the missing neighbour is replaced by the anchor itself, which leaves the
  // direction of the one adjoining piece.
  return Normalized(anchors[std::min(index + 1, anchors.size() - 1)] - anchors[index > 0 ? index - 1 : 0]);
}

}  // namespace

BezierPath::BezierPath(const std::vector<Vec3>& anchors) {
  if (anchors.empty()) return;
  std::vector<Vec3> points{anchors.front()};
  for (std::size_t i = 1; i < anchors.size(); ++i) {
    // With a third of the distance, two anchors at 0 and 3 get handles at 1 and 2, which gives a
    // straight line with even steps.
    const float handle = glm::distance(anchors[i - 1], anchors[i]) / 3;
    points.push_back(anchors[i - 1] + Heading(anchors, i - 1) * handle);
    points.push_back(anchors[i] - Heading(anchors, i) * handle);
    points.push_back(anchors[i]);
  }
  SetControlPoints(points);
}

void BezierPath::SetControlPoints(const std::vector<Vec3>& points) {
  _milestones.clear();
  _points = {points.front()};
  for (std::size_t first = 0; first + 3 < points.size(); first += 3) {
    // Starts at 1 because a curve's first point is the last one of the curve before.
    for (int i = 1; i <= kPointsPerCurve; ++i) {
      _points.push_back(PointOnCurve(std::span(points).subspan(first), static_cast<float>(i) / kPointsPerCurve));
    }
  }
}

float BezierPath::Length() const {
  return Milestones().back().time;
}

Vec3 BezierPath::PointAtDistance(float distance) const {
  const float length = Length();
  // On a length of 10, 12 becomes 2 and -1 becomes 9, while 10 stays. A length of 0 would divide
  // by zero.
  if (length > 0 && distance != length) distance -= std::floor(distance / length) * length;
  return GetObject().ToWorld(SampleKeys(Milestones(), distance));
}

const std::vector<BezierPath::Milestone>& BezierPath::Milestones() const {
  const Vec3 scale = GetObject().WorldScale();
  if (!_milestones.empty() && scale == _measuredScale) return _milestones;
  _measuredScale = scale;
  _milestones = {{0, _points.front()}};
  for (const Vec3 point : std::span(_points).subspan(1)) {
    const Milestone last = _milestones.back();
    // The distance is scaled but the point is not, as `PointAtDistance` converts it to world
    // space.
    _milestones.push_back({last.time + glm::length((point - last.value) * scale), point});
  }
  return _milestones;
}

}  // namespace engine
