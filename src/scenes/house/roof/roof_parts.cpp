/*
 * Builds the pieces of a roof as separate meshes, one list for each step of the work from the wall
 * plates to the trim. Rafters, fascias and bargeboards are laid out in a slope's own space and cut
 * to it by Slope::Fit, while trusses, the ridge beam and the chimney take their places from
 * RoofLayout::At and HeightAt. The order within a list matters, since DrillWork pairs a mirror
 * with the part just before it. The flags on a part tell it what to tint and which ghosts to
 * shrink.
 */
#include "scenes/house/roof/roof_parts.h"

#include <algorithm>
#include <cmath>

#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float kRafterWidth = 0.14F;
constexpr float kRafterSpacing = 0.72F;
constexpr Vec2 kMainBeam{0.2F, 0.22F};
constexpr Color kFrameWood = Color::Hex(0xB07F4B);
constexpr float kGableThickness = 0.2F;
// Caps take their overlap from this and bargeboards their width, so changing it moves more than
// the fascia.
constexpr float kFasciaThickness = 0.08F;
constexpr float kGutterWidth = 0.27F;
constexpr Vec2 kPlankPatch{2.4F, 1};
constexpr Vec2 kSheetPatch{1.3F, 1.4F};

void AddPart(RoofParts& parts, const MeshBuilder& model) {
  parts.push_back({.mesh = model.Build("Roof part")});
}

/// Facing -z, around `at`.
void AddAtticWindow(MeshBuilder& wall, Vec3 at, Color trim) {
  constexpr float kRadius = 0.3F;
  const Place upright{.at = at, .turn = {-90, 0, 0}};
  wall.Disc(kRadius, kGlass.Shaded(0.85F), upright).Torus(kRadius, 0.06F, trim, upright);
  // The upright bar is 0.005 deeper than the level one, so that their faces do not flicker where
  // they cross.
  wall.Box({2 * kRadius, 0.04F, 0.04F}, trim, {.at = at}).Box({0.04F, 2 * kRadius, 0.045F}, trim, {.at = at});
}

/// Battened boarding that fills the space between a wall and the rafters. `place` is the middle of its outer foot.
void AddGable(MeshBuilder& head, const RoofLayout& roof, const Place& place, float half) {
  constexpr float kLowestGable = 0.1F;
  constexpr float kLowestWithWindow = 1.3F;
  const Vec3 along = FromEuler(place.turn) * kRight;
  // The space from the foot up to the rafters' underside, `x` along the wall. The floor of 0.01
  // keeps the outline from folding over where the roof comes down to the plate.
  const auto rise = [&](float x) { return std::max(roof.HeightAt(place.at + along * x) - place.at.y, 0.01F); };
  // Walls that the rafters rest on have next to no space to fill and keep just their plate.
  if (rise(0) < kLowestGable) return;

  const HousePalette& colors = roof.Shape().palette;
  std::vector<Vec2> outline{{-half, rise(-half)}, {-half, 0}, {half, 0}, {half, rise(half)}};
  // The peak closes the outline between its two upper corners. Under a shed the top edge is one
  // straight line, so it needs no extra point.
  if (!roof.IsShed()) outline.emplace_back(0, rise(0));
  MeshBuilder wall;
  wall.Extrude(outline, kGableThickness, colors.gable, {.at = kForward * (kGableThickness / 2)});
  for (const float x : Spread(half - kCell, kCell)) {
    wall.Block({0.06F, rise(x), 0.05F}, colors.gable.Shaded(0.9F), {.at = kRight * x});
  }
  // At the least rise of 1.3 the middle sits 0.49 up, so the pane of radius 0.3 reaches from 0.19
  // to 0.79 and stays inside the boarding.
  if (!roof.IsShed() && rise(0) > kLowestWithWindow) AddAtticWindow(wall, {0, rise(0) * 0.38F, -0.04F}, colors.trim);
  head.Add(wall, place);
}

/// A tie beam from wall to wall, and the post that it carries.
void AddTruss(MeshBuilder& frame, const RoofLayout& roof, float alongRidge) {
  // Half a plate brings the beam's axis to the middle of the plates' height; the further 0.01
  // keeps the two from sharing a top face.
  const Vec3 sink = -kUp * (kWallPlateHeight / 2 + 0.01F);
  const Vec3 foot = roof.At(alongRidge, 0);
  frame.Beam(roof.At(alongRidge, -0.95F) + sink, roof.At(alongRidge, 0.95F) + sink, {0.18F, kWallPlateHeight},
             kFrameWood);
  // The post starts 0.07 below the plates' top and is 0.05 short, so it ends 0.12 under the
  // rafters, just inside the ridge beam, whose axis runs 0.02 under them.
  frame.Block({0.15F, roof.HeightAt(foot) - foot.y - 0.05F, 0.15F}, kFrameWood, {.at = foot + sink});
}

MeshBuilder Rafter(const Slope& slope, float x) {
  MeshBuilder timber;
  // Drawn past the ridge and square at the ends; Fit gives it the plumb cut there and, on a hip,
  // the slanting one at the side. The shade hangs on the position, so a rebuild gives the same
  // timber.
  timber.Span({x - kRafterWidth / 2, 0, 0}, {x + kRafterWidth / 2, kRafterTop, slope.length},
              Vary(kTimber, static_cast<int>(x * 10)));
  return MeshBuilder().Add(slope.Fit(timber));
}

void AddCaps(RoofParts& parts, const RoofLayout& roof, const RoofSeam& seam) {
  constexpr float kCapLength = 1.3F;
  constexpr float kRadius = 0.15F;
  // Lift turns the layer's thickness into a height straight up; the quarter radius beds the cap
  // into the covering.
  const Vec3 lift = kUp * (roof.Lift(kCoveringTop) - kRadius / 4);
  const int count = CountAlong(glm::distance(seam.from, seam.to), kCapLength);
  const Vec3 step = (seam.to - seam.from) / static_cast<float>(count);
  const Vec3 overlap = Normalized(step) * kFasciaThickness;
  // A hip goes in as one part with all its caps, while a level ridge gives one part for each cap.
  const bool isHip = step.y > 0.01F;
  std::vector<MeshBuilder> caps(isHip ? 1 : static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Each cap reaches 0.12 past both ends of its step, so neighbours overlap by 0.24. The
    // alternating radius keeps their surfaces apart there, and the pale grey leaves the colour to
    // the paint.
    const Vec3 from = seam.from + lift + step * static_cast<float>(i);
    caps[isHip ? 0 : static_cast<std::size_t>(i)].Rod(from - overlap * 1.5F, from + step + overlap * 1.5F,
                                                      kRadius * (i % 2 == 0 ? 1 : 0.9F),
                                                      Vary({0.88F, 0.88F, 0.88F}, i, 0.03F));
  }
  AddParts(parts, caps, true);
}

/// The board along the eave, with its gutter.
MeshBuilder Fascia(const Slope& slope, Color trim) {
  // Outside the eave line a hip's mitre still widens, so the board starts too long and Fit trims
  // it to meet its neighbour at the corner.
  const float half = slope.halfEave + (slope.hipped ? 2 * kRoofTop : 0);
  MeshBuilder board;
  board.Span({-half, -0.03F, -kFasciaThickness}, {half, kPlankTop, 0}, trim);
  board.Span({-half, 0.06F, -kGutterWidth}, {half, kRafterTop, -kFasciaThickness}, trim.Shaded(0.8F));
  // The gutter's lip, higher than the trough behind it and 0.01 further out.
  board.Span({-half, 0.05F, -kGutterWidth - 0.01F}, {half, kPlankTop + 0.05F, kFasciaThickness - kGutterWidth}, trim);
  return MeshBuilder().Add(slope.Fit(board));
}

/// The board along a shed's upper edge.
MeshBuilder HeadBoard(const Slope& slope, Color trim) {
  MeshBuilder board;
  board.Span({-slope.halfEave, -0.03F, slope.length - kFasciaThickness},
             {slope.halfEave, kRoofTop - 0.01F, slope.length + 0.01F}, trim);
  // Placed without Fit, whose plumb cut at the end of the run would shave off the board's outer
  // edge.
  return MeshBuilder().Add(board, slope.place);
}

/// The board up one side of a slope.
MeshBuilder Bargeboard(const Slope& slope, float side, Color trim) {
  MeshBuilder board;
  // Starts at -0.29, just beyond the gutter's lip at -0.28, so that it covers the gutter's end.
  board.Span({side * (slope.halfEave - 0.02F), -0.05F, -kGutterWidth - 0.02F},
             {side * (slope.halfEave + kFasciaThickness), kRoofTop, slope.length}, trim);
  // The board stands 0.08 outside the slope, which Fit would cut away without the slack of 0.16.
  return MeshBuilder().Add(slope.Fit(board, 2 * kFasciaThickness));
}

MeshBuilder Chimney(const RoofLayout& roof) {
  constexpr float kSide = 0.66F;
  constexpr float kBrickHeight = 0.22F;
  constexpr float kClearance = 1.05F;
  // Behind the ridge, or on the upper half of a shed. On a hip it stands nearer the middle, away
  // from the end slope.
  const Vec3 spot = roof.At(roof.Slopes().front().hipped ? 0.3F : 0.55F, 0.42F);
  const float base = roof.HeightAt(spot) - 0.25F;
  // The 0.25 by which the base is sunk is added again, so the stack rises about 1.05 over the
  // covering, give or take the rounding to whole courses.
  const int courses = CountAlong(roof.Lift(kCoveringTop) + kClearance + 0.25F, kBrickHeight);
  const float top = static_cast<float>(courses) * kBrickHeight;

  MeshBuilder stack;
  stack.Block({kSide - 0.04F, top, kSide - 0.04F}, kMortar);
  for (int course = 0; course < courses; ++course) {
    for (const int side : {-1, 1}) {
      // Every other course is turned by a quarter, so that the joints do not line up.
      const Quat turn = AngleAxis(course % 2 == 0 ? 0 : 90, kUp);
      // A brick is 0.314 wide with its middle at 0.173, so it spans 0.016 to 0.33: a joint of
      // 0.032 between the two, and outer faces 0.02 proud of the mortar core.
      const Vec3 at = turn * Vec3(static_cast<float>(side) * (kSide / 4 + 0.008F), 0, 0);
      stack.Block({kSide / 2 - 0.016F, kBrickHeight - 0.03F, kSide}, Vary(kBrick, course * 3 + side),
                  {.at = at + kUp * (static_cast<float>(course) * kBrickHeight), .turn = ToEuler(turn)});
    }
  }
  stack.BevelBox({kSide + 0.18F, 0.14F, kSide + 0.18F}, 0.03F, kStone, {.at = kUp * (top + 0.05F)});
  stack.Frustum(0.19F, 0.15F, 0.3F, kClay, {.at = kUp * (top + 0.1F)}, 8);
  // The pot ends at `top` + 0.4; the dark disc lies 0.005 above that to show as its opening.
  stack.Disc(0.11F, kInk, {.at = kUp * (top + 0.405F)}, 8);
  return stack.All().Move({.at = {spot.x, base, spot.z}});
}

}  // namespace

RoofParts WallHeads(const RoofLayout& roof) {
  constexpr float kProud = 0.04F;
  const HouseShape& shape = roof.Shape();
  RoofParts parts;
  for (const Side side : kAllSides) {
    const WallFrame wall = shape.Wall(side);
    const float half = static_cast<float>(wall.cells) * kCell / 2;
    const Vec3 top = wall.At(static_cast<float>(wall.cells) / 2, static_cast<float>(shape.storeys * kCoursesPerStorey));
    const Vec3 turn{0, wall.yaw, 0};
    const bool ownsCorners = side == Side::kFront || side == Side::kBack;
    // Front and back plates run through the corners. The side plates stop a wall's thickness and
    // 0.04 short, right at the inner face of those, so that they butt and do not overlap.
    const float plateLength = 2 * (ownsCorners ? half + kProud : half - kCell - kProud);
    MeshBuilder head;
    head.Block({plateLength, kWallPlateHeight, kCell + 2 * kProud}, kFrameWood, {.at = top, .turn = turn});
    AddGable(head, roof, {.at = top + wall.Outward() * (kCell / 2) + kUp * kWallPlateHeight, .turn = turn},
             half - 0.01F);
    AddPart(parts, head);
  }
  return parts;
}

RoofParts MainBeams(const RoofLayout& roof) {
  const Slope& front = roof.Slopes().front();
  // The ridge's end as a share of the wall's half length. A gable roof's ridge overhangs the wall,
  // say 4.32 / 4 = 1.08, and is held to 0.98 so that the beam ends inside; a hip with half a ridge
  // of 1 gives 0.25.
  const float reach = std::min(front.HalfWidthAt(front.length) / front.halfWall, 0.98F);
  const auto under = [&](float along) {
    const Vec3 point = roof.At(along, 0);
    return Vec3(point.x, roof.HeightAt(point) - 0.02F, point.z);
  };
  MeshBuilder ridge;
  // A square hip has no ridge to carry, but the trusses below still give this part a mesh.
  if (reach > 0.01F) ridge.Beam(under(-reach), under(reach), kMainBeam, kFrameWood);
  for (const float end : {-1.0F, 1.0F}) AddTruss(ridge, roof, end * (front.hipped ? reach : 0.35F));

  RoofParts parts;
  AddPart(parts, ridge);
  for (const RoofSeam& seam : roof.Seams()) {
    // The level ridge already has its beam; just the rising hips are left.
    if (seam.to.y - seam.from.y < 0.01F) continue;
    AddPart(parts, MeshBuilder().Beam(seam.from + kUp * 0.06F, seam.to + kUp * 0.06F, kMainBeam, kFrameWood));
  }
  return parts;
}

RoofParts Rafters(const RoofLayout& roof) {
  const std::vector<Slope>& slopes = roof.Slopes();
  const auto positions = [](const Slope& slope) {
    // On a hip the outermost rafter keeps half a spacing from the corner, where the hip beam comes
    // down. Otherwise its outer face stands 0.02 outside the wall.
    return Spread(slope.halfWall - (slope.hipped ? kRafterSpacing / 2 : kRafterWidth / 2 - 0.02F), kRafterSpacing);
  };
  RoofParts parts;
  for (const float x : positions(slopes[0])) {
    AddPart(parts, Rafter(slopes[0], x));
    // The second slope faces the other way, so its x axis is reversed and -x is straight across
    // the ridge. The mirror has to follow its owner directly.
    if (!roof.IsShed()) parts.push_back({.mesh = Rafter(slopes[1], -x).Build("Roof part"), .isMirror = true});
  }
  for (std::size_t end = 2; end < slopes.size(); ++end) {
    for (const float x : positions(slopes[end])) AddPart(parts, Rafter(slopes[end], x));
  }
  return parts;
}

RoofParts Planks(const RoofLayout& roof) {
  RoofParts parts;
  // Kept 0.005 under the nominal top, which is the level of the fascia's upper edge.
  for (const Slope& slope : roof.Slopes()) AddPatches(parts, slope, Boards(kPlankTop - 0.005F), kPlankPatch);
  return parts;
}

RoofParts Sheets(const RoofLayout& roof, const Cladding& covering) {
  RoofParts parts;
  for (const Slope& slope : roof.Slopes()) AddPatches(parts, slope, covering, kSheetPatch);
  return parts;
}

RoofParts Trim(const RoofLayout& roof) {
  const Color trim = roof.Shape().palette.trim;
  RoofParts parts;
  for (const RoofSeam& seam : roof.Seams()) AddCaps(parts, roof, seam);
  for (const Slope& slope : roof.Slopes()) {
    AddPart(parts, Fascia(slope, trim));
    // A shed has no second slope to close its upper edge.
    if (roof.IsShed()) AddPart(parts, HeadBoard(slope, trim));
    if (!slope.hipped) AddParts(parts, {Bargeboard(slope, -1, trim), Bargeboard(slope, 1, trim)});
  }
  if (roof.Shape().roof.chimney) AddPart(parts, Chimney(roof));
  return parts;
}

void AddParts(RoofParts& parts, const std::vector<MeshBuilder>& models, bool takesPaint) {
  for (const MeshBuilder& model : models) parts.push_back({.mesh = model.Build("Roof part"), .takesPaint = takesPaint});
}

void AddPatches(RoofParts& parts, const Slope& slope, const Cladding& cladding, Vec2 patchSize) {
  for (const MeshBuilder& patch : Clad(slope, cladding, patchSize)) {
    // The patch flag makes DrillWork show a smaller ghost, which leaves gaps between neighbouring
    // patches.
    parts.push_back({.mesh = patch.Build("Roof patch"), .takesPaint = cladding.takesPaint, .isPatch = true});
  }
}

void Merge(MeshBuilder& model, const RoofParts& parts, Color paint) {
  // Here the paint goes into the merged model, while parts that the drill brings in get it as a
  // tint on their renderer.
  for (const RoofPart& part : parts) model.Add(part.mesh, {}, part.takesPaint ? paint : Color{});
}

std::vector<float> Spread(float half, float spacing) {
  // Both ends get a position, so there is one more than there are gaps, and the spacing gives way
  // to fit: a half of 3 with 5 gaps steps by 1.2 from -3 to 3. The count must be at least 1, as it
  // is a divisor below.
  const int gaps = CountAlong(2 * half, spacing);
  std::vector<float> positions;
  for (int i = 0; i <= gaps; ++i)
    positions.push_back(Lerp(-half, half, static_cast<float>(i) / static_cast<float>(gaps)));
  return positions;
}

}  // namespace scenes
