#include "engine/camera/framing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

constexpr float kFramedAspect = 9.0F / 16;
/// The nearest that a corner of the work may come to the eye.
constexpr float kLeastDepth = 0.3F;
/// The least share of the size that the work has alone that it keeps when it gives room to what it belongs to.
constexpr float kLeastShareOfSize = 0.85F;

float HalfSlope(float degrees) {
  return std::tan(glm::radians(degrees) / 2);
}

float Degrees(float halfSlope) {
  return glm::degrees(2 * std::atan(halfSlope));
}

/// Along one axis of the view: how near the eye may come, given the corners seen from the work's own frame, and the
/// band of the screen between `low` and `high` (from -1 to 1) that they must stay in.
struct Band {
  float slope;
  float low, high;

  /// For a corner at `across` and `depth`: it is inside while low * slope * (depth - eye depth) <= across - eye across
  /// <= high * slope * (depth - eye depth).
  float LeastAcross(float across, float depth, float eyeDepth) const {
    return across - high * slope * (depth - eyeDepth);
  }
  float MostAcross(float across, float depth, float eyeDepth) const {
    return across - low * slope * (depth - eyeDepth);
  }
};

}  // namespace

Vec2 AnglesOfView::HalfSlopes() const {
  return {HalfSlope(horizontal), HalfSlope(vertical)};
}

AnglesOfView AnglesFor(float fieldOfView, float aspect) {
  const float framed = HalfSlope(fieldOfView);
  float vertical = aspect < kFramedAspect ? framed * kFramedAspect / aspect : framed;
  const float horizontal = vertical * aspect;
  // Both change together, so that the picture is not squeezed; the widest angle has the last word.
  const float narrower = std::min(vertical, horizontal);
  if (narrower < HalfSlope(kNarrowestView)) vertical *= HalfSlope(kNarrowestView) / narrower;
  const float wider = std::max(vertical, vertical * aspect);
  if (wider > HalfSlope(kWidestView)) vertical *= HalfSlope(kWidestView) / wider;
  return {Degrees(vertical), Degrees(vertical * aspect)};
}

Vec3 FramingEye(const Bounds& work, Quat rotation, const AnglesOfView& angles, const Rect& free,
                const std::optional<Bounds>& context) {
  const Vec2 slopes = angles.HalfSlopes();
  const Band bands[2] = {{slopes.x, 2 * free.min.x - 1, 2 * free.max.x - 1},
                         {slopes.y, 2 * free.min.y - 1, 2 * free.max.y - 1}};
  const Quat toView = glm::inverse(rotation);
  const auto cornersOf = [&toView](const Bounds& box) {
    std::array<Vec3, 8> corners = box.Corners();
    for (Vec3& corner : corners) corner = toView * corner;
    return corners;
  };
  const std::array<Vec3, 8> corners = cornersOf(work);
  std::array<Vec3, 16> both;
  std::ranges::copy(corners, both.begin());
  if (context) std::ranges::copy(cornersOf(*context), both.begin() + 8);
  const std::span<const Vec3> seenWith = std::span(both).first(context ? 16 : 8);

  // For each axis, the eye's depth at which the corners just fit: the band of places across that keeps them inside
  // shrinks as the eye comes nearer, and closes there.
  const auto fittingDepth = [&bands](std::span<const Vec3> seen) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& corner : seen) nearest = std::min(nearest, corner.z);
    float depth = nearest - kLeastDepth;
    for (int axis = 0; axis < 2; ++axis) {
      const Band& band = bands[axis];
      if (band.high <= band.low) continue;
      float most = std::numeric_limits<float>::max();
      float least = std::numeric_limits<float>::lowest();
      for (const Vec3& corner : seen) {
        most = std::min(most, corner[axis] - band.low * band.slope * corner.z);
        least = std::max(least, corner[axis] - band.high * band.slope * corner.z);
      }
      depth = std::min(depth, (most - least) / ((band.high - band.low) * band.slope));
    }
    return depth;
  };
  Vec3 eye(0, 0, fittingDepth(corners));
  if (context) {
    // The work may come out a little smaller, seen from further back, where that shows what it belongs to whole;
    // never more than that, so that the work stays what the shot is of.
    const float withContext = fittingDepth(seenWith);
    const float workDepth = (toView * work.Center()).z;
    if (withContext < eye.z && (workDepth - eye.z) >= kLeastShareOfSize * (workDepth - withContext)) {
      eye.z = withContext;
    }
  }
  // The places across between which the corners stay inside, at that depth, and the middle of those.
  const auto across = [&eye, &bands](int axis, const auto& seen) {
    const Band& band = bands[axis];
    float most = std::numeric_limits<float>::max();
    float least = std::numeric_limits<float>::lowest();
    for (const Vec3& corner : seen) {
      // What would stand behind the eye cannot be framed, and does not pull the view.
      if (corner.z - eye.z < kLeastDepth / 2) continue;
      most = std::min(most, band.MostAcross(corner[axis], corner.z, eye.z));
      least = std::max(least, band.LeastAcross(corner[axis], corner.z, eye.z));
    }
    return std::pair{least, most};
  };
  for (int axis = 0; axis < 2; ++axis) {
    const auto [least, most] = across(axis, corners);
    const auto [leastBoth, mostBoth] = across(axis, seenWith);
    eye[axis] = least <= most ? std::clamp((mostBoth + leastBoth) / 2, least, most) : (most + least) / 2;
  }
  return rotation * eye;
}

Quat FramingTurn(const Bounds& work, Quat rotation, float steeperBy, const AnglesOfView& angles, const Rect& free,
                 const std::optional<Bounds>& context) {
  constexpr float kStep = 1;  ///< Degrees.
  const Vec2 slopes = angles.HalfSlopes();
  const Vec2 freeSize = free.Size();
  if (steeperBy <= 0 || freeSize.x <= 0 || freeSize.y <= 0) return rotation;
  // The share of the free part of the screen that the work's outline on it covers.
  const auto fill = [&](Quat turn) {
    const Vec3 eye = FramingEye(work, turn, angles, free, context);
    const Quat toView = glm::inverse(turn);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : work.Corners()) {
      const Vec3 seen = toView * (corner - eye);
      if (seen.z <= 0) return 0.0F;
      const Vec2 share = (Vec2(seen) / (seen.z * slopes) + 1.0F) / 2.0F;
      low = glm::min(low, share);
      high = glm::max(high, share);
    }
    const Vec2 size = glm::min(high, free.max) - glm::max(low, free.min);
    return std::max(size.x, 0.0F) * std::max(size.y, 0.0F) / (freeSize.x * freeSize.y);
  };
  Quat best = rotation;
  float bestFill = fill(rotation);
  for (float steeper = kStep; steeper <= steeperBy + 1e-3F; steeper += kStep) {
    const Quat turn = rotation * AngleAxis(steeper, kRight);
    const float turnFill = fill(turn);
    // A view no larger than a shallower one keeps the shallower, which is the shot's own.
    if (turnFill > bestFill + 1e-3F) {
      best = turn;
      bestFill = turnFill;
    }
  }
  return best;
}

void FreeScreen::MeasureWith(std::function<Rect(Cover)> measure, std::function<std::uint64_t()> shown) {
  _measure = std::move(measure);
  _shown = std::move(shown);
  _measuredIn = -1;
}

Rect FreeScreen::Area(Cover cover) {
  const Rect screen{{0, 0}, ScreenSize()};
  if (!_measure) return screen;
  constexpr std::int64_t kRemeasureFrames = 30;
  const std::int64_t frame = Runtime::Current().Frame();
  const std::uint64_t shown = _shown ? _shown() : 0;
  if (_measuredIn < 0 || frame - _measuredIn >= kRemeasureFrames || frame < _measuredIn || screen.max != _measuredOn ||
      shown != _measuredShown) {
    _measuredIn = frame;
    _measuredOn = screen.max;
    _measuredShown = shown;
    for (const Cover measured : {Cover::kAll, Cover::kSteady, Cover::kShown}) {
      _areas[static_cast<int>(measured)] = _measure(measured).Intersected(screen);
    }
  }
  return _areas[static_cast<int>(cover)];
}

Rect FreeScreen::Shares(Cover cover) {
  const Rect area = Area(cover);
  const Vec2 size = ScreenSize();
  return {area.min / size, area.max / size};
}

}  // namespace engine
