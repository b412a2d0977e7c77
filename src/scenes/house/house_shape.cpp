/*
 * Turns a house's entry in a content document into a HouseShape, and works out from its few
 * numbers where the walls, openings, roof and paving lie. ReadHouseShape() takes the sizes first
 * and the openings last, because an opening is checked against the footprint and the openings
 * before it. The geometry is computed afresh at each call, mostly from Body(), so a changed field
 * needs no update elsewhere. The path and the yard spots depend on the front door, whose presence
 * the reader checks.
 */
#include "scenes/house/house_shape.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "platform/content_node.h"
#include "scenes/city/scenery.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using platform::ContentNode;

namespace {

constexpr int kMinCells = 12;
constexpr int kMaxWidth = 24;
constexpr int kMaxDepth = 18;
/// Bricks left between an opening and a corner.
constexpr int kCornerCells = 2;
constexpr float kStepReach = 0.5F;

int IntegerBetween(const ContentNode& node, int min, int max) {
  const int value = node.Integer();
  if (value < min || value > max) node.Fail(fmt::format("must be from {} to {}", min, max));
  return value;
}

bool IsFrontDoor(const Opening& opening) {
  return opening.kind == OpeningKind::kDoor && opening.side == Side::kFront && opening.storey == 0;
}

// Needs the footprint, the storey count and the openings read so far in `shape`. The kind gives
// the size and the bottom course within a storey; all three kinds end at course 7 of the storey's
// nine.
Opening ReadOpening(const ContentNode& node, const HouseShape& shape) {
  node.AllowOnly({"kind", "wall", "storey", "at"});
  auto opening = node["kind"].Choice<Opening>({
      {"door", {.kind = OpeningKind::kDoor, .course = 0, .cells = 3, .courses = 7}},
      {"window", {.kind = OpeningKind::kWindow, .course = 3, .cells = 4, .courses = 4}},
      {"small_window", {.kind = OpeningKind::kSmallWindow, .course = 4, .cells = 2, .courses = 3}},
  });
  opening.side = ReadSide(node["wall"]);
  opening.storey = node.Has("storey") ? IntegerBetween(node["storey"], 0, shape.storeys - 1) : 0;
  // A window on storey 1 starts at course 3 + 9 = 12.
  opening.course += opening.storey * kCoursesPerStorey;
  // A window of 4 cells in a wall of 12 may start at 2 to 6.
  opening.cell =
      IntegerBetween(node["at"], kCornerCells, shape.Wall(opening.side).cells - kCornerCells - opening.cells);
  for (const Opening& other : shape.openings) {
    // The strict comparison keeps at least one cell of wall between two openings: after a window
    // on cells 2 to 5, the next may start at 7, not at 6.
    const bool apart = opening.cell > other.cell + other.cells || other.cell > opening.cell + opening.cells;
    if (other.side == opening.side && other.storey == opening.storey && !apart)
      node["at"].Fail("touches another opening");
  }
  return opening;
}

RoofShape ReadRoof(const ContentNode& node) {
  node.AllowOnly({"shape", "ridge", "pitch", "chimney"});
  return {.kind = node["shape"].Choice<RoofKind>(
              {{"gable", RoofKind::kGable}, {"hip", RoofKind::kHip}, {"shed", RoofKind::kShed}}),
          .gableToStreet =
              node.Has("ridge") && node["ridge"].Choice<bool>({{"along_street", false}, {"toward_street", true}}),
          .pitch = static_cast<float>(IntegerBetween(node["pitch"], 10, 50)),
          .chimney = node["chimney"].Flag(true)};
}

HousePalette ReadPalette(const ContentNode& node) {
  if (node.Exists()) node.AllowOnly({"trim", "roof", "gable", "foundation"});
  return {.trim = ReadColor(node["trim"], palette::kWhite),
          .roof = ReadColor(node["roof"], palette::kSteel),
          .gable = ReadColor(node["gable"], palette::kCream),
          .foundation = ReadColor(node["foundation"], palette::kStone)};
}

// Zero inside the area; the height plays no part.
float GroundDistance(const Bounds& area, Vec3 point) {
  const Vec3 nearest = glm::clamp(point, area.min, area.max);
  return std::hypot(nearest.x - point.x, nearest.z - point.z);
}

}  // namespace

bool Opening::Covers(int wallCell, int wallCourse) const {
  return wallCell >= cell && wallCell < cell + cells && wallCourse >= course && wallCourse < course + courses;
}

Bounds HouseShape::Body() const {
  const Vec3 size = Vec3(width, 0, depth) * kCell;
  return {{-size.x / 2, 0, kHouseFront},
          {size.x / 2, kFloorLevel + kStoreyHeight * static_cast<float>(storeys), kHouseFront + size.z}};
}

Bounds HouseShape::Outline() const {
  return Body().Including(Body().max + kUp * RoofRise());
}

Bounds HouseShape::Room() const {
  const Bounds body = Body();
  return {body.min + Vec3(kCell, kFloorLevel, kCell),
          {body.max.x - kCell, kFloorLevel + kStoreyHeight, body.max.z - kCell}};
}

Bounds HouseShape::Path() const {
  const float x = PlaceOf(FrontDoor()).x;
  return {{x - kPathWidth / 2, 0, -kPlotDepth / 2}, {x + kPathWidth / 2, 0, kHouseFront - kStepReach}};
}

Bounds HouseShape::Apron() const {
  constexpr float kEnd = kHouseFront - kFoundationLip;
  // It is a whole number of tiles wide on each side of the path, so that their joints meet.
  const Bounds path = Path();
  // For 20 cells and a door at cell 9 the path runs from x = -0.825 to 1.175. The 2.675 to the
  // left corner round to 3 and the 2.325 to the right one to 2, so the strip runs from -3.825 to
  // 3.175.
  return {{path.min.x - std::round(path.min.x - Body().min.x), 0, kEnd - 1},
          {path.max.x + std::round(Body().max.x - path.max.x), 0, kEnd}};
}

// Measured across the ridge: a shed climbs over the whole span, the others over half. A gable 16
// cells deep at 35 degrees rises 2.8 * 0.7 = 1.96.
float HouseShape::RoofRise() const {
  int span = roof.gableToStreet ? width : depth;
  if (roof.kind == RoofKind::kHip) span = std::min(width, depth);
  const float run = static_cast<float>(span) * kCell / (roof.kind == RoofKind::kShed ? 1.0F : 2.0F);
  return run * std::tan(glm::radians(roof.pitch));
}

Vec3 HouseShape::TopSeenFrom(float pitch) const {
  const Bounds body = Body();
  const Bounds outline = Outline();
  const bool ridgeAcross =
      roof.kind == RoofKind::kHip ? depth <= width : roof.kind == RoofKind::kGable && !roof.gableToStreet;
  // A ridge that runs along the street hides the back of the roof from a view shallower than the roof, and shows it
  // above itself from a steeper one.
  if (!ridgeAcross) return {0, outline.max.y, outline.max.z};
  if (pitch > roof.pitch) return {0, body.max.y, body.max.z};
  return {0, outline.max.y, body.Center().z};
}

WallFrame HouseShape::Wall(Side side) const {
  const Vec3 low = Body().min;
  const Vec3 high = Body().max;
  constexpr float kHalf = kCell / 2;
  // Each origin lies half a cell in from the outer face, and the yaw makes Along() run to the
  // viewer's right, so cell numbers grow from left to right on every side.
  switch (side) {
    case Side::kFront: return {{low.x, kFloorLevel, low.z + kHalf}, 0, width};
    case Side::kRight: return {{high.x - kHalf, kFloorLevel, low.z}, -90, depth};
    case Side::kBack: return {{high.x, kFloorLevel, high.z - kHalf}, 180, width};
    case Side::kLeft: break;
  }
  return {{low.x + kHalf, kFloorLevel, high.z}, 90, depth};
}

// Doubling before the division keeps the half cell: 3 cells from cell 9 have their middle at 10.5.
Vec3 HouseShape::PlaceOf(const Opening& opening) const {
  return Wall(opening.side)
      .At(static_cast<float>(2 * opening.cell + opening.cells) / 2, static_cast<float>(opening.course));
}

// Needs a shape with a front door, as ReadHouseShape() leaves it. With several, the first in the
// list counts.
const Opening& HouseShape::FrontDoor() const {
  return *std::ranges::find_if(openings, IsFrontDoor);
}

HouseShape ReadHouseShape(const ContentNode& house) {
  HouseShape shape{.width = IntegerBetween(house["footprint"][0], kMinCells, kMaxWidth),
                   .depth = IntegerBetween(house["footprint"][1], kMinCells, kMaxDepth),
                   .storeys = IntegerBetween(house["storeys"], 1, 2),
                   .roof = ReadRoof(house["roof"]),
                   .palette = ReadPalette(house["palette"])};
  for (const ContentNode& opening : house["openings"].Items()) shape.openings.push_back(ReadOpening(opening, shape));
  if (std::ranges::none_of(shape.openings, IsFrontDoor)) house["openings"].Fail("needs a door in the front wall");
  return shape;
}

Side ReadSide(const ContentNode& node) {
  return node.Choice<Side>(
      {{"front", Side::kFront}, {"right", Side::kRight}, {"back", Side::kBack}, {"left", Side::kLeft}});
}

Color ReadColor(const ContentNode& node, Color fallback) {
  if (!node.Exists()) return fallback;
  const std::string text = node.Text();
  // Checked first because std::stoul alone would also take a sign, leading blanks or a number that
  // stops half-way.
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    node.Fail("must be a colour such as \"#D2694A\"");
  }
  return Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

Vec3 ReadYardSpot(const ContentNode& node, const HouseShape& shape, float radius) {
  const std::vector<float> at = node.Numbers(2);
  const Vec3 spot{at[0], 0, at[1]};
  // A circle that just touches is accepted. Beside a wall at x = 3.5, a radius of 0.5 allows x =
  // 4.
  if (std::abs(spot.x) + radius > kPlotWidth / 2 || std::abs(spot.z) + radius > kPlotDepth / 2) {
    node.Fail("is too near the plot's edge");
  }
  if (GroundDistance(shape.Body(), spot) < radius) node.Fail("is too near the house");
  if (GroundDistance(shape.Path(), spot) < radius) node.Fail("is too near the path");
  return spot;
}

}  // namespace scenes
