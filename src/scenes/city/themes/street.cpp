/*
 * Lays out the street that city themes share, in the colours and models of a given style. It works
 * on a cross-section along z, from the plots over near pavement, road and far pavement to the
 * verge, and repeats things along x by plot and by border. Flat things are stacked a thin layer
 * apart so that they do not fight over one plane. Walls and paths take their ground before the
 * verges are strewn; clearing the views is a separate call, for which the theme picks the moment.
 */
#include "scenes/city/themes/street.h"

#include <algorithm>
#include <cmath>

#include "scenes/city/scenery.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/props.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

// The street's cross-section, as z.
constexpr float kPlotFront = -kPlotDepth / 2;
// These run away from the plots, so each must be less than the one before: a strip is laid from
// the lesser z, its front, to the greater.
constexpr float kNearKerb = -10.1F;
constexpr float kFarKerb = -15;
constexpr float kStreetEdge = -16.4F;
constexpr float kRoadMiddle = (kNearKerb + kFarKerb) / 2;
constexpr float kKerbWidth = 0.26F;
constexpr float kPavementHeight = 0.06F;
/// One flat thing lies this far above another.
constexpr float kLayer = 0.012F;

/// Slabs, kerbstones and markings are laid between these x only; beyond them the street is plain.
constexpr float kDetailStart = -42;
constexpr float kDetailEnd = 90;
/// How far from a plot's middle a camera may stand.
constexpr float kCameraReach = 17.5F;

void AddFlat(MeshBuilder& mesh, Area area, float y, Color color) {
  const Vec2 middle = (area.min + area.max) / 2.0F;
  mesh.Plane(area.max - area.min, color, {.at = {middle.x, y, middle.y}});
}

void AddLawn(Landscape& land, Vec3 centre, Color color) {
  constexpr int kStripes = 7;
  constexpr float kStripe = kPlotWidth / kStripes;
  std::vector<LawnStripe> stripes;
  for (int i = 0; i < kStripes; ++i) {
    // Only the x of the centre counts here. The stripes run from kPlotFront to -kPlotFront, so
    // they fill the plot only if its centre is at z = 0.
    const float x = centre.x - kPlotWidth / 2 + kStripe * i;
    stripes.push_back({{{x, kPlotFront}, {x + kStripe, -kPlotFront}}, color.Shaded(i % 2 == 0 ? 1.025F : 0.99F)});
  }
  land.AddLawn(std::move(stripes));
  const Vec2 middle{centre.x, centre.z}, half{kPlotWidth / 2, kPlotDepth / 2};
  land.Inlay({middle - half, middle + half});
}

void AddPaving(Landscape& land, float front, float back, float y, const Paving& paving) {
  constexpr float kJoint = 0.035F;
  const bool hasSlabs = paving.slab.x > 0;
  AddFlat(land.LongGround(), {{-kLandReach, front}, {kDetailStart, back}}, y, paving.color);
  // With slabs the middle part is darkened, as it shows through as the joints between them.
  AddFlat(land.LongGround(), {{kDetailStart, front}, {kDetailEnd, back}}, y, paving.color.Shaded(hasSlabs ? 0.9F : 1));
  AddFlat(land.LongGround(), {{kDetailEnd, front}, {kLandReach, back}}, y, paving.color);
  // Also guards what follows: a slab of size 0 would divide by zero, and the loop over x would
  // never move on.
  if (!hasSlabs) return;
  // The whole number of rows nearest to the wanted depth, then stretched to fit. The road is 4.9
  // deep; slabs of 0.85 give 5.76, so 6 rows of about 0.82.
  const int rows = std::max(1, static_cast<int>(std::lround((back - front) / paving.slab.y)));
  const Vec2 slab{paving.slab.x, (back - front) / rows};
  for (int row = 0; row < rows; ++row) {
    for (Vec2 corner{kDetailStart - slab.x * (row % 2) / 2, front + slab.y * row}; corner.x < kDetailEnd;
         corner.x += slab.x) {
      AddFlat(land.Detail(corner), {corner + kJoint, corner + slab - kJoint}, y + kLayer,
              land.Varied(paving.color, 0.035F));
    }
  }
}

void AddRoadMarkings(Landscape& land) {
  constexpr float kDashSpacing = 3;
  const float crossing = BorderX(2);
  for (float x = kDetailStart; x < kDetailEnd; x += kDashSpacing) {
    // Keeps the middles of dashes at least 4 from the crossing. They reach 0.7 either way and the
    // stripes 1.4, so at least 1.9 of bare road remains.
    if (std::abs(x - crossing) < kDashSpacing + 1) continue;
    AddFlat(land.LongGround(), {{x - 0.7F, kRoadMiddle - 0.09F}, {x + 0.7F, kRoadMiddle + 0.09F}}, 0, kCream);
  }
  for (float z = kFarKerb + 0.4F; z < kNearKerb - 0.5F; z += 0.9F) {
    AddFlat(land.LongGround(), {{crossing - 1.4F, z}, {crossing + 1.4F, z + 0.5F}}, 0, kCream);
  }
}

void AddRoad(Landscape& land, const StreetStyle& style) {
  AddPaving(land, kNearKerb, kPlotFront, kPavementHeight, style.pavement);
  // The road lies at -0.024, which leaves -0.012 for slabs and 0 for markings.
  AddPaving(land, kFarKerb, kNearKerb, -2 * kLayer, style.road);
  AddPaving(land, kStreetEdge, kFarKerb, kPavementHeight, style.pavement);
  if (style.road.slab.x == 0) AddRoadMarkings(land);
  // The first kerb is moved out by half its width so as not to cover the lawn; the others sit
  // astride their lines.
  for (const float z : {kPlotFront - kKerbWidth / 2, kNearKerb, kFarKerb, kStreetEdge}) {
    land.LongGround().Box({2 * kLandReach, 0.22F, kKerbWidth}, style.kerb, {.at = {0, 0, z}});
  }
  land.Cover({{-kLandReach, kStreetEdge - 0.2F}, {kLandReach, kPlotFront}});
}

void AddBorders(Landscape& land, const StreetStyle& style) {
  constexpr float kThickness = 0.4F;
  int look = 0;
  const auto add = [&](Vec2 point, float yaw) {
    land.Put(style.border(look++ % 3), point, kThickness, yaw);
    const Vec2 half = yaw == 0 ? Vec2(kBorderLength / 2, kThickness) : Vec2(kThickness, kBorderLength / 2);
    land.Take({point - half, point + half});
  };
  for (int border = 0; border <= kPlotsPerCity; ++border) {
    for (float z = kBackBorder - kBorderLength / 2; z > kPlotFront + 2; z -= kBorderLength)
      add({BorderX(border), z}, 90);
  }
  for (float x = BorderX(0) + kBorderLength / 2; x < BorderX(kPlotsPerCity); x += kBorderLength)
    add({x, kBackBorder}, 0);
}

void AddStreetFurniture(Landscape& land) {
  // Goes one border past the plots at both ends. For border -1 the remainder is -1, not 0, so it
  // gets a hydrant.
  for (int border = -1; border <= kPlotsPerCity + 1; ++border) {
    const float x = BorderX(border);
    land.Put(LampPostModel(), {x, kPlotFront + 0.6F}, 0.3F);
    land.Put(MailboxModel(border + 1), {x + 1.2F, kPlotFront + 0.6F}, 0.3F);
    land.Put(border % 2 == 0 ? ParkBenchModel() : HydrantModel(), {x + 11.5F, kStreetEdge - 0.8F}, 0.9F, 180);
  }
  int look = 0;
  for (const float x : {-24.0F, 8.5F, 44.0F, 72.0F}) land.Put(CarModel(look++), {x, kFarKerb + 1}, 1);
  for (const float x : {-11.0F, 64.0F}) land.Put(CarModel(look++), {x, kNearKerb - 1}, 1, 180);
}

void AddNeighbours(Landscape& land, const StreetStyle& style) {
  constexpr float kSpacing = 11, kRadius = 3.6F, kSetBack = -1.5F, kAcross = -31;
  int look = 0;
  for (int i = 0; i < 2; ++i) {
    // Just outside the cameras' reach: the first houses are 22.5 out, and with a radius of 3.6
    // their near sides are at 18.9, beyond 17.5.
    const float away = kCameraReach + 5 + kSpacing * i;
    for (const float x : {-away, PlotCentre(kPlotsPerCity - 1).x + away}) {
      land.Put(style.house(look++), {x, kSetBack}, kRadius);
      const Area path{{x - 0.7F, kPlotFront}, {x + 0.7F, kSetBack}};
      AddFlat(land.LongGround(), path, 0, style.pavement.color);
      land.Take(path);
    }
  }
  for (float x = -18; x < kDetailEnd; x += kPlotSpacing * 0.75F)
    land.Put(style.house(look++), {x, kAcross}, kRadius, 180);
}

/// Small things beside the plots and along the far side of the street.
void AddVerges(Landscape& land) {
  const auto tuft = [](int) { return TuftModel(); };
  for (int border = 0; border <= kPlotsPerCity; ++border) {
    const Area gap{{BorderX(border) - 1.4F, kPlotFront + 0.5F}, {BorderX(border) + 1.4F, kBackBorder}};
    land.Put(BushModel(border), {BorderX(border), kPlotFront + 1.9F}, 0.6F, 70.0F * border);
    land.Strew({gap, 7, FlowersModel, 0.35F, 1.3F});
    land.Strew({gap, 12, tuft, 0.2F});
  }
  const Area verge{{-25, kStreetEdge - 6}, {80, kStreetEdge}};
  for (int plot = -1; plot < kPlotsPerCity; ++plot) {
    const Vec2 bed{PlotCentre(plot).x + 8, kStreetEdge - 1.7F};
    land.Put(FlowerBedModel(plot + 1), bed, 1.6F);
    for (const float side : {-2.7F, 2.7F}) land.Put(BushModel(plot + 1), bed + Vec2(side, 0), 0.8F, 30 * side);
  }
  land.Strew({verge, 26, BushModel, 0.9F, 0.95F});
  land.Strew({verge, 24, FlowersModel, 0.35F, 1.3F});
  land.Strew({verge, 70, tuft, 0.2F, 1.2F});
}

}  // namespace

// style.border and style.house are called without a test, so both must be set.
void AddStreet(Landscape& land, const StreetStyle& style) {
  for (int plot = 0; plot < kPlotsPerCity; ++plot) AddLawn(land, PlotCentre(plot), style.lawn);
  AddRoad(land, style);
  AddBorders(land, style);
  AddStreetFurniture(land);
  AddNeighbours(land, style);
  AddVerges(land);
}

void KeepViewsClear(Landscape& land) {
  constexpr float kClearFront = -24.5F, kLaneHalfWidth = 5;
  land.Take({{-kCameraReach, kClearFront}, {PlotCentre(kPlotsPerCity - 1).x + kCameraReach, kBackBorder + 2}});
  // Behind each plot a lane 10 wide runs on to z = 17.5, for a camera that stands at full reach.
  for (int plot = 0; plot < kPlotsPerCity; ++plot) {
    const float x = PlotCentre(plot).x;
    land.Take({{x - kLaneHalfWidth, 0}, {x + kLaneHalfWidth, kCameraReach}});
  }
}

// The lamps ask for borders -1 and kPlotsPerCity + 1 too, so PlotCentre must go on evenly past the
// plots.
float BorderX(int border) {
  return PlotCentre(border).x - kPlotSpacing / 2;
}

}  // namespace scenes
