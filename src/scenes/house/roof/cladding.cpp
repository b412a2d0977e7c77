/*
 * Covers a roof slope with rows of like units, such as boards, sheets and tiles, and returns them
 * as meshes gathered into patches. A Cladding carries a pointer to the function that models one
 * unit; Clad stretches the unit's size until a whole number fills the slope, calls the function
 * for each place in the grid, cuts the result to the slope and adds it to a patch. The unit
 * functions work from the origin, with x along the eave and z up the slope.
 */
#include "scenes/house/roof/cladding.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "platform/content_node.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kUntinted{0.97F, 0.97F, 0.97F};
constexpr float kEdgeShade = 0.62F;
/// Of a unit's upper end, in the shadow of the next row.
constexpr float kLappedShade = 0.8F;
constexpr float kBoardThickness = 0.05F;
/// As a unit's size: one unit runs the whole way.
constexpr float kWhole = 100;

/// Runs a profile (share of the width, height) up the slope. Its lower end rests `lap` high, on the row below.
void AddProfile(MeshBuilder& model, std::initializer_list<Vec2> profile, float lap, Vec2 size, Color color) {
  // Only the lower end is raised by `lap`; the upper end stays low, to go under the foot of the
  // next row.
  const auto foot = [&](Vec2 point) { return Vec3(point.x * size.x, point.y + lap, 0); };
  const auto head = [&](Vec2 point) { return Vec3(point.x * size.x, point.y, size.y); };
  const float crest = std::ranges::max(profile, {}, [](Vec2 point) { return point.y; }).y;
  std::vector<Vec3> end{{size.x, 0, 0}, kZero, foot(*profile.begin())};
  for (const Vec2* to = profile.begin() + 1; to != profile.end(); ++to) {
    const Vec2 from = *(to - 1);
    // 0 on the crest and 1 at the bottom: a barrel tile's flank, from 0 to 0.1, gets 0.5 and so
    // 0.9 of the colour. A flat profile has a crest of 0, which must not be divided by.
    const float depth = crest > 0 ? 1 - (from.y + to->y) / (2 * crest) : 0;
    model.Face({foot(from), head(from), head(*to), foot(*to)}, color).Paint([&](const Vertex& corner) {
      return color.Shaded((1 - 0.2F * depth) * (corner.position.z > 0 ? kLappedShade : 1));
    });
    end.push_back(foot(*to));
  }
  model.Face(end, color.Shaded(kEdgeShade));
}

void AddRibbedSheet(MeshBuilder& model, Vec2 size, Color color) {
  model.Plane(size, color, {.at = Vec3(size.x, 0.04F, size.y) * 0.5F});
  model.Prism({0.15F, 0.1F, size.y}, color.Shaded(0.92F), {.at = Vec3(size.x, 0.04F, size.y) * 0.5F});
}

void AddBarrelTile(MeshBuilder& model, Vec2 size, Color color) {
  AddProfile(model, {{0, 0}, {0.26F, 0.1F}, {0.74F, 0.1F}, {1, 0}}, 0.07F, size, color);
}

void AddLappedRow(MeshBuilder& model, Vec2 size, Color color) {
  AddProfile(model, {{0, 0}, {1, 0}}, 0.1F, size, color);
}

/// Its rounded tab hangs over the row below.
void AddShingle(MeshBuilder& model, Vec2 size, Color color) {
  constexpr float kThickness = 0.045F;
  constexpr float kLap = 0.09F;
  // The height falls up the slope, from 0.1 at z 0 to 0.01 at z 1. The tab, at z -0.36, reaches
  // out of the unit's own cell and is about 0.13 high.
  const auto at = [&](float x, float z) { return Vec3(x * size.x, 0.01F + (1 - z) * kLap, z * size.y); };
  const std::vector<Vec3> outline{at(1, 0), at(0.74F, -0.36F), at(0.26F, -0.36F), at(0, 0), at(0, 1), at(1, 1)};
  model.Face(outline, color).Gradient(color.Shaded(kLappedShade), color);
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec3 down = -kUp * kThickness;
    model.Face({outline[i + 1], outline[i], outline[i] + down, outline[i + 1] + down}, color.Shaded(kEdgeShade));
  }
}

void AddBoard(MeshBuilder& model, Vec2 size, Color color) {
  constexpr Vec2 kGap{0.012F, 0.018F};
  model.Span({kGap.x, 0, kGap.y}, {size.x - kGap.x, kBoardThickness, size.y - kGap.y}, color);
}

Cladding OnPlanks(Cladding::Unit unit, Vec2 size, float variety, bool staggered = false) {
  return {.unit = unit,
          .size = size,
          .staggered = staggered,
          .color = kUntinted,
          .takesPaint = true,
          .variety = variety,
          .level = kPlankTop};
}

/// Which of the equal parts of `length` holds `position`.
int PartAt(float position, float length, int parts) {
  // The clamp takes in positions on or past the ends: with a length of 6 in 3 parts, position 6
  // gives 3 and becomes 2.
  return std::clamp(static_cast<int>(position / length * static_cast<float>(parts)), 0, parts - 1);
}

}  // namespace

Covering ReadCovering(const platform::ContentNode& name) {
  return name.Choice<Covering>({
      {"metal", {OnPlanks(AddRibbedSheet, {0.44F, 1.5F}, 0.015F), OnPlanks(AddRibbedSheet, {0.5F, kWhole}, 0.015F)}},
      {"tiles", {OnPlanks(AddBarrelTile, {0.4F, 0.56F}, 0.05F), OnPlanks(AddBarrelTile, {0.55F, 1.2F}, 0.04F)}},
      {"shingles",
       {OnPlanks(AddShingle, {0.5F, 0.42F}, 0.06F, true), OnPlanks(AddLappedRow, {1.4F, 0.5F}, 0.04F, true)}},
  });
}

Cladding Boards(float top) {
  return {.unit = AddBoard, .size = {2.4F, 0.46F}, .color = palette::kPaleWood, .level = top - kBoardThickness};
}

std::vector<MeshBuilder> Clad(const Slope& slope, const Cladding& cladding, Vec2 patchSize) {
  const Vec2 area{2 * slope.halfEave, slope.length};
  const glm::ivec2 count{CountAlong(area.x, cladding.size.x), CountAlong(area.y, cladding.size.y)};
  const Vec2 size = area / Vec2(count);
  // There are no more bands than rows, so each band has a row: 5 rows in 2 bands go to 0, 0, 0, 1,
  // 1.
  const int bands = std::min(CountAlong(area.y, patchSize.y), count.y);

  std::map<std::pair<int, int>, MeshBuilder> patches;
  for (int row = 0; row < count.y; ++row) {
    const bool shifted = cladding.staggered && row % 2 == 1;
    const int band = row * bands / count.y;
    // Measured half-way up the band, so that no patch at a hip is a mere sliver.
    const float width = 2 * slope.HalfWidthAt((static_cast<float>(band) + 0.5F) / static_cast<float>(bands) * area.y);
    // A shifted row starts half a unit further left and needs one unit more to reach the other
    // end; Fit cuts off what overhangs.
    for (int column = 0; column < count.x + (shifted ? 1 : 0); ++column) {
      const Vec2 corner = (Vec2(column, row) - Vec2(shifted ? 0.5F : 0, 0)) * size - Vec2(slope.halfEave, 0);
      MeshBuilder unit;
      cladding.unit(unit, size, Vary(cladding.color, row * 31 + column, cladding.variety));
      const Mesh fitted = slope.Fit(unit.All().Move({.at = {corner.x, cladding.level, corner.y}}));
      // A unit wholly outside the slope is dropped before the map is indexed, which could
      // otherwise gain an empty patch.
      if (fitted.indices.empty()) continue;
      patches[{band, PartAt(corner.x + (size.x + width) / 2, width, CountAlong(width, patchSize.x))}].Add(fitted);
    }
  }

  std::vector<MeshBuilder> ordered;
  ordered.reserve(patches.size());
  // The map sorts by band and then by place along the row, which gives the order from the eave up.
  for (auto& [where, patch] : patches) ordered.push_back(std::move(patch));
  return ordered;
}

int CountAlong(float length, float size) {
  // Rounds to the nearest: 2.8 gives 3, while 0.2 gives 0 and is raised to 1, so that a length can
  // be divided by the count.
  return std::max(static_cast<int>(std::lround(length / size)), 1);
}

}  // namespace scenes
