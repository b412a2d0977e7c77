#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "game/core/events/events.h"
#include "game/farming/farming_blocks_manager.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/farming/player/backpack.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/steps/chop_phase.h"
#include "game/farming/steps/drop_place.h"
#include "game/farming/steps/exit.h"
#include "game/publisher/game/events_analytics.h"
#include "support/house_fixture.h"
#include "support/remote_config.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr Vec3 kFarAway{20, 0, 0};

class FarmingSteps : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    Object::Create("Inventory").Add<InventoryManager>();
    ActivateRemoteConfig(
        R"({"farming_enable": true, "farming_inters": true, "farming_settings": {"woodChopSpeed": 2}})");
    Object::Create("Analytics").Add<EventsAnalytics>();
    _farmer = Object::Create("Farmer");
    _farmer->Add<CharacterController>();
    _backpack = _farmer->Add<Backpack>();
    _backpack->_logPoints = _backpack->_boardPoints = Slots(*_farmer, 5);
  }

  static std::vector<Ref<Object>> Slots(Object& parent, int count) {
    std::vector<Ref<Object>> slots;
    slots.reserve(count);
    for (int i = 0; i < count; ++i) slots.emplace_back(parent.AddChild("Slot"));
    return slots;
  }

  /// A running step whose zone is around the origin.
  template <class T>
  T& StartStep() {
    Object& place = Object::Create("Step");
    place.Add<SphereCollider>(1.0F).AsTrigger();
    place.Add<NavigateObject>();
    T& step = place.Add<T>();
    step.Init([this] { ++_completions; });
    return step;
  }

  void StandAt(Vec3 place, float seconds) {
    _farmer->SetPosition(place);
    StepSeconds(seconds);
  }

  auto TakeReports() { return std::ranges::count(TakeEvents(), events::kPreInitNextBuildPhase); }

  Ref<Object> _farmer;
  Ref<Backpack> _backpack;
  int _completions = 0;
};

TEST_F(FarmingSteps, ATreeFallsOnceAtTheConfiguredBlow) {
  auto& tree = StartStep<FarmingTree>();
  tree._logPrefab = {"Log", [](Object&) {}};
  tree.HittingTheTree(*_backpack);
  EXPECT_FALSE(tree.IsCutDown());
  tree.HittingTheTree(*_backpack);
  EXPECT_TRUE(tree.IsCutDown());
  tree.HittingTheTree(*_backpack);
  StepSeconds(3);
  EXPECT_EQ(_backpack->Count(), 3);
  EXPECT_EQ(TakeReports(), 1);
}

TEST_F(FarmingSteps, TheInputLeavesASurplusInTheBackpackAndIsNotHurriedBySteppingInAndOut) {
  for (int i = 0; i < 5; ++i) _backpack->AddLogToBackpack(Object::Create("Log"));
  auto& input = StartStep<DropPlace>();
  input._startLogPoints = Slots(input.GetObject(), 3);
  int dropped = 0;
  input.OnLogDrop.Add([&] { ++dropped; });
  for (const Vec3 place : {kZero, kFarAway, kZero}) StandAt(place, 0.1F);
  EXPECT_EQ(_backpack->Count(), 4);
  StepSeconds(3);
  EXPECT_EQ(_backpack->Count(), 2);
  EXPECT_EQ(dropped, 3);
  EXPECT_EQ(_completions, 1);
}

TEST_F(FarmingSteps, ThePileCompletesWithItsLastProduct) {
  StandAt(kFarAway, 0.1F);
  Object& place = Object::Create("Pile");
  auto& pile = place.Add<Collect>();
  auto& target = place.Add<CollectBoardsNavigate>();
  target.OnCompleteNavigate.Add([this] { ++_completions; });
  pile.Init([this] { ++_completions; });
  for (const float z : {0.0F, 4.0F, 8.0F}) pile._boardPosition.emplace_back(place.AddChild("Slot", kForward * z));
  for (int i = 0; i < pile.CountBoard(); ++i) {
    Object& product = Object::Create("Product");
    product.Add<SphereCollider>().AsTrigger();
    pile.AddBoardToCollect(product.Add<Board>());
  }
  StepSeconds(1.5F);
  for (const auto& slot : pile._boardPosition) {
    EXPECT_EQ(_completions, 0);
    StandAt(slot->Position(), 0.1F);
  }
  EXPECT_EQ(_backpack->Count(), 3);
  EXPECT_EQ(_completions, 2);
}

TEST_F(FarmingSteps, TheExitReportsOnceHoweverOftenItIsEntered) {
  Slot<Scenes>().Register("Game", [](Object&) {});
  auto& exit = StartStep<Exit>();
  for (int i = 0; i < 2; ++i) exit.OnTriggerEnter(_farmer->Get<Collider>());
  EXPECT_EQ(TakeReports(), 1);
  EXPECT_EQ(_completions, 1);
  Step();
  EXPECT_EQ(Slot<Scenes>().Current().name, "Game");
}

TEST_F(FarmingSteps, AWallBlockThatFailsToLoadDoesNotShiftTheOthers) {
  const auto mesh = [] { return MeshBuilder().Box(kOne, {}).Build(); };
  const MeshPtr blue = mesh();
  Slot<Assets>().Register("blue", [blue] { return blue; });
  auto& blocks = _house->AddChild("Blocks").Add<FarmingBlocksManager>();
  blocks._blocksMesh = {"missing", "blue"};
  blocks._brickPrefabMesh = {mesh(), mesh()};
  blocks.GetObject().SetParent(SceneRoot());
  Step(5);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing")));
  for (const MeshPtr& wall : {blue, mesh(), MeshPtr()}) {
    blocks.SetBlockMesh(wall);
    EXPECT_EQ(blocks.BrickPrefabMesh(), blocks._brickPrefabMesh[1]);
  }
}

}  // namespace
}  // namespace test
