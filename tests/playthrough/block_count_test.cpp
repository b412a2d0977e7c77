/*
 * Checks the counter that works out how many pixels, strips and blocks of the screen each kind of
 * triangle covers and how many of them are shaded. Triangles are given in pixels, turned into clip
 * space and added under a name, whose tally is then read back. The order of adding matters, since
 * what was added before can hide what comes after.
 */
#include "playtest/block_count.h"

#include <vector>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace engine;
using playtest::BlockCount;
using playtest::DrawnFaces;

constexpr int kWidth = 32;
constexpr int kHeight = 16;

/// A triangle over those pixels, at a depth from 0 to 1, in clip space.
std::vector<Vec4> Triangle(Vec2 a, Vec2 b, Vec2 c, float depth = 0.5F) {
  const auto corner = [depth](Vec2 pixel) {
    // Pixel 0 becomes -1 and pixel 32 of 32 becomes 1; depth 0.5 becomes 0. With w at 1 the later
    // division changes nothing.
    return Vec4(pixel.x / kWidth * 2 - 1, pixel.y / kHeight * 2 - 1, depth * 2 - 1, 1);
  };
  return {corner(a), corner(b), corner(c)};
}

/// Counter-clockwise, over the whole screen.
std::vector<Vec4> Screen(float depth) {
  // Twice as wide and four times as high as the screen, so its slanted side passes clear of the
  // far corner: 32 + 16 = 48 is below 64.
  return Triangle({0, 0}, {64, 0}, {0, 64}, depth);
}

TEST(TheBlockCount, CountsTheWholeBlockAndStripThatASpeckTouches) {
  BlockCount count(kWidth, kHeight);
  count.Add("speck", Triangle({5.1F, 5.1F}, {5.9F, 5.1F}, {5.1F, 5.9F}), DrawnFaces::kCounterClockwise);
  count.Add("screen", Screen(0.5F), DrawnFaces::kCounterClockwise);
  const BlockCount::Tally speck = count.Kinds().at("speck");
  EXPECT_EQ(speck.triangles, 1);
  EXPECT_EQ(speck.blocks, 1);
  EXPECT_EQ(speck.pixels, 1);
  EXPECT_EQ(speck.shadedStrips, 1);
  const BlockCount::Tally screen = count.Kinds().at("screen");
  // 32 * 16 = 512 pixels make 32 blocks of 16 or 64 strips of 8.
  EXPECT_EQ(screen.blocks, 32);
  EXPECT_EQ(screen.pixels, kWidth * kHeight);
  EXPECT_EQ(screen.shadedStrips, 64);
}

TEST(TheBlockCount, ShadesOnlyWhatTheDepthTestLeaves) {
  BlockCount count(kWidth, kHeight);
  count.Add("near", Screen(0.3F), DrawnFaces::kCounterClockwise);
  count.Add("far", Screen(0.7F), DrawnFaces::kCounterClockwise);
  // The last argument keeps the glass from writing its depth. The next screen, at 0.25, lies
  // behind it but before the one at 0.3, so it must be shaded in full.
  count.Add("glass", Screen(0.2F), DrawnFaces::kCounterClockwise, false);
  count.Add("nearer", Screen(0.25F), DrawnFaces::kCounterClockwise);
  EXPECT_EQ(count.Kinds().at("far").blocks, 32);
  EXPECT_EQ(count.Kinds().at("far").shadedBlocks, 0);
  EXPECT_EQ(count.Kinds().at("glass").shadedBlocks, 32);
  EXPECT_EQ(count.Kinds().at("nearer").shadedBlocks, 32) << "what writes no depth hides nothing";
}

TEST(TheBlockCount, LeavesOutBacksAndWhatLiesBehindTheEye) {
  BlockCount count(kWidth, kHeight);
  const std::vector<Vec4> clockwise = Triangle({0, 0}, {0, 64}, {64, 0});
  count.Add("back", clockwise, DrawnFaces::kCounterClockwise);
  count.Add("front", clockwise, DrawnFaces::kClockwise);
  count.Add("either", Screen(0.5F), DrawnFaces::kBoth);
  // Its far corner lies behind the eye, where w is below 0, and what is left of it hides the lower half of the screen.
  const std::vector<Vec4> crossing{Vec4(-1, -1, 0, 1), Vec4(3, -1, 0, 1), Vec4(-2, 6, -4, -2)};
  BlockCount behind(kWidth, kHeight);
  behind.Add("crossing", crossing, DrawnFaces::kBoth);
  behind.Add("screen", Screen(0.9F), DrawnFaces::kBoth);
  // On the crossing triangle z / w is -1 - y / w: 0 at the bottom of the screen and -1, the near
  // plane, at half height. Above that it is cut away, so 256 of the 512 pixels behind stay shaded.
  EXPECT_EQ(behind.Kinds().at("screen").shadedPixels, kWidth * kHeight / 2);
}

}  // namespace
}  // namespace test
