/*
 * Lays out the ground of the farming scenes from the places in the farm plan: fence, gate, belt,
 * bare earth and plants. Ground that is taken keeps later strewing off it, so the order of calls
 * decides what grows where. The yard therefore goes in before the plants, and the undergrowth
 * takes the whole yard only halfway through its own strewing.
 */
#include "scenes/farming/farm_land.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "scenes/farming/farm_plan.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/props.h"

namespace scenes {

using namespace engine;
using namespace palette;
using namespace farm;

namespace {

constexpr float kFenceSetBack = 0.12F;
// The fence line, x from -6.52 to 6.52 and z from -12.12 to 6.82.
constexpr Area kFenced{{kYard.min.x - kFenceSetBack, kYard.min.z - kFenceSetBack},
                       {kYard.max.x + kFenceSetBack, kYard.max.z + kFenceSetBack}};
/// What the camera can see from anywhere in the yard, on a wide screen too.
constexpr Area kInView{{-30, -22}, {30, 28}};

// Drops the height: in the map points here, `y` is the world's z.
Vec2 OnMap(Vec3 point) {
  return {point.x, point.z};
}

// Fits whole bays to the run: a side of 18.94 gives 11 bays of about 1.72. The ends must lie at
// least 0.85 apart, or the count rounds to 0 and `post` divides by it.
void AddFence(Landscape& land, Vec2 from, Vec2 to) {
  constexpr float kBay = 1.7F;
  const int bays = static_cast<int>(std::round(glm::distance(from, to) / kBay));
  const auto post = [&](int i, float y) {
    const Vec2 point = Lerp(from, to, static_cast<float>(i) / bays);
    return Vec3(point.x, y, point.y);
  };
  MeshBuilder& fence = land.Solid(from);
  for (int i = 0; i <= bays; ++i) {
    fence.Lathe({{0.13F, 0}, {0.13F, 0.85F}, {0, 0.95F}}, land.Varied(kDarkWood, 0.08F), {.at = post(i, -0.05F)}, 5)
        .Flat();
    // One more post than bays: the last has no rails after it.
    if (i == bays) break;
    for (const float y : {0.3F, 0.62F}) {
      fence.Beam(post(i, y + land.Between(-0.04F, 0.04F)), post(i + 1, y), {0.07F, 0.13F}, land.Varied(kTimber, 0.08F));
    }
  }
}

// Models the half at positive x, then mirrors it. Its post stands where the front fence begins,
// and hides that fence's first post.
void ModelGate(MeshBuilder& m) {
  constexpr float kHalf = kGateWidth / 2;
  m.Block({0.3F, 1.15F, 0.3F}, kWhite, {.at = {kHalf, 0, 0}}).ShadeFoot(0.85F);
  m.Sphere(0.17F, kRed, {.at = {kHalf, 1.27F, 0}}, 6);
  m.Box({kHalf - 0.05F, 0.11F, 0.07F}, kWhite, {.at = {kHalf / 2, 0.22F, 0}}).Repeat(3, kUp * 0.28F);
  m.Beam({0.1F, 0.2F, 0}, {kHalf - 0.1F, 0.8F, 0}, {0.09F, 0.1F}, kCream);
  m.Block({0.11F, 0.76F, 0.1F}, kWhite, {.at = {0.08F, 0.13F, 0}});
  m.All().MirrorX();
}

void ModelBelt(MeshBuilder& m) {
  constexpr int kRollers = 17;
  // Spreads the rollers from 0.15 inside one end to 0.15 inside the other: 6.1 over 16 gaps, about
  // 0.38 each.
  constexpr float kRoller = 0.08F, kStep = 2 * (kBeltReach - 0.15F) / (kRollers - 1);
  m.Block({0.18F, kBeltHeight - 0.1F, 0.18F}, kDarkWood, {.at = {0.3F - kBeltReach, 0, 0.48F}})
      .Repeat(4, kRight * (2 * (kBeltReach - 0.3F) / 3))
      .MirrorZ();
  m.BevelBox({2 * kBeltReach, 0.24F, 0.14F}, 0.04F, kTeal, {.at = {0, kBeltHeight - 0.08F, 0.5F}}).MirrorZ();
  m.Box({2 * kBeltReach - 0.1F, 0.04F, 0.9F}, kIron, {.at = {0, kBeltHeight - 0.15F, 0}});
  // Sunk by a roller's radius, so that the rollers' tops lie at `kBeltHeight`, where the products
  // ride.
  const Vec3 axle{0.15F - kBeltReach, kBeltHeight - kRoller, 0.45F};
  m.Rod(axle, axle * Vec3(1, 1, -1), kRoller, kSteel).Repeat(kRollers, kRight * kStep);
}

/// Footworn ground along a line.
void AddTrail(Landscape& land, const std::vector<Vec2>& points, Color earth) {
  constexpr float kStep = 0.8F;
  for (auto from = points.begin(); std::next(from) != points.end(); ++from) {
    // Rounds down, so patches lie 0.8 or more apart: 4.46 from the pile to the next point gives 5,
    // about 0.89 apart. Each stretch leaves its end to the next one, and one shorter than 0.8 gets
    // none.
    const int steps = static_cast<int>(glm::distance(from[0], from[1]) / kStep);
    for (int i = 0; i < steps; ++i) {
      const Vec2 point = Lerp(from[0], from[1], static_cast<float>(i) / steps);
      AddPatch(land, point + Vec2(land.Between(-0.15F, 0.15F), 0), Vec2(land.Between(1, 1.25F)), earth);
      if (i % 2 != 0) continue;
      const Vec3 pebble{point.x + land.Between(-0.9F, 0.9F), 0, point.y};
      land.Ground(point).Blob(land.Between(0.06F, 0.13F), land.Varied(kStone, 0.1F),
                              {.at = pebble, .scale = {1.3F, 0.6F, 1}});
    }
  }
}

}  // namespace

// Flat up to z = 20, well behind the yard, and at full height from z = 45.
float FarmHills(Vec2 point) {
  return glm::smoothstep(20.0F, 45.0F, point.y) * (4 + 2 * Undulation(point, 14));
}

void AddPatch(Landscape& land, Vec2 centre, Vec2 radii, Color color, int layer) {
  constexpr int kCorners = 14;
  constexpr float kLayerHeight = 0.012F;
  // Layer 0 lies at -0.012, layer 1 at 0 and layer 2 at 0.012, which keeps overlapping patches
  // from flickering.
  const float y = kLayerHeight * (layer - 1);
  const auto corner = [&](int i) {
    // The minus sign winds the triangles to face up, and the remainder makes the last corner the
    // first again, which closes the rim.
    const float angle = -2 * kPi * (i % kCorners) / kCorners;
    const Vec2 spoke = radii * Vec2(std::cos(angle), std::sin(angle));
    const Vec2 point = centre + spoke * (1 + 0.09F * Undulation(centre + spoke, 1));
    return Vec3(point.x, y, point.y);
  };
  for (int i = 0; i < kCorners; ++i)
    land.Ground(centre).Face({{centre.x, y, centre.y}, corner(i), corner(i + 1)}, color);
  // Takes a box smaller than the oval, so that plants can grow in over its edge.
  land.Take({centre - radii * 0.8F, centre + radii * 0.8F});
}

void AddFarmYard(Landscape& land, Color earth) {
  const auto [near, far] = kFenced;
  for (const float side : {-1.0F, 1.0F}) {
    // Mirroring `far.x` gives both sides, as the yard is symmetric about x = 0.
    const float x = side * far.x;
    AddFence(land, {side * kGateWidth / 2, near.y}, {x, near.y});
    AddFence(land, {x, near.y}, {x, far.y});
    // The back fence stops 0.2 short of the belt, which fills the gap.
    AddFence(land, {x, far.y}, {side * (kBeltReach + 0.2F), far.y});
  }
  land.Solid(near).Add(CachedModel("Farm gate", ModelGate), {.at = {0, 0, near.y}});
  land.Solid(far).Add(CachedModel("Belt", ModelBelt), {.at = kMachine});

  AddPatch(land, OnMap(kMachine), {5.6F, 4}, earth);
  AddPatch(land, OnMap(kTable + kTableZone) / 2.0F, {2.7F, 1.9F}, earth);
  AddPatch(land, OnMap(kExit), {2, 1.9F}, earth);
  // Runs on through the gate to z = -24, past the near edge of `kInView`, so its end stays out of
  // sight.
  AddTrail(land, {OnMap(kPile), {3.7F, 1}, OnMap(kTableZone), {1, -7.2F}, OnMap(kExit), {0, -15}, {-2.5F, -24}}, earth);
}

void StrewAroundFarm(Landscape& land, int count, MeshPtr (*model)(int), float radius) {
  constexpr float kOverhang = 0.8F;
  // For a radius of 1 this is 8.32: a whole model clears the fence by 0.8. The strip before the
  // gate, between both sides, gets nothing.
  const float beside = kFenced.max.x + kOverhang + radius;
  land.Strew({{kInView.min, {-beside, kInView.max.y}}, count, model, radius});
  land.Strew({{{beside, kInView.min.y}, kInView.max}, count, model, radius});
  // Most of the time only the first rows show.
  land.Strew({{{-beside - 2, kFenced.min.y}, {-beside, kFenced.max.y}}, count / 5, model, radius});
  land.Strew({{{beside, kFenced.min.y}, {beside + 2, kFenced.max.y}}, count / 5, model, radius});
  // Starts 2 behind the fence, which leaves the belt clear.
  land.Strew({{{-beside, kFenced.max.y + 2}, {beside, kInView.max.y}}, count / 2, model, radius});
}

void StrewUndergrowth(Landscape& land) {
  constexpr Area kNearby{{-14, -20}, {14, 16}};
  land.Strew({kNearby, 110, FlowersModel, 0.3F, 1.25F});
  land.Strew({kNearby, 330, [](int) { return TuftModel(); }, 0.15F, 1.2F});
  // Must come after the flowers and grass, which may grow in the yard, and before the bushes and
  // rocks, which may not.
  land.Take(kFenced);
  const Area beforeGate{{kNearby.min.x, kNearby.min.y}, {kNearby.max.x, kFenced.min.y}};
  land.Strew({beforeGate, 70, BushModel, 0.6F, 1.2F});
  land.Strew({kNearby, 130, BushModel, 0.5F});
  land.Strew({kNearby, 70, RockModel, 0.4F});
}

}  // namespace scenes
