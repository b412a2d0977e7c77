/*
 * Checks that a moving camera shifts the shadow map by whole texels only, by projecting one fixed
 * world point for several eye positions and comparing where it lands.
 */
#include "engine/render/shadow_area.h"

#include <cmath>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace engine;

TEST(ShadowAreaTest, APointKeepsItsPlaceWithinItsTexelWhileTheCameraTravels) {
  const auto texelOf = [](Vec3 eye) {
    const ShadowArea area = FitShadowArea({.position = eye, .rotation = FromEuler({45, 0, 0})}, 9.0F / 16, 0);
    const Vec3 clip = TransformPoint(area.SunViewProjection(Normalized({-1, 2, -1})), {0.3F, 0, 0.7F});
    EXPECT_LT(glm::length(Vec2(clip)), 0.8F) << "the middle of the view lies well inside the map";
    // Clip space is 2 units wide, so half the map size turns it into texels.
    return Vec2(clip) * (kShadowMapSize / 2.0F);
  };
  const Vec2 first = texelOf({0, 8, -8});
  for (const Vec3 eye : {Vec3(0.013F, 8, -8), Vec3(0.71F, 8.01F, -7.37F), Vec3(-1.9F, 8, -9.21F)}) {
    const Vec2 shift = texelOf(eye) - first;
    EXPECT_NEAR(shift.x, std::round(shift.x), 0.01F);
    EXPECT_NEAR(shift.y, std::round(shift.y), 0.01F);
  }
}

}  // namespace
}  // namespace test
