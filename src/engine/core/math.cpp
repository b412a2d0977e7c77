/*
 * Supplies the engine's interpolation, box and rotation helpers on top of glm. Angles go in and
 * out in degrees, and a positive pitch looks down. The functions keep no state; SmoothDamp's
 * velocity lives with its caller, who must pass the same variable each frame.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5F;

// Expects an atan2 result, so adding one turn is enough: -30 becomes 330. Values a rounding error
// below 360 become 0.
float PositiveDegrees(float radians) {
  const float degrees = std::fmod(glm::degrees(radians) + 360, 360.0F);
  return degrees > 359.9999F ? 0 : degrees;
}

// Switches to kForward near the vertical, where the cross product with kUp would vanish.
Vec3 AnyPerpendicular(Vec3 direction) {
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.9F ? kUp : kForward, direction));
}

}  // namespace

std::array<Vec3, 8> Bounds::Corners() const {
  std::array<Vec3, 8> corners;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    // The bits of the index pick the sides: corner 5 is max.x, min.y, max.z.
    corners.at(corner) = {(corner & 1U) != 0 ? max.x : min.x, (corner & 2U) != 0 ? max.y : min.y,
                          (corner & 4U) != 0 ? max.z : min.z};
  }
  return corners;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Size() * 0.5F;
  // Absolute values give the axis-aligned box around the turned one: half sizes (1, 2, 3) turned
  // 90 degrees about y reach (3, 2, 1).
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

float Lerp(float from, float to, float share) {
  return glm::mix(from, to, Clamp01(share));
}

Vec2 Lerp(Vec2 from, Vec2 to, float share) {
  return glm::mix(from, to, Clamp01(share));
}

Vec3 Lerp(Vec3 from, Vec3 to, float share) {
  return glm::mix(from, to, Clamp01(share));
}

Color Lerp(Color from, Color to, float share) {
  return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

Quat Slerp(Quat from, Quat to, float share) {
  return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : kZero;
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength ? vector * (maxLength / length) : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + ClampLength(to - from, maxStep);
}

// Solves a critically damped spring exactly, so the path does not depend on the frame rate. From
// rest, one unit away, with smoothTime 1 and deltaTime 0.5, stiffness is 2, push is 1 and decay
// 0.368, leaving 0.736 to go.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4F);
  const float decay = std::exp(-stiffness * deltaTime);
  const Vec3 offset = from - to;
  const Vec3 push = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * push) * decay;
  return to + (offset + push) * decay;
}

// Applied to a vector, roll comes first, then pitch, then yaw; ToEuler relies on this order.
Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are one turn: call it yaw.
  if (level < 1e-4F) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
          PositiveDegrees(std::atan2(right.y, (rotation * kUp).y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to the view here; the sign makes x come out as kRight both straight up and
  // straight down.
  if (x == kZero) x = AnyPerpendicular(z) * (z.y < 0 ? 1.0F : -1.0F);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // For opposite directions the formula below shrinks to zero and cannot be normalized, so any
  // half turn across `from` serves.
  if (cosine < -0.99999F) return AngleAxis(180, AnyPerpendicular(from));
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float DeltaAngle(float from, float to) {
  // Takes the short way round: from 350 to 10 is 20, not -340.
  return std::remainder(to - from, 360.0F);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
