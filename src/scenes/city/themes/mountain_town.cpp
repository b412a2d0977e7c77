/*
 * Builds the scenery of a mountain town around the shared street. One function gives the height of
 * the land and another the course of the stream, and the peaks, bridges and stones are placed by
 * them, so these fit together. A single Landscape passes through the steps and keeps track of the
 * ground that is taken. Their order counts: street and stream, low plants on the banks, camera
 * lanes, and only then houses, peaks and trees.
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

constexpr Color kCrag = Color::Hex(0xA3AABB);
constexpr Color kMeadow = Color::Hex(0x7DBB6C);

// Flat within 32 of z = -4 and fully risen at 70 from it, in front and behind alike. At z = 47 the
// distance is 51, which is half-way and gives half the full height. Town and stream lie on the
// flat part.
float Slopes(Vec2 point) {
  const float fromTown = std::abs(point.y + 4);
  return glm::smoothstep(32.0F, 70.0F, fromTown) * (4 + 2 * Undulation(point, 18));
}

float Stream(float x) {
  return 15.6F + 1.4F * std::sin(x * 2 * kPi / (2 * kPlotSpacing) + 0.6F);
}

MeshPtr StoneWallModel(int look) {
  return CachedModel("Stone wall", look, [look](MeshBuilder& m) {
    constexpr int kStones = 3;
    constexpr float kLength = kBorderLength / kStones;
    for (int i = 0; i < 2 * kStones; ++i) {
      const int course = i / kStones, seed = look * 10 + i;
      // The upper course is shifted by half a stone: middles at x = -0.75, 0.25 and 1.25 over
      // -1.25, -0.25 and 0.75. Each course overshoots one end of the piece and falls short at the
      // other, so the next piece in a row carries the pattern on.
      const Vec3 at{kLength * (i % kStones - 1.25F + 0.5F * course), 0.36F * course, 0};
      m.Block({kLength - 0.04F, 0.38F, 0.68F - 0.12F * course}, Vary(kStone, seed, 0.09F), {.at = at})
          .Jitter(0.05F, seed);
    }
  });
}

/// A mountain of radius 1 and height 1. Ridges and gullies take turns around it, and snow runs down the gullies.
MeshPtr PeakModel(int look) {
  return CachedModel("Peak", look, [look](MeshBuilder& m) {
    constexpr int kSides = 12;
    constexpr Vec2 kFoot{1.1F, -0.15F}, kShoulder{0.66F, 0.24F}, kSnowLine{0.33F, 0.58F};
    const auto corner = [look](Vec2 ring, int side, float drop) {
      // Side 12 wraps to side 0, so the last faces share their corners with the first and the ring
      // closes.
      const int seed = look * kSides + side % kSides;
      const bool isGully = side % 2 == 0;
      // A side has the same factor in all three rings, so seen from above its edge runs straight
      // from the foot to the snow line.
      const float radius = ring.x * ((isGully ? 0.9F : 1.05F) + 0.12F * Scatter(seed));
      const Vec3 point{radius, ring.y + (isGully ? -drop : drop) * (1 + 0.6F * Scatter(~seed)), 0};
      return FromEuler({0, -360.0F * (side % kSides) / kSides, 0}) * point;
    };
    const Vec3 summit{0.08F * Scatter(look), 1, 0};
    for (int side = 0; side < kSides; ++side) {
      const Vec3 snow = corner(kSnowLine, side, 0.05F), nextSnow = corner(kSnowLine, side + 1, 0.05F);
      const Vec3 rock = corner(kShoulder, side, 0.02F), nextRock = corner(kShoulder, side + 1, 0.02F);
      m.Face({snow, summit, nextSnow}, kSnow);
      m.Face({rock, snow, nextSnow, nextRock}, Vary(kCrag, side, 0.03F)).Flat();
      m.Face({corner(kFoot, side, 0), rock, nextRock, corner(kFoot, side + 1, 0)}, kCrag)
          .Flat()
          .Gradient(kMeadow, kCrag);
    }
  });
}

MeshPtr FootbridgeModel() {
  return CachedModel("Footbridge", [](MeshBuilder& m) {
    m.Extrude({{-2.7F, 0}, {-1, 0.55F}, {1, 0.55F}, {2.7F, 0}, {2, 0}, {0.9F, 0.38F}, {-0.9F, 0.38F}, {-2, 0}}, 1.6F,
              kTimber);
    m.Tube({{-2.3F, 0.65F, 0.75F}, {-1, 1.1F, 0.75F}, {1, 1.1F, 0.75F}, {2.3F, 0.65F, 0.75F}}, 0.08F, kRed, 4)
        .MirrorZ();
    m.Block({0.13F, 0.65F, 0.13F}, kDarkWood, {.at = {2.25F, 0.05F, 0.75F}}).MirrorX().MirrorZ();
    m.Block({0.13F, 0.65F, 0.13F}, kDarkWood, {.at = {1, 0.48F, 0.75F}}).MirrorX().MirrorZ();
  });
}

void AddStream(Landscape& land) {
  const Color pebbles = Lerp(kStone, kSand, 0.4F), edge = Lerp(kWater, kSnow, 0.5F);
  AddBand(land.LongGround(), Stream, {{-2.1F, 0, pebbles}, {2.1F, 0, pebbles}});
  AddBand(land.Water(), Stream,
          {{-1.6F, 0.02F, edge}, {-0.8F, 0.02F, kWater}, {0.8F, 0.02F, kWater}, {1.6F, 0.02F, edge}});
  for (const float x : {-7.0F, 30.0F}) land.Put(FootbridgeModel(), {x, Stream(x)}, 2.7F, 90);
  int look = 0;
  for (float x = -60; x < 100; x += 2) {
    // Taken before the chance of a stone is drawn, so that steps without one keep plants out of
    // the water too.
    land.Take({{x - 1, Stream(x) - 2}, {x + 1, Stream(x) + 2}});
    if (land.Between(0, 1) > 0.45F) continue;
    const Vec2 point{x, Stream(x) + land.Between(-2.3F, 2.3F)};
    land.Put(RockModel(look++ % 5), point, 0.5F, 0, land.Between(0.7F, 1.5F));
  }
  const Area banks{{-25, kBackBorder}, {75, 21}};
  land.Strew({banks, 45, FlowersModel, 0.4F, 1.5F});
  land.Strew({banks, 8, [](int) { return StumpModel(); }, 0.5F});
}

void AddPeak(Landscape& land, Vec2 point, float radius, float height) {
  const int look = static_cast<int>(land.Between(0, 4));
  // The base stands at half the ground's height, and the foot ring is another 0.15 of the peak's
  // height lower, so that the rim sinks into the slope.
  land.Solid(point).Add(PeakModel(look), {.at = {point.x, Slopes(point) / 2, point.y},
                                          .turn = {0, land.Between(0, 360), 0},
                                          .scale = {radius, height, radius}});
  land.Take({point - radius * 0.68F, point + radius * 0.68F});
}

/// The nearest peaks are small, so that the map shows their snow; the great ones stand behind them and all around.
void AddPeaks(Landscape& land) {
  // Neighbours merge into a range, since they stand closer than twice their radius: 14.5 against
  // 17 here and 23 against 36 below.
  for (float x = -68; x < 100; x += 14.5F) {
    const float z = land.Between(33, 37);
    AddPeak(land, {x, z}, 8.5F, land.Between(7, 9));
  }
  for (float x = -90; x < 140; x += 23) {
    for (const float z : {54.0F, -68.0F}) AddPeak(land, {x, z}, 18, land.Between(15, 25));
  }
  for (const float x : {-85.0F, 135.0F}) {
    for (const float z : {16.0F, -42.0F}) AddPeak(land, {x, z}, 22, land.Between(20, 28));
  }
}

}  // namespace

Scenery MountainTown() {
  Landscape land({Slopes, kMeadow, Color::Hex(0xA6CC74), Color::Hex(0x62A86C)});
  AddStreet(land, {.lawn = Color::Hex(0x88C56E),
                   .pavement = {Color::Hex(0xE2DCCF), {1.5F, 1.1F}},
                   .kerb = kStone,
                   .road = {Color::Hex(0xB8AA9C), {1.25F, 0.85F}},
                   .border = StoneWallModel,
                   .house = ChaletModel});
  AddStream(land);
  KeepViewsClear(land);
  int look = 0;
  for (const float x : {-34.0F, -16.0F, -2.0F, 24.0F, 38.0F, 60.0F}) {
    land.Put(ChaletModel(look++), {x, 23}, 3, land.Between(-15, 15), 0.8F);
  }
  land.Put(ChapelModel(), {11, 25}, 3.2F, -10, 0.85F);
  AddPeaks(land);
  const Area valley{{-52, -48}, {100, 44}};
  land.Strew({{{-35, kBackBorder}, {75, 31}}, 130, PineModel, 1, 0.9F});
  // The few bright trees go before the 190 pines, which would otherwise have used up the room.
  land.Strew({valley, 22, [](int tree) { return BrightTreeModel(1 + tree % 2); }, 1.5F, 0.9F});
  land.Strew({valley, 190, PineModel, 1.2F, 1.1F});
  land.Strew({valley, 40, RockModel, 1, 2});
  return land.Finish({.toSun = {-0.6F, 0.68F, -0.42F},
                      .sun = Color::Hex(0xFFE6B8),
                      .skyLight = Color::Hex(0xC4D6FF),
                      .groundLight = Color::Hex(0xFAE6CE),
                      .zenith = Color::Hex(0x5FA6EA),
                      .horizon = Color::Hex(0xDCE9F8),
                      .hazeStart = 24,
                      .hazeEnd = 135});
}

}  // namespace scenes
