#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/looks/land.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/farming/inventory/inventory_ui.h"
#include "game/farming/inventory/resources_screen.h"
#include "game/farming/player/backpack.h"
#include "game/farming/player/farming_navigate.h"
#include "game/farming/player/felling.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/steps/chop_phase.h"
#include "game/farming/steps/collect.h"
#include "scenes/farming/farm_plan.h"
#include "scenes/house/look_catalog.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum ResourcesID;

constexpr int kCost = 20;

/// What one trip brings at 10 an item.
int YieldOf(ResourcesID resource) {
  return resource == WOOD ? 90 : 60;
}

int Held(ResourcesID resource) {
  return InventoryManager::Instance()->GetCurrentResourcesFromID(resource).Amount;
}

template <class T>
T& Shown() {
  return *WorldRoot().FindInChildren<T>();
}

/// What the counter on the screen says.
int Counted(ResourcesID resource) {
  return std::stoi(Shown<InventoryUI>()._currentResources[static_cast<int>(resource)]->_text);
}

Vec3 FarmerPosition() {
  return Shown<Backpack>().GetObject().Position();
}

bool InFarmingScene() {
  return Slot<Scenes>().Current().name.starts_with("Farming");
}

/// The ring drawn around the place that the arrow points at, on the place or on what it stands on.
Ref<Object> RingAround(const NavigateObject& target) {
  for (Ref<Object> place = target.GetObject(); place; place = place->Parent()) {
    if (const Ref<Object> zone = place->FindChild("Zone"); zone && zone->IsActive()) return zone->FindChild("Ring");
  }
  return nullptr;
}

class Farming : public PlaythroughFixture {
 protected:
  /// A new game with 3 of each resource, in which `phase` costs more than that of one of them.
  void LaunchShortOf(ResourcesID resource, const std::string& phase = "wall_1", bool map = true) {
    Launch(fmt::format(R"({{"map_enabled": {}, "farming_settings": {{}},
      "mechanic_resources_onstart": [{{"ID": 0, "Amount": 3}}, {{"ID": 1, "Amount": 3}}],
      "mechanic_resources": [{{"PhaseID": "{}", "Resources": [{{"ID": 0, "Amount": 0}}, {{"ID": {}, "Amount": {}}}]}}]}})",
                       map, phase, static_cast<int>(resource), kCost));
  }

  testing::AssertionResult PlayTo(const std::string& chore) {
    return PlayUntil([&] { return _game->GetBot().ChoreName().find(chore) != std::string::npos; });
  }

  /// Takes the joystick from the bot.
  void Walk(Vec2 direction, double seconds) {
    for (const double end = GameTime() + seconds; GameTime() < end; _game->Step())
      _game->GetHand().PushJoystick(direction);
  }

  testing::AssertionResult ComeUpFromTheCamera(const NavigateObject& place, float aside,
                                               const std::function<bool()>& looksThere,
                                               const std::function<bool()>& done);
};

class RoundTrip : public Farming, public testing::WithParamInterface<std::tuple<ResourcesID, bool>> {};

TEST_P(RoundTrip, EndsInThePhaseThatWasShortWithItsCostCovered) {
  const auto [resource, map] = GetParam();
  const std::string phase = resource == WOOD ? "ROOF_BEAM" : "WALL_2";
  LaunchShortOf(resource, resource == WOOD ? "roof_beam" : "wall_2", map);
  ASSERT_TRUE(PlayTo("panel-15"));
  EXPECT_EQ(Shown<LoadMaterialMining>()._requireResourcesText->_text, "3/20");

  ASSERT_TRUE(PlayTo(resource == WOOD ? "FarmingWood" : "FarmingBricks"));
  const double start = GameTime();
  ASSERT_TRUE(PlayTo("LAND_1"));
  EXPECT_THAT(GameTime() - start, testing::AllOf(testing::Gt(20), testing::Lt(60)));
  EXPECT_EQ(PhaseKeyName(playtest::RunningPhase()->KeyPhase()), phase);
  EXPECT_EQ(Camera::Main(), CameraManager::Instance()->Camera());
  EXPECT_EQ(Counted(resource), 3 + YieldOf(resource));

  ASSERT_TRUE(FinishPlots());
  EXPECT_EQ(_game->GetReport().farmingTrips, 1);
  EXPECT_EQ(Held(resource), 3 + YieldOf(resource) - kCost);
}

INSTANTIATE_TEST_SUITE_P(, RoundTrip, testing::Combine(testing::Values(WOOD, BRICKS), testing::Bool()),
                         [](const auto& trip) {
                           return std::string(ResourceName(std::get<0>(trip.param))) +
                                  (std::get<1>(trip.param) ? "_map" : "_no_map");
                         });

class EveryFarm : public Farming, public testing::WithParamInterface<ResourcesID> {
 protected:
  void SetUp() override {
    LaunchShortOf(GetParam());
    ASSERT_TRUE(PlayTo("Farming"));
  }
};

TEST_P(EveryFarm, LeavingAZoneHalfWayLosesNothing) {
  const auto load = [] { return Shown<Backpack>().Count(); };
  const auto strayOnceTheLoadChanges = [&](Vec2 away) {
    const int before = load();
    ASSERT_TRUE(PlayUntil([&] { return load() != before; }));
    Walk(away, 1.5);
    const int outside = load();
    ASSERT_GT(outside, 0);
    Walk({0, 0}, 3);
    EXPECT_EQ(load(), outside);
  };
  strayOnceTheLoadChanges({0, -1});
  ASSERT_TRUE(PlayTo("Input"));
  ASSERT_TRUE(PlayFor(0.1));
  strayOnceTheLoadChanges({1, -1});
  ASSERT_TRUE(PlayTo("Table"));
  strayOnceTheLoadChanges({0, 1});
  EXPECT_EQ(Held(GetParam()), 3);
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(PlayTo("Exit"));
  EXPECT_EQ(Counted(GetParam()), 3 + YieldOf(GetParam()));
}

TEST_P(EveryFarm, EachPlaceStartsWhenTheFarmerStandsOnItsRing) {
  const auto load = [] { return Shown<Backpack>().Count(); };
  int rings = 0;
  while (InFarmingScene()) {
    const Ref<NavigateObject> target = Shown<FarmingNavigate>().Target();
    ASSERT_TRUE(target);
    const auto moveOn = [&] { return !InFarmingScene() || Shown<FarmingNavigate>().Target() != target; };
    const Ref<Object> ring = target->IsNavigate ? RingAround(*target) : nullptr;
    if (ring) {
      ++rings;
      const std::string place = ring->Parent()->Parent()->Name();
      // Straight at its middle, stopping with the toes on the line.
      const Vec3 middle = ring->Position();
      const float radius = ring->LocalScale().x;
      const auto away = [&] {
        const Vec3 toes = FarmerPosition() + Shown<Backpack>().GetObject().Forward() * 0.2F;
        return glm::length(Vec2(toes.x - middle.x, toes.z - middle.z));
      };
      for (const double end = GameTime() + 10; !moveOn() && away() > radius && GameTime() < end; _game->Step()) {
        const Vec3 way = middle - FarmerPosition();
        _game->GetHand().PushJoystick(glm::normalize(Vec2(way.x, way.z)) * (away() < radius + 1 ? 0.3F : 1.0F));
      }
      if (moveOn()) continue;
      ASSERT_LE(away(), radius) << place;
      const int carried = load();
      Walk({0, 0}, 3);
      EXPECT_TRUE(moveOn() || !target->IsNavigate || load() != carried)
          << place << " has not started with the farmer's toes " << away() << " from its middle, its ring " << radius;
    }
    ASSERT_TRUE(PlayUntil(moveOn));
  }
  EXPECT_GE(rings, 5);
}

// Coming at the table from the north-west, it started with the farmer's middle 1.25 from its own, against 1.43 coming
// straight, and the farmer stood with its toes on the ring's line for 25 s; at the saw and the trees the same.
TEST_P(EveryFarm, EachPlaceStartsWithTheToesOnItsRingFromEveryDirection) {
  // Its front foot on the ring is enough, from whichever side the farmer comes.
  constexpr float kFoot = 0.18F, kTolerance = 0.03F;
  // Degrees from the north, each with the slants on either side of it.
  const std::vector<std::pair<std::string, float>> approaches = {
      {"north", 0}, {"north-west", -45},  {"north-east", 45},  {"west", -90},
      {"east", 90}, {"south-west", -135}, {"south-east", 135}, {"south", 180}};
  const auto& farmer = Shown<Backpack>().GetObject().Get<CharacterController>();
  std::set<std::string> places;
  while (InFarmingScene()) {
    const Ref<NavigateObject> target = Shown<FarmingNavigate>().Target();
    ASSERT_TRUE(target);
    const Ref<Object> ring = target->IsNavigate ? RingAround(*target) : nullptr;
    const Ref<MeshCollider> reach = target->GetObject().Find<MeshCollider>();
    if (ring && reach && places.insert(target->GetObject().Name()).second) {
      const Vec3 middle = ring->Position() * Vec3(1, 0, 1) + kUp * FarmerPosition().y;
      const float radius = ring->LocalScale().x;
      for (const auto& [from, heading] : approaches) {
        for (float slant = -20; slant <= 20; slant += 5) {
          const float angle = glm::radians(heading + slant);
          const Vec3 direction = kForward * std::cos(angle) + kRight * std::sin(angle);
          // How far from the middle the farmer first sets the place off, walking straight at it.
          float starts = radius + 3;
          while (starts > 0 && !ComputePenetration(farmer, middle + direction * starts, *reach)) starts -= 0.01F;
          EXPECT_GE(starts - farmer._radius, radius - kFoot - kTolerance)
              << target->GetObject().Name() << " from the " << from << ", " << slant << " degrees aside, its ring "
              << radius;
        }
      }
    }
    ASSERT_TRUE(PlayUntil([&] { return !InFarmingScene() || Shown<FarmingNavigate>().Target() != target; }));
  }
  EXPECT_THAT(places, testing::IsSupersetOf({"Stock", "Input", "Exit", GetParam() == WOOD ? "Tree" : "Pit"}));
}

/// Where a point shows on the screen.
Vec2 OnScreen(Vec3 at) {
  return Vec2(Camera::Main()->WorldToScreenPoint(at));
}

/// The top of the farmer with what it carries.
Vec3 FigureTop() {
  const auto& backpack = Shown<Backpack>();
  Vec3 top = FarmerPosition() + kUp * 1.9F;
  for (const auto* slots : {&backpack._logPoints, &backpack._boardPoints}) {
    for (const Ref<Object>& slot : *slots) {
      for (const Ref<Object>& item : slot->Children()) {
        const float height = item->Get<MeshRenderer>().SharedMesh()->bounds.Size().y;
        if (item->Position().y + height / 2 > top.y) top = item->Position() + kUp * (height / 2);
      }
    }
  }
  return top;
}

/// How far up the figure, from its feet to the top of its load, a point on the ground shows.
float SeenUpTheFigure(Vec3 ground) {
  const float feet = OnScreen(FarmerPosition()).y;
  return (OnScreen(ground).y - feet) / (OnScreen(FigureTop()).y - feet);
}

/// Walks to 4 units short of a place on the camera's side, `aside` to the right, and then pushes gently toward it
/// until the farmer `looksThere` or the place has started; stands still for 4 s and asks whether it is `done`.
testing::AssertionResult Farming::ComeUpFromTheCamera(const NavigateObject& place, float aside,
                                                      const std::function<bool()>& looksThere,
                                                      const std::function<bool()>& done) {
  const Vec3 middle = place.GetObject().Position();
  const Vec3 start = (middle - kForward * 4.0F + kRight * aside) * Vec3(1, 0, 1);
  for (const double end = GameTime() + 8; glm::distance(FarmerPosition(), start) > 0.1F; _game->Step()) {
    if (GameTime() > end) return testing::AssertionFailure() << "Did not reach the start";
    const Vec3 way = start - FarmerPosition();
    _game->GetHand().PushJoystick(Vec2(way.x, way.z) / std::max(1.0F, glm::length(way)));
  }
  Walk({0, 0}, 1);
  for (const double end = GameTime() + 4; place.IsNavigate && !looksThere(); _game->Step()) {
    if (GameTime() > end) return testing::AssertionFailure() << "Did not come up to the ring";
    _game->GetHand().PushJoystick({0, 0.4F});
  }
  const float short_ = middle.z - FarmerPosition().z;
  Walk({0, 0}, 4);
  if (done()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "Stopped " << short_ << " short of the middle carrying "
                                     << Shown<Backpack>().Count();
}

// Walking away from the camera, the farmer and its load stand up over a ring while its feet are still short of it:
// stopped where the ring's middle showed two thirds of the way up the figure, nothing was unloaded at the machine, and
// only the nearest products were picked up at the pile, with the arrow still pointing at the rest.
TEST_P(EveryFarm, APlaceIsDoneForAFarmerWhoLooksToStandOnItsRingFromTheCameraSide) {
  const auto& backpack = Shown<Backpack>();
  const auto middleTwoThirdsUp = [&] {
    return SeenUpTheFigure(Shown<FarmingNavigate>().Target()->GetObject().Position()) <= 2.0F / 3;
  };
  ASSERT_TRUE(PlayTo("Input"));
  EXPECT_TRUE(ComeUpFromTheCamera(*Shown<FarmingNavigate>().Target(), 0, middleTwoThirdsUp, [&] {
    return backpack.Count() == 0;
  })) << "At the machine";
  ASSERT_TRUE(PlayUntil([&] { return backpack.Count() == 0; }));
  Walk({0, -1}, 1);
  for (const double end = GameTime() + 20; Shown<FarmingNavigate>().Target()->GetObject().Name() != "Pile";) {
    ASSERT_LT(GameTime(), end);
    Walk({0, 0}, 0.1);
  }
  const int made = Shown<Collect>().CountBoard();
  EXPECT_TRUE(ComeUpFromTheCamera(*Shown<FarmingNavigate>().Target(), 0, middleTwoThirdsUp, [&] {
    return backpack.Count() == made;
  })) << "At the pile";
}

// Coming at the pile from the machine, the farmer took the nearest products from the edge of its ring and stood there
// with the rest still on the pile.
TEST_P(EveryFarm, ThePileGoesAllAtOnceToAFarmerAtTheEdgeOfItsRing) {
  const auto& backpack = Shown<Backpack>();
  ASSERT_TRUE(PlayTo("Input"));
  ASSERT_TRUE(PlayUntil([&] { return backpack.Count() == 0; }));
  Walk({0, -1}, 1);
  for (const double end = GameTime() + 20; Shown<FarmingNavigate>().Target()->GetObject().Name() != "Pile";) {
    ASSERT_LT(GameTime(), end);
    Walk({0, 0}, 0.1);
  }
  Walk({0, 0}, 2);
  const Vec3 middle = Shown<Collect>().GetObject().Position();
  const Vec3 start = middle + glm::normalize(Vec3(-1, 0, -0.4F)) * 3.5F;
  for (const double end = GameTime() + 8; glm::distance(FarmerPosition(), start) > 0.1F; _game->Step()) {
    ASSERT_LT(GameTime(), end) << "Did not reach the start";
    const Vec3 way = start - FarmerPosition();
    _game->GetHand().PushJoystick(Vec2(way.x, way.z) / std::max(1.0F, glm::length(way)));
  }
  Walk({0, 0}, 1);
  for (const double end = GameTime() + 4; backpack.Count() == 0; _game->Step()) {
    ASSERT_LT(GameTime(), end) << "Did not come up to the pile";
    const Vec3 way = middle - FarmerPosition();
    _game->GetHand().PushJoystick(glm::normalize(Vec2(way.x, way.z)) * 0.4F);
  }
  Walk({0, 0}, 3);
  EXPECT_EQ(backpack.Count(), Shown<Collect>().CountBoard());
}

// With the whole stack of clay on its back, the farmer stood 8 s where the stack covered the near part of the kiln's
// ring, its feet well short of the ring, and nothing was unloaded until it was pushed on.
TEST_P(EveryFarm, AFarmerWithItsWholeLoadUnloadsOnceTheLoadShowsOverTheMachinesRing) {
  ASSERT_TRUE(PlayTo("Input"));
  const NavigateObject& input = *Shown<FarmingNavigate>().Target();
  const Vec3 nearest = input.GetObject().Position() - kForward * RingAround(input)->LocalScale().x;
  EXPECT_TRUE(ComeUpFromTheCamera(
      input, 0.5F, [&] { return SeenUpTheFigure(nearest) <= 3.0F / 4; },
      [] { return Shown<Backpack>().Count() == 0; }));
}

// Once the view had widened to take in the table, a short push barely moved the farmer: as drawn, it crept.
TEST_P(EveryFarm, AShortPushWalksTheFarmerAsFastOnTheScreenWhenTheViewWidensForTheTable) {
  // Screen units a second, as the ground under the farmer shows them.
  const auto pace = [&](Vec2 push) {
    double shown = 0;
    for (const double end = GameTime() + 1; GameTime() < end;) {
      const Vec3 from = FarmerPosition();
      _game->GetHand().PushJoystick(push);
      _game->Step();
      const float scale = glm::distance(OnScreen(FarmerPosition()), OnScreen(FarmerPosition() + kRight));
      shown += glm::distance(from, FarmerPosition()) * scale;
    }
    return shown;
  };
  constexpr float kShort = 0.35F;
  const double near = pace({0, kShort});
  ASSERT_TRUE(PlayTo("Table"));
  EXPECT_GT(pace({0, -kShort}), 0.9 * near);
}

// With the logs of the first tree on its back, the farmer stood where they covered the near part of the next tree's
// ring, half way up the figure, its feet short of it, and nothing was chopped until it was pushed on twice.
TEST_F(Farming, ALoadedFarmerChopsOnceItsLoadShowsOverTheTreesRing) {
  LaunchShortOf(WOOD);
  ASSERT_TRUE(PlayTo("Farming"));
  const auto& grove = Shown<ChopPhase>();
  ASSERT_TRUE(PlayUntil(
      [&] { return Shown<FarmingNavigate>().Target() == grove._trees[1]->GetObject().Get<NavigateObject>(); }));
  const NavigateObject& tree = *Shown<FarmingNavigate>().Target();
  const Vec3 nearest = (tree.GetObject().Position() - kForward * RingAround(tree)->LocalScale().x) * Vec3(1, 0, 1);
  EXPECT_TRUE(ComeUpFromTheCamera(
      tree, 0.5F, [&] { return SeenUpTheFigure(nearest) <= 1.0F / 2; },
      [&] { return grove._trees[1]->IsCutDown() || Shown<FellingTree>().CurrentTree() == grove._trees[1]; }));
}

// Coming at a slant from the camera's side, the farmer's flank stood over a tree's ring while its feet were outside it,
// and nothing was chopped until it was pushed on.
TEST_F(Farming, ATreeIsChoppedByAFarmerWhoLooksToStandOnItsRingFromASlant) {
  LaunchShortOf(WOOD);
  ASSERT_TRUE(PlayTo("Farming"));
  const auto& grove = Shown<ChopPhase>();
  const auto& axe = Shown<FellingTree>();
  // The second tree from the south-west, the third from the south-east.
  for (const auto& [tree, side] : {std::pair{1, Vec3(-1, 0, -1)}, std::pair{2, Vec3(1, 0, -1)}}) {
    ASSERT_TRUE(PlayUntil(
        [&] { return Shown<FarmingNavigate>().Target() == grove._trees[tree]->GetObject().Get<NavigateObject>(); }));
    const Vec3 middle = grove._trees[tree]->GetObject().Parent()->Position();
    const float radius = RingAround(*Shown<FarmingNavigate>().Target())->LocalScale().x;
    const Vec3 start = middle + glm::normalize(side) * 3.5F;
    for (const double end = GameTime() + 8; glm::distance(FarmerPosition(), start) > 0.1F; _game->Step()) {
      ASSERT_LT(GameTime(), end) << "Did not reach the start";
      const Vec3 way = start - FarmerPosition();
      _game->GetHand().PushJoystick(Vec2(way.x, way.z) / std::max(1.0F, glm::length(way)));
    }
    Walk({0, 0}, 1);
    // The ground that shows behind the side of the figure nearest the tree, half way up it.
    const auto seenBehindItsSide = [&] {
      const Vec3 flank = kRight * (middle.x < FarmerPosition().x ? -0.35F : 0.35F);
      const Ray ray = Camera::Main()->ScreenPointToRay(
          Vec2(Camera::Main()->WorldToScreenPoint(FarmerPosition() + kUp * 0.9F + flank)));
      return ray.At(-ray.origin.y / ray.direction.y);
    };
    const auto away = [&](Vec3 at) { return glm::length(Vec2(at.x - middle.x, at.z - middle.z)); };
    for (const double end = GameTime() + 4; away(seenBehindItsSide()) > radius; _game->Step()) {
      ASSERT_LT(GameTime(), end) << "Did not come up to the ring";
      const Vec3 way = middle - FarmerPosition();
      _game->GetHand().PushJoystick(glm::normalize(Vec2(way.x, way.z)) * 0.4F);
    }
    const float feet = away(FarmerPosition());
    Walk({0, 0}, 1.5);
    EXPECT_EQ(axe.CurrentTree(), grove._trees[tree]) << "Tree " << tree + 1 << " with the feet " << feet << " from it";
    ASSERT_TRUE(PlayUntil([&] { return grove._trees[tree]->IsCutDown(); }));
  }
}

TEST_P(EveryFarm, WhereverTheArrowPointsARingShowsWhereToStand) {
  std::set<std::string> ringless;
  while (InFarmingScene()) {
    const auto& arrow = Shown<FarmingNavigate>();
    const Ref<NavigateObject> target = arrow.Target();
    if (target && arrow._container->IsActive() && !RingAround(*target)) ringless.insert(target->GetObject().Name());
    ASSERT_TRUE(PlayFor(0.05));
  }
  EXPECT_THAT(ringless, testing::IsEmpty());
}

TEST_P(EveryFarm, TheArrowStaysClearOfTheFarmerAndItsLoadWhicheverWayItPoints) {
  const auto onScreen = [](Vec3 at) { return Vec2(Camera::Main()->WorldToScreenPoint(at)); };
  int seen = 0;
  while (InFarmingScene()) {
    const auto& arrow = Shown<FarmingNavigate>();
    const Backpack& backpack = Shown<Backpack>();
    if (arrow._container->IsActive() && backpack.Count() > 0) {
      // From the feet to the top of the load, as wide as the load.
      const Object& farmer = backpack.GetObject();
      const Vec2 feet = onScreen(farmer.Position());
      const int last = backpack.Count() - 1;
      const Vec3 logs = backpack._logPoints[last]->Position(), boards = backpack._boardPoints[last]->Position();
      const Vec2 top = onScreen((logs.y > boards.y ? logs : boards) + kUp * 0.3F);
      const float side = glm::distance(feet, onScreen(farmer.Position() + farmer.Right() * 0.6F));
      const auto covers = [&](Vec2 point) {
        return std::abs(point.x - feet.x) < side && point.y > std::min(feet.y, top.y) &&
               point.y < std::max(feet.y, top.y);
      };
      const Object& pointer = *arrow._container->FindChild("Pointer");
      const bool over =
          covers(onScreen(pointer.Position())) || covers(onScreen(pointer.Position() + pointer.Forward() * 0.55F));
      EXPECT_FALSE(over) << "At " << Slot<Scenes>().Current().name << " " << arrow.Target()->GetObject().Name()
                         << " feet " << feet.x << "," << feet.y << " top " << top.y << " side " << side << " pointer "
                         << onScreen(pointer.Position()).x << "," << onScreen(pointer.Position()).y;
      if (over) break;
      ++seen;
    }
    ASSERT_TRUE(PlayFor(0.05));
  }
  EXPECT_GT(seen, 0);
}

TEST_P(EveryFarm, TheFarmerStaysInTheYardAndCanAlwaysGoOn) {
  constexpr int kHeadings = 14;
  for (const char* step : {"Farming", "Input", "Table"}) {
    ASSERT_TRUE(PlayTo(step));
    for (int heading = 0; heading < kHeadings; ++heading) {
      Walk({std::sin(2.4F * heading), std::cos(2.4F * heading)}, 6);
      const Vec3 at = FarmerPosition();
      ASSERT_LT(glm::distance(at, glm::clamp(at, scenes::farm::kYard.min, scenes::farm::kYard.max)), 0.02F) << step;
      if (Held(GetParam()) > 3) break;
    }
  }
  ASSERT_TRUE(PlayTo("LAND_1"));
  EXPECT_EQ(Held(GetParam()), 3 + YieldOf(GetParam()));
}

TEST_P(EveryFarm, AKillKeepsWhatWasCreditedAndNothingElse) {
  ASSERT_TRUE(PlayTo("Table"));
  Launch();
  ASSERT_TRUE(PlayTo("panel-15"));
  EXPECT_EQ(Held(GetParam()), 3);

  ASSERT_TRUE(PlayTo("Exit"));
  Launch();
  ASSERT_TRUE(FinishPlots());
  EXPECT_EQ(_game->GetReport().farmingTrips, 0);
  EXPECT_EQ(Held(GetParam()), 3 + YieldOf(GetParam()) - kCost);
}

INSTANTIATE_TEST_SUITE_P(, EveryFarm, testing::Values(WOOD, BRICKS),
                         [](const auto& farm) { return std::string(ResourceName(farm.param)); });

// Coming back from the wood farm with the joystick still held, the hold went on in the house and the roof drill took
// two beams unasked.
TEST_F(Farming, AFingerHeldOnTheWayBackMovesNoToolInTheHouse) {
  LaunchShortOf(WOOD, "roof_beam");
  ASSERT_TRUE(PlayTo("Farming"));
  ASSERT_TRUE(PlayUntil([] { return Shown<FarmingNavigate>().Target()->GetObject().Name() == "Exit"; }));
  Vec2 finger{0, 0};
  for (const double end = GameTime() + 20; InFarmingScene(); _game->Step()) {
    ASSERT_LT(GameTime(), end) << "Did not walk out";
    const Vec3 way = Shown<FarmingNavigate>().Target()->GetObject().Position() - FarmerPosition();
    _game->GetHand().PushJoystick(glm::normalize(Vec2(way.x, way.z)));
    finger = _game->GetHand().Position();
  }
  // The finger stays down and wanders over the house until its tool would have come out and followed it.
  Ref<CustomGameCursor> tool;
  Vec3 before{0};
  for (const double end = GameTime() + 12; GameTime() < end; _game->Step()) {
    finger.x = ScreenSize().x * (0.5F + 0.3F * static_cast<float>(std::sin(GameTime())));
    _game->GetHand().Hold(finger);
    if (!tool) {
      tool = WorldRoot().FindInChildren<CustomGameCursor>();
      if (tool && tool->TakesInput()) before = tool->GetObject().Position();
      if (tool && !tool->TakesInput()) tool = nullptr;
    }
  }
  ASSERT_TRUE(tool) << "No tool came out in the house";
  EXPECT_LT(glm::distance(tool->GetObject().Position(), before), 0.05F);
}

TEST_F(Farming, TheBricksHaveTheColourChosenForTheWalls) {
  for (const int seed : {1, 2}) {
    Reinstall();
    _options.seed = seed;
    LaunchShortOf(BRICKS, "wall_2");
    ASSERT_TRUE(PlayTo("panel-15"));
    const MeshPtr wall = scenes::MeshOf(LoadLook(playtest::RunningPhase()->GetObject(), WallStage::LookSaveId(1)));
    ASSERT_TRUE(PlayTo("Table"));
    EXPECT_EQ(Shown<Board>().GetObject().Get<MeshRenderer>().SharedMesh()->vertices[0].color, wall->vertices[0].color);
  }
}

TEST_F(Farming, TheFirstHouseNeedsNoTripAndTheFirstCityBringsBothScenes) {
  Launch();
  std::set<std::string> scenes;
  Slot<Scenes>().Loaded.Add([&](const SceneInfo& scene) { scenes.insert(scene.name); });
  ASSERT_TRUE(FinishPlots());
  EXPECT_EQ(_game->GetReport().farmingTrips, 0);
  ASSERT_TRUE(FinishPlots(3));
  EXPECT_THAT(scenes, testing::IsSupersetOf({"FarmingWood", "FarmingBricks"}));
  EXPECT_LE(_game->GetReport().farmingTrips, 4);
}

}  // namespace
}  // namespace test
