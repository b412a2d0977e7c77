/*
 * Builds trees, bushes and flowers as cached meshes from lumps of foliage, tiers of cones and thin
 * blades. A look picks a colour from a short list and also seeds the irregularities, so looks that
 * share a colour still differ in shape. The garden trees are made apart as wood, crown and fruit,
 * which GardenTreeModel scales separately into a seedling and blends with the grown tree. Larger
 * models reuse smaller ones, as the flower bed does with flowers.
 */
#include "scenes/models/plants.h"

#include <cmath>

#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

// Chosen with Pick, so any look from 0 up finds a colour.
constexpr Color kFoliage[] = {kLeaf, Color::Hex(0x5FAE5E), Color::Hex(0x92C95A)};

/// A lump of foliage, sunlit on top and cool below.
void AddLeaves(MeshBuilder& m, Vec3 at, float radius, Color color, int seed, bool fine = false) {
  // Red is cut the most and blue the least, which makes the shade cooler as well as darker.
  const Color shade{color.r * 0.74F, color.g * 0.8F, color.b * 0.88F};
  m.Blob(radius, color, {.at = at, .turn = {20 * Scatter(seed), 180 * Scatter(~seed), 0}, .scale = {1, 0.9F, 1}}, fine)
      .Jitter(radius * (fine ? 0.05F : 0.09F), seed)
      .Gradient(shade, Lerp(color, kCream, 0.16F));
}

void AddTrunk(MeshBuilder& m, float radius, float height) {
  m.Lathe({{radius * 1.3F, 0}, {radius * 0.7F, height}}, kDarkWood, {}, 5).ShadeFoot(0.85F);
}

/// Cones of needles, each smaller than the one below it, from `bottom` to `top`.
void AddTiers(MeshBuilder& m, int tiers, float radius, float bottom, float top, Color color, int sides) {
  // The tiers start one step apart and are 1.7 steps tall, so they overlap and the last ends
  // exactly at the top. Three tiers from 0.8 to 5 have a step of 4.2 / 3.7 = 1.135 and start at
  // 0.8, 1.935 and 3.07.
  const float step = (top - bottom) / (tiers + 0.7F);
  for (int tier = 0; tier < tiers; ++tier) {
    // Dividing by a little more than the number of tiers keeps the top cone from shrinking to
    // nothing: with 3 tiers it has 0.49 of the full radius.
    m.Cone(radius * (1 - tier / (tiers + 0.9F)), step * 1.7F, color,
           {.at = {0, bottom + step * tier, 0}, .turn = {0, 25.0F * tier, 0}}, sides)
        .Flat()
        .Gradient(color.Shaded(0.88F), Lerp(color, kLime, 0.35F));
  }
}

/// The point of a ball of radius 1 for the given one of `count` things spread evenly over all but its underside.
Vec3 SpreadOverBall(int index, int count) {
  // In radians, as std::cos expects.
  constexpr float kGoldenAngle = 2.39996F;
  // Height falls in even steps from 0.85 and stays above -0.4, which leaves the underside bare.
  // The ring's radius then puts the point on the unit ball. The last of 11 is at 0.85 - 1.25 * 10
  // / 11 = -0.29.
  const float y = 0.85F - 1.25F * index / count, ring = std::sqrt(1 - y * y);
  return {ring * std::cos(kGoldenAngle * index), y, ring * std::sin(kGoldenAngle * index)};
}

/// The parts of a garden tree, which shrink differently toward its seedling.
struct GardenTree {
  MeshBuilder wood;
  MeshBuilder crown;
  MeshBuilder fruit;
};

GardenTree AppleTree() {
  constexpr Vec3 kMiddle{0, 2.3F, 0};
  constexpr int kApples = 11;
  GardenTree tree;
  tree.wood.Lathe({{0.32F, 0}, {0.19F, 0.25F}, {0.15F, 1.7F}}, kDarkWood, {}, 7);
  tree.wood.Rod({0, 0.9F, 0}, {0.6F, 1.7F, 0}, 0.07F, kDarkWood, 5).Around(3);
  AddLeaves(tree.crown, kMiddle, 1.15F, kLeaf, 1, true);
  AddLeaves(tree.crown, {0.75F, 1.9F, 0.2F}, 0.66F, kLeaf, 2, true);
  AddLeaves(tree.crown, {-0.72F, 1.95F, -0.15F}, 0.68F, kLeaf, 3, true);
  for (int i = 0; i < kApples; ++i) {
    // The spread is slightly smaller than the main lump of leaves, so the apples sit half sunk in
    // it rather than floating.
    tree.fruit.Blob(0.15F, kRed, {.at = kMiddle + SpreadOverBall(i, kApples) * Vec3(1.1F, 0.98F, 1.1F)}).Smooth();
  }
  return tree;
}

GardenTree CherryTree() {
  GardenTree tree;
  tree.wood.Lathe({{0.27F, 0}, {0.16F, 0.22F}, {0.13F, 1.1F}, {0.07F, 2.4F}}, kDarkWood.Shaded(0.85F), {}, 7);
  tree.wood.Tube({{0, 0.9F, 0}, {0.5F, 1.4F, 0}, {0.75F, 2, 0}}, 0.07F, kDarkWood.Shaded(0.85F), 5).Around(4);
  AddLeaves(tree.crown, {0, 2.7F, 0}, 0.82F, Lerp(kPink, kWhite, 0.25F), 4, true);
  for (int i = 0; i < 4; ++i) {
    // Four outer lumps a quarter turn apart, at heights that vary a little around 2.15.
    const Vec3 at = FromEuler({0, 90.0F * i, 0}) * Vec3(0.76F, 2.15F + 0.12F * Scatter(i), 0);
    AddLeaves(tree.crown, at, 0.62F, Vary(kPink, i, 0.04F), i, true);
  }
  return tree;
}

GardenTree FirTree() {
  GardenTree tree;
  tree.wood.Lathe({{0.26F, 0}, {0.16F, 0.2F}, {0.1F, 1.7F}}, kDarkWood, {}, 7);
  AddTiers(tree.crown, 5, 1.25F, 0.6F, 3.6F, kPine, 9);
  for (int tier = 0; tier < 3; ++tier) {
    // Each ring of three is built on its own first, so that it can be turned as a whole and the
    // rings do not line up. The rise of 0.53 follows the tiers of needles, whose step is 3 / 5.7.
    tree.fruit.Add(
        MeshBuilder()
            .Blob(0.08F, kTimber, {.at = {0.98F - 0.21F * tier, 0.82F + 0.53F * tier, 0}, .scale = {1, 1.5F, 1}})
            .Around(3),
        {.turn = {0, 50.0F * tier, 0}});
  }
  return tree;
}

void AddRoundTree(MeshBuilder& m, Color color, int look) {
  AddTrunk(m, 0.24F, 2.2F);
  // The lumps need different seeds, or they would be the same shape at three sizes; the steps of
  // 10 keep them apart.
  AddLeaves(m, {0, 3.1F, 0}, 1.65F, color, look);
  AddLeaves(m, {1.05F, 2.3F, 0.3F}, 1.05F, color, look + 10);
  AddLeaves(m, {-0.85F, 2.4F, -0.55F}, 1.1F, color, look + 20);
}

/// One arching leaf of a palm, growing from the origin toward +x.
MeshBuilder Frond(Color color) {
  constexpr Vec3 kRib1{0.9F, 0.55F, 0}, kRib2{1.7F, 0.35F, 0}, kTip{2.35F, -0.45F, 0};
  constexpr Vec3 kEdge1{0.9F, 0.3F, 0.42F}, kEdge2{1.65F, 0.12F, 0.38F};
  MeshBuilder frond;
  // Only the half toward +z is drawn, with the rib at z = 0, where the mirrored half meets it.
  frond.Face({kZero, kEdge1, kRib1}, color.Shaded(0.85F));
  frond.Face({kRib1, kEdge1, kEdge2, kRib2}, color);
  frond.Face({kRib2, kEdge2, kTip}, Lerp(color, kLime, 0.4F));
  // All makes the mirror cover the three faces and not just the last. Being a thin sheet, the leaf
  // needs both sides to be seen from below.
  return frond.All().MirrorZ().TwoSided();
}

}  // namespace

MeshPtr GardenTreeModel(int kind) {
  return CachedModel("Garden tree", kind, [kind](MeshBuilder& m) {
    constexpr GardenTree (*kKinds[])() = {AppleTree, CherryTree, FirTree};
    const GardenTree tree = Pick(kKinds, kind)();
    // The seedling takes the same parts in the same order as the grown tree, so their points
    // correspond one to one for the blend. Changing the order in one place means changing it in
    // the other.
    MeshBuilder seedling;
    seedling.Add(tree.wood, {.scale = {0.2F, 0.32F, 0.2F}});
    seedling.Add(tree.crown, {.at = {0, 0.2F, 0}, .scale = Vec3(0.21F)});
    // Fruit shrinks to a fiftieth and is lifted to about 0.6, where the seedling's crown hides it.
    seedling.Add(tree.fruit, {.at = {0, 0.55F, 0}, .scale = Vec3(0.02F)});
    m.Add(tree.wood).Add(tree.crown).Add(tree.fruit).BlendTo(seedling);
  });
}

MeshPtr RoundTreeModel(int look) {
  return CachedModel("Round tree", look, [look](MeshBuilder& m) { AddRoundTree(m, Pick(kFoliage, look), look); });
}

MeshPtr BrightTreeModel(int look) {
  return CachedModel("Bright tree", look, [look](MeshBuilder& m) {
    AddRoundTree(m, Pick({kPink, Color::Hex(0xF2C94E), Color::Hex(0xF09A4A)}, look), look);
  });
}

MeshPtr PoplarModel(int look) {
  return CachedModel("Poplar", look, [look](MeshBuilder& m) {
    // One further along than the round tree, so that the two differ in green for the same look.
    const Color color = Pick(kFoliage, look + 1);
    AddTrunk(m, 0.18F, 1.2F);
    m.Lathe({{0, 0.8F}, {0.9F, 1.4F}, {1.05F, 2.7F}, {0.65F, 4.4F}, {0, 5.5F}}, color, {}, 6)
        .Jitter(0.1F, look)
        .Gradient(color.Shaded(0.8F), Lerp(color, kLime, 0.5F));
  });
}

MeshPtr PineModel(int look) {
  return CachedModel("Pine", look, [look](MeshBuilder& m) {
    AddTrunk(m, 0.2F, 1);
    AddTiers(m, 3, 1.6F, 0.8F, 5, Lerp(kPine, kDeepGreen, 0.5F + 0.5F * Scatter(look)), 7);
  });
}

MeshPtr PalmModel(int look) {
  return CachedModel("Palm", look, [look](MeshBuilder& m) {
    constexpr Vec3 kTop{0.9F, 4.5F, 0};
    m.Tube({{0, -0.1F, 0}, {0.12F, 1.5F, 0}, {0.42F, 3, 0}, kTop}, 0.2F, kTimber, 5).Gradient(kDarkWood, kTimber);
    // The leaves are spread around the origin first and only then carried to the top of the bent
    // trunk; the other way round they would circle the origin.
    m.Add(Frond(Pick(kFoliage, look))).Around(6).Move({.at = kTop, .turn = {0, 20.0F * look, -8}});
    m.Blob(0.3F, kDarkWood, {.at = kTop - Vec3(0, 0.15F, 0)});
  });
}

MeshPtr BushModel(int look) {
  return CachedModel("Bush", look, [look](MeshBuilder& m) {
    AddLeaves(m, {-0.2F, 0.36F, 0}, 0.62F, Pick(kFoliage, look), look);
    AddLeaves(m, {0.4F, 0.25F, -0.1F}, 0.45F, Pick(kFoliage, look + 1), look + 7);
  });
}

MeshPtr FlowersModel(int look) {
  return CachedModel("Flowers", look, [look](MeshBuilder& m) {
    // A copy is needed: Pick returns a reference into the list in braces, which is gone after this
    // statement.
    const Color petals = Pick({kWhite, kYellow, kPink, kRed, kPlum}, look);
    MeshBuilder bloom;
    // The flower's head is at the origin and its stem hangs below, so the bloom is placed by its
    // head.
    bloom.Lathe({{0.05F, -0.3F}, {0.015F, 0}}, kDeepGreen, {}, 3);
    bloom.Disc(0.13F, petals, {}, 5);
    bloom.Lathe({{0.06F, 0}, {0, 0.04F}}, petals == kYellow ? kOrange : kAccent, {}, 3);
    for (int i = 0; i < 3; ++i) {
      // Heads stand at 0.18, 0.23 and 0.28. The leaning stem drops 0.29, so even the tallest
      // starts just below the ground.
      m.Add(bloom, {.at = {0.2F, 0.18F + 0.05F * i, 0}, .turn = {0, 0, -15}}).Move({.turn = {0, 120.0F * i, 0}});
    }
  });
}

MeshPtr FlowerBedModel(int look) {
  return CachedModel("Flower bed", look, [look](MeshBuilder& m) {
    constexpr Place kOval{.scale = {2, 1, 1}};
    m.Lathe({{0.95F, 0}, {0.92F, 0.18F}, {0.8F, 0.18F}}, kCream, kOval, 12).Flat();
    // Slightly wider than the inner edge of the rim and lower than it there, so no gap shows
    // between them.
    m.Lathe({{0.82F, 0.14F}, {0, 0.3F}}, kDeepGreen, kOval, 12);
    for (int i = 0; i < 6; ++i) {
      const Vec3 at{0.46F * (i - 2.5F), 0.15F, i % 2 == 0 ? 0.2F : -0.2F};
      // Neighbours alternate between two looks, which gives a bed two colours of flowers.
      m.Add(FlowersModel(look + i % 2 + 1), {.at = at, .turn = {0, 50.0F * i, 0}, .scale = Vec3(1.35F)});
    }
  });
}

MeshPtr TuftModel() {
  return CachedModel("Tuft", [](MeshBuilder& m) {
    // The foot is sunk 0.02 so that the leaning blade does not lift off the ground on one side.
    m.Lathe({{0.07F, 0}, {0, 0.37F}}, kLeaf, {.at = {0.05F, -0.02F, 0}, .turn = {0, 0, -22}}, 3)
        .Around(3)
        .Gradient(kGrass, kLime);
  });
}

}  // namespace scenes
