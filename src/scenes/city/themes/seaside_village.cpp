/*
 * Builds the scenery of a village between low downs and the sea. Two wavy lines, one for the edge
 * of the dunes and one for the waterline, give the z from which sand, foam and water are laid out
 * in bands. Things on the beach and in the sea stand at fixed places that suit those lines.
 * Street, coast, sea and beach come first, then the camera lanes are taken, and the inland palms,
 * bushes and trees fill the ground that is left.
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

constexpr Color kShallows = Color::Hex(0x8FE3DA);
constexpr Color kLagoon = Color::Hex(0x4FC6DA);
constexpr Color kOpenSea = Color::Hex(0x3A9BD9);
constexpr float kSeaLevel = 0.02F;

// Rises only where z is negative, from -36 to -65, and leaves the seaward side at height 0.
float Downs(Vec2 point) {
  return glm::smoothstep(36.0F, 65.0F, -point.y) * (5 + 3 * Undulation(point, 24));
}

float DuneLine(float x) {
  return 11.4F + 0.6F * std::sin(x * 0.45F);
}

// Between 18.2 and 21.8. The two waves differ in length, which keeps the bays from looking
// regular.
float Shore(float x) {
  return 20 + 1.3F * std::sin(x * 0.17F + 2) + 0.5F * std::sin(x * 0.41F);
}

MeshPtr PicketFenceModel(int /*look*/) {
  return CachedModel("Picket fence", [](MeshBuilder& m) {
    constexpr int kPickets = 6;
    constexpr float kSpacing = kBorderLength / kPickets;
    // The first picket stands half a spacing inside the end, at x = -1.25, and the sixth at 1.25.
    // Pieces set end to end therefore keep the same step of 0.5 across the joint.
    m.Lathe({{0.17F, 0}, {0.17F, 0.72F}, {0, 0.9F}}, kWhite,
            {.at = {(kSpacing - kBorderLength) / 2, 0, 0}, .scale = {1, 1, 0.4F}}, 4)
        .Flat()
        .Repeat(kPickets, {kSpacing, 0, 0});
    m.Box({kBorderLength, 0.12F, 0.06F}, kCream, {.at = {0, 0.5F, 0}});
  });
}

MeshPtr BuoyModel(int /*look*/) {
  return CachedModel("Buoy", [](MeshBuilder& m) {
    m.Lathe({{0.45F, 0}, {0.42F, 0.3F}, {0.22F, 0.45F}}, kRed, {}, 6);
    m.Lathe({{0.22F, 0.45F}, {0, 1.3F}}, kWhite, {}, 6);
  });
}

void AddCoast(Landscape& land) {
  AddBand(land.LongGround(), DuneLine, {{0, -0.02F, kSand}, {8, -0.02F, kSand}});
  const Color wetSand = Lerp(kSand, kTimber, 0.3F);
  // The wet sand runs 0.2 out beyond the line where the water starts, and lies 0.02 below it, so
  // that no gap shows between them.
  AddBand(land.LongGround(), Shore, {{-2.6F, 0, kSand}, {-0.8F, 0, wetSand}, {0.2F, 0, wetSand}});
  AddBand(land.Water(), Shore,
          {{0, kSeaLevel, kSnow},
           {0.4F, kSeaLevel, kSnow},
           {0.6F, kSeaLevel, kShallows},
           {5, kSeaLevel, kLagoon},
           {20, kSeaLevel, kOpenSea},
           {kLandReach, kSeaLevel, kOpenSea}});
}

void AddPier(Landscape& land, float x) {
  constexpr float kStart = 16, kEnd = 30, kPlank = 0.7F, kDeck = 0.55F;
  MeshBuilder& m = land.Solid({x, kEnd});
  for (float z = kStart; z < kEnd; z += kPlank) {
    m.Box({2.4F, 0.12F, kPlank - 0.06F}, land.Varied(kTimber, 0.07F), {.at = {x, kDeck, z}});
  }
  m.Wedge({2.2F, kDeck, 1.4F}, kTimber, {.at = {x, 0, kStart - 1}});
  // Built around x = 0 and moved only at the end, because the mirror works about the origin: for
  // the pier at 48, moving first would put the second row of piles near -49.
  m.Cylinder(0.16F, 1.1F, kDarkWood, {.at = {1.2F, 0, kStart}}, 5)
      .Repeat(5, {0, 0, 3.3F})
      .MirrorX()
      .Move({.at = {x, 0, 0}});
  m.Add(BarrelModel(), {.at = {x - 0.5F, kDeck, kEnd - 1.2F}});
  m.Add(CrateModel(), {.at = {x + 0.45F, kDeck, kEnd - 2}, .turn = {0, 20, 0}});
  land.Put(RowingBoatModel(static_cast<int>(x)), {x + 2.5F, kEnd - 4}, 1.5F, 80);
  land.Take({{x - 1.6F, kStart - 2}, {x + 1.6F, kEnd}});
}

/// A grassy rock in the sea; its top is 1 high.
void AddIslet(Landscape& land, Vec2 centre, float radius) {
  constexpr int kSides = 9;
  const Place place{.at = {centre.x, 0, centre.y}};
  // At twice the sea level, 0.04, this ring of shallows clears the water around it, which lies at
  // 0.02; equal heights would flicker.
  land.Water().Lathe({{radius + 1.1F, 2 * kSeaLevel}, {radius - 1, 2 * kSeaLevel}}, kShallows, place, 2 * kSides);
  MeshBuilder& m = land.Solid(centre);
  m.Lathe({{radius + 0.4F, -0.3F}, {radius * 0.82F, 0.9F}}, kStone, place, kSides).Jitter(0.2F);
  m.Lathe({{radius * 0.82F, 0.9F}, {0, 1.1F}}, kGrass, place, kSides).Jitter(0.2F);
  for (int i = 0; i < kSides; ++i) {
    const float angle = land.Between(0, 2 * kPi);
    land.Put(RockModel(i), centre + Vec2(std::cos(angle), std::sin(angle)) * radius, 1, 0, land.Between(1.2F, 2.4F));
  }
  land.Take({centre - radius, centre + radius});
}

void AddSea(Landscape& land) {
  AddPier(land, 6);
  AddPier(land, 48);
  constexpr Vec2 kLighthouse{-9, 28};
  AddIslet(land, kLighthouse, 3.6F);
  land.Solid(kLighthouse).Add(LighthouseModel(), {.at = {kLighthouse.x, 1, kLighthouse.y}, .scale = Vec3(0.92F)});
  for (const Vec2 islet : {Vec2(27, 33), Vec2(-42, 44), Vec2(66, 42)}) {
    AddIslet(land, islet, 3.4F);
    // The palms start at 0.8, below the grass that rises from 0.9 to 1.1, so that the trunks stay
    // rooted in the jittered ground.
    land.Solid(islet).Add(PalmModel(1), {.at = {islet.x + 0.6F, 0.8F, islet.y}});
    land.Solid(islet).Add(PalmModel(2),
                          {.at = {islet.x - 0.8F, 0.8F, islet.y}, .turn = {0, 170, 0}, .scale = Vec3(0.7F)});
  }
  int look = 0;
  for (const Vec2 point : {Vec2(-23, 36), Vec2(1, 40), Vec2(15, 30), Vec2(38, 36), Vec2(20, 54), Vec2(-16, 56)}) {
    land.Put(SailingBoatModel(look++), point, 2.5F, land.Between(-40, 20));
  }
  // Strewn last, so that the buoys keep off the piers and islets, whose ground is already taken.
  land.Strew({{{-40, 25}, {80, 42}}, 10, BuoyModel, 1});
}

void AddBeach(Landscape& land) {
  // Huts, parasols and boats draw on one counter, so adding a hut also changes the looks of the
  // parasols and boats.
  int look = 0;
  for (const float x : {-19.0F, -16.2F, -13.4F, 25.6F, 28.4F, 62.0F, 64.8F})
    land.Put(BeachHutModel(look++), {x, 15}, 1.2F);
  for (const float x : {-6.0F, 13.5F, 31.5F, 58.5F, -25.0F})
    land.Put(ParasolModel(look++), {x, 16.6F}, 1.3F, land.Between(-60, 60));
  for (const float x : {1.0F, 20.0F, 39.0F, 53.0F})
    land.Put(RowingBoatModel(look++), {x, 16.8F}, 1.5F, land.Between(30, 150));
  for (int border = 0; border <= kPlotsPerCity; ++border) {
    land.Put(PalmModel(border), {BorderX(border) + 0.5F, 12.4F}, 0.6F, 130.0F * border);
  }
  const Area dunes{{-40, kBackBorder + 0.5F}, {90, 13.5F}};
  land.Strew({dunes, 70, [](int) { return TuftModel(); }, 0.3F, 2});
  land.Strew({{dunes.min, {dunes.max.x, 19}}, 26, RockModel, 0.5F, 0.8F});
}

}  // namespace

Scenery SeasideVillage() {
  Landscape land({Downs, Color::Hex(0x9BCF74), Color::Hex(0xC3DC86), Color::Hex(0x80C273), DuneLine(0) + 2});
  AddStreet(land, {.lawn = Color::Hex(0x97D072),
                   .pavement = {Color::Hex(0xDFBC8A), {0.6F, 2.1F}},
                   .kerb = kCream,
                   .road = {Color::Hex(0x9FA9B8), {0, 0}},
                   .border = PicketFenceModel,
                   .house = HarbourHouseModel});
  AddCoast(land);
  AddSea(land);
  AddBeach(land);
  KeepViewsClear(land);
  // Ends at z = 12, so that these palms and bushes stay off the beach.
  const Area village{{-48, -44}, {100, 12}};
  land.Strew({village, 60, PalmModel, 1.5F});
  land.Strew({village, 50, BushModel, 1, 1.4F});
  land.Strew({{{-40, -62}, {95, -38}}, 30, RoundTreeModel, 1.8F});
  return land.Finish({.toSun = {-0.45F, 0.8F, -0.4F},
                      .sun = Color::Hex(0xFAECCC),
                      .groundLight = Color::Hex(0xFFF0D6),
                      .zenith = Color::Hex(0x54B4F2),
                      .horizon = Color::Hex(0xCDEFFA),
                      .hazeStart = 28,
                      .hazeEnd = 130});
}

}  // namespace scenes
