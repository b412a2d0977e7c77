/*
 * Builds flower borders, shrubs, a lamp and centrepieces for a front garden from simple shapes. A
 * style selects a row of colours through PlantingOf, and the public functions hand CachedModel a
 * recipe that draws with the Add helpers only when the model is not cached yet. The row's name
 * goes into the cache key of borders and shrubs, so two rows must not share a name. Some recipes
 * also place finished models, such as rocks and pines, inside their own.
 */
#include "scenes/models/garden.h"

#include <array>
#include <cstddef>
#include <string>

#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/props.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

struct Planting {
  const char* name;
  Color edging;
  Color bed;
  Color leaves;
  Color petals[4];
};

// The rows stand in the order of GardenStyle, because the style's number is the index; a style
// past the last row makes at() throw. The table is static, so the returned reference stays valid.
const Planting& PlantingOf(GardenStyle style) {
  static constexpr std::array<Planting, 3> kPlantings{{
      {"Cottage", kCream, kDarkWood, kDeepGreen, {kPink, kRed, kYellow, kPlum}},
      {"Seaside", kWhite, kSand, Color::Hex(0x6FB89A), {kBlue, kWhite, kCoral, kYellow}},
      {"Alpine", kDarkWood, kStone, kPine, {kRed, kWhite, kPlum, kAccent}},
  }};
  return kPlantings.at(static_cast<std::size_t>(style));
}

/// A flower's face, turned along `outward`.
void AddBloom(MeshBuilder& m, Vec3 at, Vec3 outward, float radius, Color petals) {
  const Place place{.at = at, .turn = ToEuler(FromToRotation(kUp, Normalized(outward)))};
  m.Disc(radius, petals, place, 6);
  // Yellow and amber petals get an orange heart, since a yellow one would hardly show on them.
  m.Lathe({{radius * 0.4F, 0.005F}, {0, radius * 0.3F}}, petals == kYellow || petals == kAccent ? kOrange : kYellow,
          place, 3);
}

/// A mound of leaves with flowers over its top.
void AddClump(MeshBuilder& m, Vec3 at, float radius, Color leaves, Color petals, int blooms, int seed) {
  m.Blob(radius, leaves, {.at = at, .turn = {0, 180 * Scatter(seed), 0}})
      .Jitter(radius * 0.06F, seed)
      .Gradient(leaves.Shaded(0.8F), Lerp(leaves, kLime, 0.4F));
  for (int i = 0; i < blooms; ++i) {
    constexpr float kGoldenAngle = 137.5F;
    // Tilt from straight up grows with each bloom: of 5, the first leans 18 degrees and the last
    // 18 + 62 * 4 / 5 = 67.6, so none reaches the underside.
    const float tilt = 18 + 62 * static_cast<float>(i) / static_cast<float>(blooms);
    // Steps of the golden angle keep successive blooms from lining up, and the seed starts
    // neighbouring clumps at different angles.
    const Vec3 outward = FromEuler({tilt, kGoldenAngle * static_cast<float>(i + seed), 0}) * kUp;
    // The bloom sits on the mound's surface, but half of up is added to its direction so that it
    // faces the sky more than the mound does.
    AddBloom(m, at + outward * radius, outward + kUp * 0.5F, 0.115F, petals);
  }
}

void AddDuneGrass(MeshBuilder& m, Color leaves, int look) {
  m.Lathe({{0.52F, 0}, {0.3F, 0.1F}, {0, 0.13F}}, kSand, {}, 7).Flat();
  // The inner ring has 4 blades, 1.15 long and leaning 10 degrees; the outer has 7, 0.85 long and
  // leaning 32.
  for (int ring = 0; ring < 2; ++ring) {
    const auto lean = static_cast<float>(ring);
    m.Lathe({{0.09F, 0}, {0, 1.15F - 0.3F * lean}}, leaves, {.at = {0.08F, 0, 0}, .turn = {0, 0, -10 - 22 * lean}}, 3)
        .Around(4 + 3 * ring)
        .Gradient(leaves, kSand);
  }
  m.Add(RockModel(look), {.at = {0.25F, 0, -0.3F}, .scale = Vec3(0.4F)});
}

void AddBirdBath(MeshBuilder& m) {
  m.Lathe({{0.3F, 0}, {0.1F, 0.18F}, {0.1F, 0.58F}, {0.48F, 0.8F}, {0.4F, 0.8F}}, kCream, {}, 8)
      .Flat()
      .ShadeFoot(0.85F);
  // The water lies 0.01 under the rim and is a little wider than the rim's inner radius of 0.4, so
  // its edge is hidden.
  m.Disc(0.42F, kWater, {.at = kUp * 0.79F}, 8);
  m.Blob(0.11F, kCoral, {.at = {0.42F, 0.89F, 0}, .scale = {1.4F, 1, 1}}).Smooth();
  m.Cone(0.04F, 0.1F, kAccent, {.at = {0.29F, 0.93F, 0}, .turn = {0, 0, 90}}, 3);
}

void AddLighthouse(MeshBuilder& m) {
  m.Add(RockModel(1), {.scale = {1, 0.5F, 1}});
  for (int band = 0; band < 3; ++band) {
    const auto level = static_cast<float>(band);
    // Each band starts at the height and radius where the one below ends: 0.28 to 0.24, then 0.24
    // to 0.2, then 0.2 to 0.16.
    m.Lathe({{0.28F - 0.04F * level, 0.3F * level + 0.1F}, {0.24F - 0.04F * level, 0.3F * level + 0.4F}},
            band == 1 ? kRed : kWhite, {}, 7);
  }
  m.Lathe({{0.22F, 1}, {0.12F, 1.02F}, {0.12F, 1.2F}}, kYellow, {}, 7).Flat();
  m.Cone(0.21F, 0.2F, kRed, {.at = kUp * 1.2F}, 7).Flat();
}

void AddBirdHouse(MeshBuilder& m) {
  m.Add(RockModel(2), {.at = {0.15F, 0, -0.1F}, .scale = Vec3(0.7F)});
  m.Block({0.09F, 0.95F, 0.09F}, kDarkWood);
  m.Block({0.38F, 0.34F, 0.34F}, kPaleWood, {.at = kUp * 0.95F});
  m.Prism({0.6F, 0.26F, 0.48F}, kRed, {.at = kUp * 1.27F});
  // The box's front is at z = -0.17, so the disc lies 0.005 before it and does not flicker against
  // the wood.
  m.Disc(0.07F, kInk, {.at = {0, 1.12F, -0.175F}, .turn = {-90, 0, 0}}, 8);
}

}  // namespace

MeshPtr BorderModel(GardenStyle style, int look, bool distant) {
  const Planting& planting = PlantingOf(style);
  const std::string name = std::string(planting.name) + (distant ? " distant border" : " border");
  // Capturing by reference works because CachedModel runs the recipe before it returns and does
  // not keep it.
  return CachedModel(name, look, [&](MeshBuilder& m) {
    constexpr float kEdgeHeight = 0.14F;
    m.Block(kBorderSize + kUp * kEdgeHeight, planting.edging).ShadeFoot(0.85F);
    if (!distant) {
      m.Plane({kBorderSize.x - 0.12F, kBorderSize.z - 0.12F}, planting.bed, {.at = kUp * (kEdgeHeight + 0.006F)});
    }
    for (int clump = 0; clump < 2; ++clump) {
      // The centre is 0.24 up, so a clump of radius 0.25 just dips into the bed. The distant
      // shapes start 0.1 below the centre, on top of the edging, and reach the same 0.25 above it.
      const Vec3 at{clump == 0 ? -0.23F : 0.23F, kEdgeHeight + 0.1F, 0};
      const Color petals = Pick(planting.petals, look + clump);
      if (distant) {
        m.Lathe({{0.27F, -0.1F}, {0.22F, 0.14F}}, planting.leaves, {.at = at}, 5);
        m.Lathe({{0.22F, 0.14F}, {0, 0.25F}}, petals, {.at = at}, 5);
      } else {
        // Doubling the look gives the two clumps seeds that no other look uses: 0 and 1, then 2
        // and 3.
        AddClump(m, at, 0.25F, planting.leaves, petals, 5, look * 2 + clump);
      }
    }
  });
}

MeshPtr ShrubModel(GardenStyle style, int look) {
  const Planting& planting = PlantingOf(style);
  return CachedModel(std::string(planting.name) + " shrub", look, [&](MeshBuilder& m) {
    switch (style) {
      case GardenStyle::kCottage:
        AddClump(m, kUp * 0.42F, 0.56F, planting.leaves, Pick(planting.petals, look), 9, look);
        break;
      case GardenStyle::kSeaside: AddDuneGrass(m, planting.leaves, look); break;
      case GardenStyle::kAlpine:
        m.Add(PineModel(look), {.scale = {0.34F, 0.3F, 0.34F}});
        m.Add(RockModel(look), {.at = {0.2F, 0, -0.3F}, .scale = Vec3(0.45F)});
        break;
    }
  });
}

MeshPtr GardenLampModel() {
  return CachedModel("Garden lamp", [](MeshBuilder& m) {
    m.Lathe({{0.15F, 0}, {0.06F, 0.3F}, {0.05F, 1.15F}, {0.17F, 1.28F}}, kSlate, {}, 5);
    // The globe spans 1.2 to 1.68, so it sinks into the cup that ends at 1.28 and into the cap
    // that starts at 1.65.
    m.Sphere(0.24F, kYellow, {.at = kUp * 1.44F}, 7).Gradient(kYellow, kWhite);
    m.Cone(0.09F, 0.12F, kSlate, {.at = kUp * 1.65F}, 5);
  });
}

MeshPtr GardenFeatureModel(GardenStyle style) {
  // The style's number serves as the look, which gives each feature its own cache entry.
  return CachedModel("Garden feature", static_cast<int>(style), [style](MeshBuilder& m) {
    switch (style) {
      case GardenStyle::kCottage: AddBirdBath(m); break;
      case GardenStyle::kSeaside: AddLighthouse(m); break;
      case GardenStyle::kAlpine: AddBirdHouse(m); break;
    }
  });
}

}  // namespace scenes
