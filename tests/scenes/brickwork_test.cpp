/*
 * Lays the bricks of every side of three house sizes and tallies them per ground cell and course
 * in one map that the sides share, so a corner laid by two sides shows as a second brick and a gap
 * as too small a total.
 */
#include "scenes/house/pieces/brickwork.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace engine;
using namespace scenes;

TEST(Brickwork, FillsEveryCellOnceCornersIncludedButForOpeningsAndLintels) {
  for (const auto& [width, depth] : {std::pair{12, 12}, {13, 15}, {24, 17}}) {
    const Opening window{
        .kind = OpeningKind::kWindow, .side = Side::kRight, .cell = 3, .course = 3, .cells = 4, .courses = 4};
    const HouseShape shape{.width = width, .depth = depth, .openings = {window}};
    std::map<std::tuple<long, int, long>, int> filled;
    for (const Side side : kAllSides) {
      const Brickwork work(shape, side);
      for (int course = 0; course < kCoursesPerStorey; ++course) {
        for (const Stretch& brick : work.BricksOf(course)) {
          for (int cell = brick.cell; cell < brick.End(); ++cell) {
            // The cell's middle, in cells from the body's corner, rounds to the same key whichever
            // side reaches it.
            const Vec3 at = (work.Frame().At(static_cast<float>(cell) + 0.5F, 0) - shape.Body().min) / kCell;
            const int bricksHere = ++filled[{std::lround(at.x - 0.5F), course, std::lround(at.z - 0.5F)}];
            EXPECT_EQ(bricksHere, 1);
            EXPECT_FALSE(side == window.side && window.Covers(cell, course));
          }
        }
      }
    }
    constexpr int kWindowAndLintel = 4 * 4 + 6;
    // A 12 by 12 house has 2 * 24 - 4 = 44 cells a course, as two sides share each corner.
    EXPECT_EQ(std::ssize(filled), (2 * (width + depth) - 4) * kCoursesPerStorey - kWindowAndLintel);
  }
}

}  // namespace
}  // namespace test
