#pragma once

#include <array>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Axes are left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  bool operator==(const Color&) const = default;
};

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
  Vec3 min = kZero;
  Vec3 max = kZero;

  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }
  Bounds Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  /// Corner `i` has the maximum along x where bit 0 of `i` is set, along y for bit 1 and along z for bit 2.
  std::array<Vec3, 8> Corners() const;
  /// The smallest box that holds this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

constexpr float Clamp01(float value) {
  return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// The interpolations hold `share` between 0 and 1.
float Lerp(float from, float to, float share);
Vec2 Lerp(Vec2 from, Vec2 to, float share);
Vec3 Lerp(Vec3 from, Vec3 to, float share);
Color Lerp(Color from, Color to, float share);
Quat Slerp(Quat from, Quat to, float share);

/// `vector` at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that reaches `to` in about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, with every angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
  return Vec3(matrix * Vec4(point, 1));
}

}  // namespace engine
