/*
 * Builds the farming scene for bricks: a land with bluffs and drying racks, a pit where clay is
 * dug, and a machine dressed as a kiln. Landscape makes the still surroundings, while FarmKit
 * provides the farmer and the works and is told about the pit as a step. At the end one component
 * receives both the clay and the machine, and the kiln is hung on that machine, so that its smoke
 * can answer what is dropped there.
 */
#include <cmath>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/building/utilities/simple_animations.h"
#include "game/farming/farming_blocks_manager.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/steps/clay.h"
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

constexpr Vec3 kPit{-2.3F, 0, -3.6F};
constexpr float kPitZone = 1.95F;
constexpr float kClaySpread = 1.2F;
constexpr Color kEarth = Color::Hex(0xEBC995);

// The kiln stands over the middle of the belt.
constexpr Vec3 kKilnMiddle{0, 0, 1};
constexpr float kKilnRadius = 1.65F;
constexpr Vec3 kChimneyTop{0, 4.9F, 1.3F};
// Just in front of the wall, whose foot comes forward to z = -0.65.
constexpr Vec3 kFireDoor{0, 0.15F, -0.72F};

/// An arch that stands on the origin.
std::vector<Vec2> Arch(float width, float height) {
  constexpr int kSteps = 6;
  const float radius = width / 2;
  std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
  // A half circle from right to left, so the outline goes round once without crossing itself. It
  // starts at height - radius: for a width of 1.36 and a height of 1.9 the sides are straight up
  // to 1.22. The height must be more than half the width.
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = kPi * step / kSteps;
    outline.emplace_back(radius * std::cos(angle), height - radius + radius * std::sin(angle));
  }
  return outline;
}

/// A bottle kiln laid in courses, with an arch for the belt on either side and a fire door in front.
void ModelKiln(MeshBuilder& m) {
  constexpr int kCourses = 9, kBricks = 14;
  constexpr float kCourse = 0.34F;
  // The wall follows a cosine. At the top of the last course the angle is 1.305, still under a
  // quarter turn, and the radius has shrunk to about 0.43; more than 10 courses would turn it
  // negative.
  const auto radiusAt = [](int course) { return kKilnRadius * std::cos(0.145F * course); };
  for (int course = 0; course < kCourses; ++course) {
    const float radius = radiusAt(course), above = radiusAt(course + 1);
    // The mortar lies 0.06 inside the radius and the bricks' faces on it, so the joints look
    // sunken.
    m.Frustum(radius - 0.06F, above - 0.06F, kCourse, kMortar, {.at = kKilnMiddle + kUp * (kCourse * course)}, kBricks);
    for (int brick = 0; brick < kBricks; ++brick) {
      const float yaw = 360 * (brick + 0.5F * course) / kBricks, middle = (radius + above) / 2;
      // The wall narrows upwards, so the angle is negative and tips the bricks inwards with it.
      const float lean = glm::degrees(std::atan2(above - radius, kCourse));
      const Vec3 at = kKilnMiddle + AngleAxis(yaw, kUp) * Vec3(0, kCourse * (course + 0.5F), middle - 0.08F);
      m.Box({2 * kPi * middle / kBricks - 0.05F, std::hypot(kCourse, above - radius) - 0.04F, 0.16F},
            Vary(kBrick, course * kBricks + brick, 0.09F), {.at = at, .turn = {lean, yaw, 0}});
    }
  }
  // The stack starts at 2.76, which is 0.3 below the top of the courses, so that it is sunk into
  // the dome.
  const float stack = kCourses * kCourse - 0.3F, stackHeight = kChimneyTop.y - stack;
  const Vec3 flue = kChimneyTop - kUp * stackHeight;
  m.Frustum(0.78F, 0.42F, stackHeight, kBrick, {.at = flue}, 10).Flat();
  m.Cylinder(0.6F, 0.18F, kCream, {.at = flue + kUp * (stackHeight * 0.6F)}, 10).Flat();
  m.Cylinder(0.55F, 0.22F, kCream, {.at = kChimneyTop - kUp * 0.1F}, 10).Flat();
  m.Disc(0.36F, kInk, {.at = kChimneyTop + kUp * 0.13F});

  // The tunnel crosses at z = 0, where the wall of the kiln is 1.31 from the middle on either
  // side. The cream arch reaches 1.35 and so stands just clear of it, and the dark one, 0.04
  // longer, shows 0.02 in front of the cream.
  m.Extrude(Arch(1.36F, 1.9F), 2.7F, kCream, {.turn = {0, 90, 0}}).ShadeFoot(0.85F);
  m.Extrude(Arch(0.95F, 1.65F), 2.74F, kInk, {.turn = {0, 90, 0}});
  m.Extrude(Arch(1.4F, 1.35F), 0.16F, kBrick, {.at = {0, 0, kFireDoor.z + 0.06F}});
  m.Extrude(Arch(1, 1), 0.06F, kInk, {.at = kFireDoor});
}

void ModelFlames(MeshBuilder& m) {
  m.Extrude({{-0.38F, 0}, {0.38F, 0}, {0.36F, 0.5F}, {0.18F, 0.34F}, {0, 0.78F}, {-0.17F, 0.36F}, {-0.34F, 0.55F}},
            0.02F, kOrange);
  m.Extrude({{-0.2F, 0}, {0.2F, 0}, {0.17F, 0.2F}, {0, 0.46F}, {-0.17F, 0.2F}}, 0.04F, kYellow);
}

/// Shelves of bricks that dry under a little roof.
MeshPtr DryingRackModel() {
  return CachedModel("Drying rack", [](MeshBuilder& m) {
    m.Block({0.13F, 1.9F, 0.13F}, kDarkWood, {.at = {1.05F, 0, 0.35F}}).MirrorX().MirrorZ();
    for (int shelf = 0; shelf < 3; ++shelf) {
      const float y = 0.2F + 0.5F * shelf;
      m.Block({2.2F, 0.06F, 0.9F}, kTimber, {.at = kUp * y});
      m.Block({0.3F, 0.22F, 0.7F}, Vary(kClay, shelf, 0.1F), {.at = {-0.76F, y + 0.06F, 0}}).Repeat(5, kRight * 0.38F);
    }
    m.Prism({1.2F, 0.45F, 2.6F}, kSlate, {.at = {0, 1.9F, 0.1F}, .turn = {0, 90, 0}});
  });
}

MeshPtr PotModel(int look) {
  return CachedModel("Pot", look, [look](MeshBuilder& m) {
    // The outline turns back in at the rim and down to the middle at 0.4, which makes the pot
    // hollow.
    m.Lathe({{0.2F, 0}, {0.38F, 0.35F}, {0.2F, 0.65F}, {0.27F, 0.75F}, {0.18F, 0.75F}, {0, 0.4F}},
            Pick({kClay, kTeal, kBrick}, look), {}, 8)
        .ShadeFoot();
  });
}

/// A bluff of banded clay with grass on top.
MeshPtr BluffModel(int look) {
  return CachedModel("Bluff", look, [look](MeshBuilder& m) {
    constexpr int kBands = 4, kSides = 7;
    constexpr float kBand = 0.7F;
    for (int band = 0; band < kBands; ++band) {
      // A band loses 0.16 towards its top, and the next starts 0.28 narrower, so a ledge of 0.12
      // remains between them.
      const float radius = 3 - 0.28F * band;
      m.Frustum(radius, radius - 0.16F, kBand, Pick({kClay, kSand, Lerp(kClay, kCoral, 0.5F), kEarth}, band),
                {.at = kUp * (kBand * band)}, kSides);
    }
    m.Frustum(2.2F, 1.9F, 0.3F, Color::Hex(0xB2CF68), {.at = kUp * (kBand * kBands)}, kSides);
    // Before the bush is added, so that only the clay and the grass are roughened.
    m.All().Jitter(0.1F, look);
    m.Add(BushModel(look), {.at = {0.5F, kBand * kBands + 0.25F, 0}});
  });
}

Scenery ClayField() {
  Landscape land({FarmHills, Color::Hex(0xA8CC66), Color::Hex(0xCCDA7C), Color::Hex(0x88BC62)});
  AddFarmYard(land, kEarth);
  const Vec2 pit{kPit.x, kPit.z};
  AddPatch(land, pit, {3.3F, 3.2F}, kEarth);
  AddPatch(land, pit, Vec2(2.65F), Lerp(kEarth, kClay, 0.35F), 1);
  for (int stone = 0; stone < 16; ++stone) {
    const Vec3 at = kPit + AngleAxis(land.Between(0, 360), kUp) * kForward * land.Between(2.6F, 3.1F);
    land.Put(RockModel(stone), {at.x, at.z}, 0, land.Between(0, 360), land.Between(0.2F, 0.4F));
  }
  int look = 0;
  for (const float x : {-17.0F, -12.5F, -8.0F, -3.6F, 0.8F, 5.0F, 9.4F, 14.0F, 18.0F}) {
    land.Put(BluffModel(look++ % 3), {x, land.Between(14, 15.5F)}, 2.6F, land.Between(0, 360),
             land.Between(0.9F, 1.3F));
  }
  land.Put(DryingRackModel(), {-3.9F, 9.4F}, 1.4F, -8);
  land.Put(DryingRackModel(), {3.9F, 9.5F}, 1.4F, 8);
  for (const Vec2 point : {Vec2(4.2F, 7.6F), Vec2(5, 7.9F), Vec2(-4.4F, 7.5F), Vec2(2.5F, -13), Vec2(3.3F, -13.3F)}) {
    land.Put(PotModel(look++), point, 0.4F, 0, land.Between(0.85F, 1.2F));
  }
  land.Put(CrateModel(), {-5.4F, 7.7F}, 0.5F, 15);
  // Takes the yard around the racks and pots before the trees are strewn; without it they could
  // grow among them.
  land.Take({{-5, 7}, {5, 12}});
  StrewAroundFarm(land, 55, [](int tree) { return BrightTreeModel(1 + tree % 2); }, 1.3F);
  StrewAroundFarm(land, 45, PoplarModel, 0.9F);
  StrewUndergrowth(land);
  return land.Finish({.sun = Color::Hex(0xFFE2B0), .groundLight = Color::Hex(0xFFE6C8)});
}

Clay& AddPit(Object& root, FarmKit& kit) {
  Object& place = root.AddChild("Pit", kPit);
  place.SetActive(false);
  AddZone(place, kPitZone);
  AddReach(place, kPitZone);
  AddObstacle(place, 0.55F);
  auto& clay = place.Add<Clay>();
  clay._clayPrefab = kit.RawItem();
  clay._pit = AddModel(place, "Clay", nullptr);
  clay._pit->SetLocalScale({kClaySpread, 1, kClaySpread});

  const MeshPtr floor = CachedModel("Pit floor", [](MeshBuilder& m) {
    m.Lathe({{1.9F, 0}, {1.75F, 0.05F}, {1.55F, 0.02F}, {0, 0.02F}}, kSoil, {}, 14).Jitter(0.015F);
  });
  // The floor and the dug ground are hung on the root and not on the pit, so switching the pit on
  // or off leaves them alone.
  clay._lands.emplace_back(AddModel(root, "Pit floor", floor, kPit));
  const MeshPtr dugOver = CachedModel("Dug ground", [](MeshBuilder& m) {
    m.Blob(0.45F, kSoil, {.at = {1.1F, 0, 0}, .scale = {1, 0.4F, 1.3F}}).Around(6).Jitter(0.06F);
    m.Disc(0.85F, Lerp(kWater, kMint, 0.4F), {.at = kUp * 0.06F});
  });
  clay._clayLand = AddModel(root, "Dug ground", dugOver, kPit);
  clay._clayLand->SetActive(false);

  kit.AddStep(clay, FarmingTypePhase::CLAY);
  kit.PointAt(place.Add<ResourcesNavigate>());
  return clay;
}

void DressAsKiln(ProcessingMachine& machine) {
  Object& kiln = AddModel(machine.GetObject(), "Kiln", CachedModel("Kiln", ModelKiln));
  Object& fire = kiln.AddChild("Fire", kFireDoor - kForward * 0.05F);
  ShowMesh(fire, CachedModel("Flames", ModelFlames), UnlitMaterial());
  auto& flicker = fire.Add<AnimationBeat>();
  flicker._coeffToScale = 1.14F;
  flicker._timeAnimation = 0.25F;

  auto& smoke = kiln.AddChild("Smoke", kChimneyTop).Add<ParticleSystem>();
  smoke._playOnEnable = true;
  smoke._settings = {.material = UnlitMaterial(kWhite.WithAlpha(0.8F)),
                     .rate = 2.5F,
                     .spread = 14,
                     .speed = 0.9F,
                     .lifetime = 2.6F,
                     .size = 0.45F,
                     .growth = 2.6F,
                     .gravity = 0,
                     .spin = 40};
  // Three extra puffs for each drop. smoke is a reference to the component, so the capture stays
  // good after this function returns, for as long as the component lives.
  machine._dropPlace->OnLogDrop.Add(smoke, [&smoke] { smoke.Emit(3); });
}

}  // namespace

void BuildBricksScene(Object& root) {
  const auto blocks = FarmingBlocksManager::Instance();
  ShowScenery(root, ClayField());
  FarmKit kit(root, {ResourcesID::BRICKS, Clay::DEFAULT_BRICKS_BRING_SPEED, blocks->ClayBlockMesh(),
                     blocks->BrickPrefabMesh()});
  GiveShovel(kit.Farmer());
  auto& look = root.AddChild("Wall's look").Add<InitBricks>();
  look._clay = AddPit(root, kit);
  look._machine = kit.AddWorks();
  // Needs the machine that AddWorks returned, with its drop place set, since the smoke listens
  // there.
  DressAsKiln(*look._machine);
}

}  // namespace scenes
