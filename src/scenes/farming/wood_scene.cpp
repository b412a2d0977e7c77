/*
 * Assembles the wood farming scene: a landscape with a brook and a sawmill, a grove to fell and
 * the machine that takes the logs. BuildWoodScene shows the scenery, then creates the FarmKit,
 * which supplies the farmer and the carried items, and adds the grove to it before the works. The
 * table of trees is shared: it places the trees and the bare earth beneath them, and its length
 * sets how many logs the kit is made for. The curve of the brook likewise places both the water
 * and the wheel.
 */
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/building/utilities/simple_animations.h"
#include "game/core/util/scene_helpers.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/steps/chop_phase.h"
#include "game/farming/steps/drop_place.h"
#include "game/farming/steps/processing_machine.h"
#include "scenes/farming/farm_kit.h"
#include "scenes/farming/farm_land.h"
#include "scenes/farming/farm_plan.h"
#include "scenes/farming/farming_scenes.h"
#include "scenes/house/phase_rig.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/props.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace palette;

namespace {

struct TreePlace {
  Vec3 at;
  float fallsToward;  ///< A yaw, away from where the character comes from.
};

/// So far apart that only one is in reach at a time.
constexpr TreePlace kTrees[] = {{{-2.2F, 0, -4.6F}, -45}, {{0.9F, 0, -1.2F}, 15}, {{-3.7F, 0, 1.4F}, -40}};
// The ring on the ground and the reach of the tree both use this radius, so what is shown agrees
// with what counts.
constexpr float kTreeZone = 1.75F;
// The tree's pivot is raised by this much, so that it topples from the cut and not from the
// ground.
constexpr float kStumpHeight = 0.38F;
constexpr float kTrunkRadius = 0.28F;
/// How far the character's side shows beyond its feet.
constexpr float kShoulders = 0.45F;

constexpr Vec3 kShed{0, 0, 9.9F};
// Shared by the model, the room it takes in the landscape and the place of the water wheel beside
// it.
constexpr float kShedHalfWidth = 2.9F;
constexpr Color kEarth = Color::Hex(0xDDBE88);

// The z of the stream's middle at a given x. It winds between 12.7 and 14.5.
float Brook(float x) {
  return 13.6F + 0.9F * std::sin(x * 0.3F);
}

MeshPtr CarriedLogModel() {
  return CachedModel("Carried log", [](MeshBuilder& m) { m.Add(LogModel(), {.scale = {0.8F, 0.69F, 0.69F}}); });
}

MeshPtr BoardModel() {
  return CachedModel("Board", [](MeshBuilder& m) {
    m.BevelBox({1.2F, 0.16F, 0.34F}, 0.03F, kPaleWood).Gradient(kDarkWood, Color::Hex(0xFFD98F));
  });
}

/// Rises from its stump.
MeshPtr TimberTreeModel(int look) {
  // The look is part of the cache key, because it decides both the leaf colour and the jitter.
  return CachedModel("Timber tree", look, [look](MeshBuilder& m) {
    const Color leaf = Pick({kLeaf, Color::Hex(0x5DB35F), Color::Hex(0x8CC653)}, look);
    // A flat disc closes the foot of the trunk, which comes into view once the tree tips over.
    m.Lathe({{0, 0}, {kTrunkRadius, 0}}, kPaleWood, {}, 8);
    m.Frustum(kTrunkRadius, 0.19F, 2.2F, kDarkWood, {}, 8).Flat();
    m.Rod({0, 1.2F, 0}, {0.6F, 2, 0.1F}, 0.09F, kDarkWood, 5);
    // The trunk has narrowed to about 0.255 at this height, so the band stands out by 0.02.
    m.Cylinder(kTrunkRadius - 0.005F, 0.14F, kRed, {.at = {0, 0.62F, 0}}, 8).Flat();
    MeshBuilder crown;
    crown.Blob(0.72F, leaf, {.at = {0.62F, 2.25F, 0}}, true).Around(3);
    crown.Blob(0.95F, leaf, {.at = {0, 2.85F, 0}}, true);
    // The crown is added as one piece, so that jitter and gradient run over all its blobs and
    // leave the trunk alone.
    m.Add(crown).Jitter(0.06F, look).Gradient(leaf.Shaded(0.8F), Lerp(leaf, kLime, 0.7F));
  });
}

/// Faces along x, which it spins about.
void ModelBlade(MeshBuilder& m) {
  constexpr int kTeeth = 14;
  constexpr float kRadius = 0.72F;
  std::vector<Vec2> outline;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const float angle = 2 * kPi * tooth / kTeeth;
    // Two points at the same angle make the steep side of a tooth, and the line on to the next
    // inner point makes its slanted back.
    for (const float radius : {kRadius, kRadius + 0.17F})
      outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  m.Extrude(outline, 0.05F, Lerp(kSteel, kWhite, 0.4F), {.turn = {0, 90, 0}});
  m.Rod(kRight * -0.07F, kRight * 0.07F, 0.2F, kRed, 8);
}

/// Turns about z.
void ModelWaterWheel(MeshBuilder& m) {
  // Built lying down, with its axle along y, because Around copies about that axis. The last line
  // tips the finished wheel so that the axle runs along z.
  constexpr int kPaddles = 10;
  m.Box({0.5F, 0.75F, 0.07F}, kTimber, {.at = {1.3F, 0, 0}}).Around(kPaddles);
  m.Box({1.2F, 0.1F, 0.1F}, kDarkWood, {.at = {0.6F, 0.3F, 0}}).Around(kPaddles / 2);
  m.Torus(1.2F, 0.08F, kDarkWood, {.at = {0, -0.34F, 0}}, kPaddles).Repeat(2, kUp * 0.68F);
  m.Rod(-kUp * 0.5F, kUp * 0.5F, 0.18F, kIron);
  m.All().Move({.turn = {-90, 0, 0}});
}

/// A log cabin with its gable toward the belt.
void ModelShed(MeshBuilder& m) {
  constexpr int kLogs = 7, kShingleRows = 6;
  // The eaves follow from the logs: 7 * 0.36 = 2.52.
  constexpr float kLog = 0.36F, kDepth = 1.4F, kEaves = kLogs * kLog, kRise = 1.6F, kHalf = kShedHalfWidth;
  for (int row = 0; row < kLogs; ++row) {
    const float y = kLog * (row + 0.5F);
    const Color log = Vary(kTimber, row, 0.07F);
    // The radius of 0.56 of a row is a little more than half, so neighbouring logs overlap and
    // leave no gaps.
    m.Rod({-kHalf - 0.25F, y, kDepth}, {kHalf + 0.25F, y, kDepth}, kLog * 0.56F, log).MirrorZ();
    // Half a log lower than the front and back walls, so that the ends cross at the corners as in
    // a real cabin.
    m.Rod({kHalf, y - kLog / 2, -kDepth - 0.35F}, {kHalf, y - kLog / 2, kDepth + 0.35F}, kLog * 0.56F, log).MirrorX();
  }
  m.Prism({2 * kHalf, kRise, 2 * kDepth}, kPaleWood, {.at = kUp * kEaves});
  // The step from one row of shingles to the next. The roof runs 3.5 out, 0.6 beyond the wall, and
  // drops 1.6 * 3.5 / 2.9 = 1.93, which keeps the pitch of the gable; a sixth of that is about
  // (0.58, -0.32).
  const Vec2 slope = Vec2(kHalf + 0.6F, -kRise * (kHalf + 0.6F) / kHalf) / static_cast<float>(kShingleRows);
  for (int row = 0; row < kShingleRows; ++row) {
    const Vec2 top = Vec2(0, kEaves + kRise + 0.1F) + slope * static_cast<float>(row);
    // Each row is a tenth too long and lifted by 0.09 at its lower end, so it laps over the row
    // below.
    m.Beam({top, 0}, {top + slope * 1.1F + Vec2(0, 0.09F), 0}, {2 * kDepth + 0.8F, 0.12F}, Vary(kRed, row, 0.05F))
        .MirrorX();
  }
  m.Box({0.3F, 0.2F, 2 * kDepth + 0.9F}, kCream, {.at = kUp * (kEaves + kRise + 0.15F)});
  const float front = -kDepth - 0.2F;
  m.Box({1.05F, 1, 0.1F}, kWhite, {.at = {1.75F, 1.6F, front}}).MirrorX();
  m.Box({0.38F, 0.35F, 0.1F}, kGlass, {.at = {1.53F, 1.39F, front - 0.02F}})
      .Repeat(2, kRight * 0.44F)
      .Repeat(2, kUp * 0.42F)
      .MirrorX();
  m.Block({1.7F, 2.1F, 0.1F}, kDarkWood, {.at = {0, 0, front}});
  // The ends of two rods make a round window: the glass is narrower but reaches 0.03 further out,
  // so the white one shows as its frame.
  m.Rod({0, kEaves + 0.65F, -kDepth - 0.06F}, {0, kEaves + 0.65F, 0}, 0.4F, kWhite, 10);
  m.Rod({0, kEaves + 0.65F, -kDepth - 0.09F}, {0, kEaves + 0.65F, 0}, 0.3F, kGlass, 10);
}

MeshPtr LogPileModel() {
  return CachedModel("Log pile", [](MeshBuilder& m) {
    // Layers of 4, 3 and 2 logs. Each starts 0.2 further along, half the spacing, so its logs lie
    // in the hollows of the layer below.
    for (int layer = 0; layer < 3; ++layer) {
      m.Add(LogModel(), {.at = {0.2F * layer - 0.6F, 0.2F + 0.34F * layer, 0}, .turn = {0, 90, 0}})
          .Repeat(4 - layer, kRight * 0.4F);
    }
  });
}

MeshPtr ToadstoolsModel(int look) {
  return CachedModel("Toadstools", look, [look](MeshBuilder& m) {
    MeshBuilder one;
    one.Cylinder(0.05F, 0.16F, kCream, {}, 4);
    one.Lathe({{0.16F, 0.14F}, {0.11F, 0.24F}, {0, 0.28F}}, Pick({kRed, kOrange}, look), {}, 6);
    m.Add(one).Add(one, {.at = {0.24F, 0, -0.1F}, .scale = Vec3(0.65F)});
  });
}

Scenery Forest() {
  Landscape land({FarmHills, Color::Hex(0x86C566), Color::Hex(0xB0DA74), Color::Hex(0x66B060)});
  AddFarmYard(land, kEarth);
  for (const TreePlace& tree : kTrees) AddPatch(land, {tree.at.x, tree.at.z}, Vec2(0.95F), Lerp(kEarth, kSoil, 0.4F));
  // The sand dips to -0.02 between banks of 0.06, and the water lies level at 0.06 to fill the
  // dip.
  AddBand(
      land.LongGround(), Brook,
      {{-1.9F, -0.04F, kSand}, {-1.5F, 0.06F, kSand}, {0, -0.02F, kSand}, {1.5F, 0.06F, kSand}, {1.9F, -0.04F, kSand}});
  AddBand(land.Water(), Brook,
          {{-1.3F, 0.06F, Lerp(kWater, kMint, 0.4F)}, {0, 0.06F, kWater}, {1.3F, 0.06F, Lerp(kWater, kMint, 0.4F)}});
  // Ground is taken and the buildings are put down before anything is strewn, so that trees and
  // toadstools find those places occupied.
  land.Take({{-kLandReach, Brook(0) - 2}, {kLandReach, Brook(0) + 2}});
  land.Put(CachedModel("Sawmill", ModelShed), {kShed.x, kShed.z}, kShedHalfWidth);
  land.Put(LogPileModel(), {-4.7F, 8.3F}, 1, 8, 1.2F);
  land.Put(CrateModel(), {4.3F, 7.9F}, 0.5F, 20);
  land.Put(BarrelModel(), {5.3F, 7.7F}, 0.5F);
  land.Put(LogPileModel(), {3.8F, -13.6F}, 1, -12);
  land.Take({{3, 8}, {6.5F, 12}});
  StrewAroundFarm(land, 70, PineModel, 1.1F);
  StrewAroundFarm(land, 40, RoundTreeModel, 1.2F);
  land.Strew({{{-9, -18}, {9, 7}}, 26, ToadstoolsModel, 0.25F, 1.2F});
  StrewUndergrowth(land);
  return land.Finish({.sun = Color::Hex(0xFAE6BE), .groundLight = Color::Hex(0xFFEBCF)});
}

/// Weathered a little differently, so that the grove's stumps are not all cut from one log.
std::vector<MaterialPtr> StumpWoods() {
  return {LitMaterial(), LitMaterial(Color{0.94F, 0.9F, 0.84F}), LitMaterial(Color{0.88F, 0.86F, 0.82F})};
}

/// `loaded` is how tall the character stands with the logs of the trees before this one.
FarmingTree& AddTree(Object& grove, const TreePlace& place, int look, const std::vector<MaterialPtr>& woods,
                     float loaded) {
  // The stump stays where it is and parents everything else, so it remains when the tree has
  // fallen.
  Object& stump = AddModel(grove, "Stump", StumpModel(), place.at);
  stump.Add<RandomizeMaterial>().materials = woods;
  AddObstacle(stump, kTrunkRadius + 0.15F);
  Object& tree = stump.AddChild("Tree", kUp * kStumpHeight);
  tree.SetLocalRotation(FromEuler({0, place.fallsToward, 0}));
  AddModel(tree, "Model", TimberTreeModel(look));
  // The trunk keeps the character out of the ring's middle, so it stops at the edge, often on a slant.
  AddReach(tree, kTreeZone, kShoulders, loaded);
  auto& felling = tree.Add<FarmingTree>();

  // The ring and the leaves belong to the stump, since the tree turns as it falls and is then hidden.
  Object& zone = AddZone(stump, kTreeZone);
  // The leaves burst where the crown comes down, 2.6 along the direction of the fall. Forward can
  // serve as a local offset because the stump itself is not turned.
  auto& leaves = stump.AddChild("Leaves", tree.Forward() * 2.6F + kUp * 0.6F).Add<ParticleSystem>();
  leaves._settings = PuffParticles(kLime);
  leaves._settings.colors = {kLeaf, kLime};
  leaves._settings.area = Vec3(1.6F);
  leaves._settings.size = 0.4F;
  leaves._settings.burst = 30;
  felling.OnTreeCutDown.Add(stump, [&zone, &leaves] {
    zone.SetActive(false);
    leaves.Play();
  });
  return felling;
}

void AddGrove(Object& root, FarmKit& kit) {
  auto& grove = root.AddChild("Trees").Add<ChopPhase>();
  kit.AddStep(grove);
  const std::vector<MaterialPtr> woods = StumpWoods();
  for (const TreePlace& place : kTrees) {
    // The index comes from the address, so `place` must remain a reference into kTrees; a copy
    // would give a meaningless number.
    const int felled = static_cast<int>(&place - kTrees);
    FarmingTree& tree =
        AddTree(grove.GetObject(), place, felled, woods, kit.LoadedHeight(false, felled * FarmingTree::COUNT_LOGS));
    tree._logPrefab = kit.RawItem();
    grove._trees.emplace_back(tree);
    kit.Name(tree, FarmingTypePhase::CHOP);
    kit.PointAt(tree.GetObject().Add<TreeNavigate>());
  }
}

void DressAsSawmill(ProcessingMachine& machine) {
  Object& mill = machine.GetObject();
  // The quarter turn points the blade's axle along z instead of x.
  AddModel(mill, "Blade", CachedModel("Saw blade", ModelBlade), kUp * (farm::kBeltHeight + 0.1F), {0, 90, 0})
      .Add<Saw>();
  // Worked out in the scene's coordinates, beside the shed and over the near side of the brook,
  // then made relative to the machine, whose child the wheel is.
  const Vec3 wheelAt = Vec3(kShedHalfWidth + 1.5F, 1.25F, Brook(kShedHalfWidth) - 1.1F) - farm::kMachine;
  auto& wheel =
      AddModel(mill, "Water wheel", CachedModel("Water wheel", ModelWaterWheel), wheelAt).Add<AnimationRotate>();
  // Has to match the axis that ModelWaterWheel gives the axle.
  wheel._pivotRotate = kForward;
  wheel._speedRotate = 0.5F;

  auto& sawdust = mill.AddChild("Sawdust", {-0.5F, farm::kBeltHeight + 0.4F, -0.1F}).Add<ParticleSystem>();
  sawdust._settings = ClippingParticles(kPaleWood);
  sawdust._settings.duration = 0.4F;
  // The drop place must already be set on the machine, so this runs on what AddWorks returns.
  machine._dropPlace->OnLogDrop.Add(sawdust, &ParticleSystem::Play);
}

}  // namespace

void BuildWoodScene(Object& root) {
  // Room for the logs of all the trees, so the grove can be felled in one go. Adding a tree to the
  // table raises it.
  constexpr int kLogs = FarmingTree::COUNT_LOGS * static_cast<int>(std::size(kTrees));
  ShowScenery(root, Forest());
  FarmKit kit(root, {ResourcesID::WOOD, kLogs, CarriedLogModel(), BoardModel()});
  GiveAxe(kit.Farmer());
  AddGrove(root, kit);
  DressAsSawmill(kit.AddWorks());
}

}  // namespace scenes
