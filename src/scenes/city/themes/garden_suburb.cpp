/*
 * Builds a suburb of hedges, cottages, ponds and fields on one Landscape, from the street outwards
 * to the hills. Fixed things are put first and take their ground, and strewn plants then fill what
 * is left. The random placements draw on the Landscape's single number series, so a step added,
 * dropped or moved shifts the placements drawn after it.
 */
#include <cmath>

#include "scenes/city/scenery.h"
#include "scenes/city/themes/street.h"
#include "scenes/city/themes/themes.h"
#include "scenes/models/buildings.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/props.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

// Flat within 41 of z = -3, so from -44 to 38, where the town stands; from there it rises to full
// hills at 68, between 0.5 and 7.5 high.
float Hills(Vec2 point) {
  const float fromTown = std::abs(point.y + 3);
  return glm::smoothstep(41.0F, 68.0F, fromTown) * (4 + 3.5F * Undulation(point, 24));
}

/// The footpath in front of the cottages behind the plots.
float Lane(float x) {
  // Swings between 19.3 and 21.1. The path, its taken strip and the cottages' places all come from
  // here, so they move together.
  return 20.2F + 0.9F * std::sin(x * 0.16F);
}

MeshPtr HedgeModel(int look) {
  return CachedModel("Hedge", look, [look](MeshBuilder& m) {
    m.BevelBox({kBorderLength + 0.25F, 1.1F, 0.9F}, 0.22F, kDeepGreen, {.at = {0, 0.3F, 0}})
        .Jitter(0.05F, look)
        .Gradient(kDeepGreen.Shaded(0.85F), Vary(Lerp(kDeepGreen, kLeaf, 0.7F), look, 0.04F));
  });
}

MeshPtr AllotmentModel(int look) {
  return CachedModel("Allotment", look, [look](MeshBuilder& m) {
    m.Block({4.4F, 0.22F, 3.2F}, kTimber);
    m.Plane({4.1F, 2.9F}, kSoil.Shaded(0.85F), {.at = {0, 0.235F, 0}});
    for (int row = 0; row < 3; ++row) {
      m.Sphere(0.3F, Pick({kLime, kOrange, kDeepGreen, kPlum}, look + row), {.at = {-1.5F, 0.4F, row - 1.0F}}, 4)
          .Repeat(4, kRight);
    }
  });
}

/// Rows of wheat, lavender or tulips, 11 long.
MeshPtr FieldModel(int look) {
  return CachedModel("Field", look, [look](MeshBuilder& m) {
    constexpr int kRows = 5;
    m.Block({11.6F, 0.1F, 6.6F}, kSoil);
    for (int row = 0; row < kRows; ++row) {
      // The look sets the crop for the whole field; only the third choice also changes its colour
      // from row to row.
      const Color crop = Pick({kBrass, Lerp(kPlum, kWhite, 0.15F), Pick({kCoral, kYellow, kPink}, row)}, look);
      m.Extrude({{-0.5F, 0}, {-0.3F, 0.6F}, {0.3F, 0.6F}, {0.5F, 0}}, 11, crop,
                {.at = {0, 0, 1.25F * (row - (kRows - 1) / 2.0F)}, .turn = {0, 90, 0}})
          .Gradient(Lerp(crop, kDeepGreen, 0.6F), Vary(crop, row));
    }
  });
}

MeshPtr DuckModel() {
  return CachedModel("Duck", [](MeshBuilder& m) {
    m.Sphere(0.22F, kWhite, {.at = {0, 0.14F, 0}, .scale = {1.5F, 0.9F, 1}}, 6);
    m.Sphere(0.13F, kWhite, {.at = {0.22F, 0.4F, 0}}, 5);
    m.Cone(0.06F, 0.15F, kOrange, {.at = {0.32F, 0.39F, 0}, .turn = {0, 0, -90}}, 4);
  });
}

void AddPond(Landscape& land, Vec2 centre) {
  constexpr Vec2 kRadii{5.6F, 3.3F};
  constexpr int kSides = 18, kRocks = 7;
  // Ground and water are made for a circle of radius 1, which this stretches into the pond's
  // ellipse.
  const Place place{.at = {centre.x, 0, centre.y}, .scale = {kRadii.x, 1, kRadii.y}};
  land.Ground(centre).Lathe({{1.14F, -0.04F}, {1.07F, 0.08F}, {0.97F, 0}}, kSand, place, kSides);
  land.Water().Disc(1, kWater, place, kSides).Move({.at = {0, 0.02F, 0}}).Paint([](const Vertex& vertex) {
    return Lerp(Lerp(kWater, kMint, 0.4F), Lerp(kWater, kBlue, 0.4F), vertex.uv.y);
  });
  for (int i = 0; i < kRocks; ++i) {
    const float angle = land.Between(0, 2 * kPi);
    // One random spoke serves three things: a rock just outside the rim, a tuft across the pond
    // from it, and a leaf pad on the water.
    const Vec2 spoke = kRadii * Vec2(std::cos(angle), std::sin(angle));
    land.Put(RockModel(i), centre + spoke * 1.07F, 0.5F);
    land.Put(TuftModel(), centre - spoke * 1.02F, 0.2F, 0, 2.6F);
    const Vec2 pad = centre + spoke * 0.72F;
    // Each pad lies 0.004 above the last, so that pads that overlap do not share a plane and
    // flicker.
    land.Ground(centre).Disc(0.32F, kLeaf, {.at = {pad.x, 0.04F + 0.004F * i, pad.y}}, 7);
  }
  land.Put(DuckModel(), centre + Vec2(-1, 0.4F), 0, 20, 1.3F);
  land.Put(DuckModel(), centre + Vec2(0.6F, -0.5F), 0, 150);
  land.Take({centre - kRadii * 1.1F, centre + kRadii * 1.1F});
}

void AddBackGardens(Landscape& land) {
  AddPond(land, {-3, 14.8F});
  AddPond(land, {35, 14.6F});
  int look = 0;
  for (const float x : {13.5F, 19.0F, 50.0F, 55.5F}) land.Put(AllotmentModel(look++), {x, 14.5F}, 2.2F);
  AddBand(land.LongGround(), Lane, {{-0.8F, 0, kSand}, {0.8F, 0, kSand}});
  land.Take({{-kLandReach, Lane(0) - 1.4F}, {kLandReach, Lane(0) + 1.4F}});
  const Area gardens{{-25, kBackBorder}, {75, 19}};
  // Strew looks only at ground already taken, so the ponds, allotments and lane must come before
  // it.
  land.Strew({gardens, 30, BushModel, 0.8F});
  land.Strew({gardens, 40, FlowersModel, 0.4F, 1.6F});
}

void AddVillage(Landscape& land) {
  int look = 0;
  for (const float x : {-44.0F, -31.0F, -19.0F, -6.0F, 19.0F, 31.0F, 55.0F, 68.0F}) {
    land.Put(CottageModel(look++), {x, Lane(x) + 5}, 3.4F, land.Between(-10, 10), 0.9F);
  }
  // The count of looks runs on from the cottages, so the fields get looks 8 to 12.
  for (const float x : {-37.0F, -13.0F, 3.0F, 25.0F, 58.0F})
    land.Put(FieldModel(look++), {x, 35}, 5.2F, land.Between(-6, 6));
  land.Put(WindmillModel(), {6.5F, 27}, 3.6F, -20);
  land.Put(ChapelModel(), {43, 27.5F}, 3.8F, 0, 0.9F);
}

void AddTrees(Landscape& land) {
  for (int border = 0; border <= kPlotsPerCity; ++border) {
    const Vec2 point{BorderX(border) - (border == 0 ? 3 : 0), 13.2F};
    land.Put(border % 2 == 0 ? BrightTreeModel(0) : RoundTreeModel(border), point, 1.5F, 50.0F * border);
  }
  // Ends at z = 38, where the hills begin; the last strewing below carries the trees on up the
  // slopes. Each kind strewn narrows the ground left for the next, so the few bright trees go
  // first.
  const Area town{{-48, -42}, {95, 38}};
  land.Strew({town, 22, [](int) { return BrightTreeModel(0); }, 1.6F});
  land.Strew({town, 95, RoundTreeModel, 1.6F});
  land.Strew({town, 60, PoplarModel, 1});
  land.Strew({{{-65, 38}, {80, 60}}, 60, RoundTreeModel, 1.8F, 1.1F});
}

}  // namespace

Scenery GardenSuburb() {
  Landscape land({Hills, Color::Hex(0x86C566), Color::Hex(0xA9D673), Color::Hex(0x6DB562)});
  AddStreet(land, {.lawn = kGrass,
                   .pavement = {Color::Hex(0xE6DCC8), {1.3F, 1.1F}},
                   .kerb = Color::Hex(0xD2CEC4),
                   .road = {Color::Hex(0x8C95A6), {0, 0}},
                   .border = HedgeModel,
                   .house = CottageModel});
  AddBackGardens(land);
  KeepViewsClear(land);
  AddVillage(land);
  AddTrees(land);
  return land.Finish(
      {.sun = Color::Hex(0xFAE6BE), .groundLight = Color::Hex(0xFFEBCF), .hazeStart = 22, .hazeEnd = 115});
}

}  // namespace scenes
