/*
 * Runs each farming step by itself: felling, dropping logs, collecting products, digging,
 * processing, filling the table and leaving. A test wires a step's fields, starts it, then either
 * stands the farmer in its trigger or calls its methods directly, and lets time pass for the items
 * to travel. The fixture's completion count, reports and order list show whether a step finished
 * once and in the right order. Steps that need their fields on activation are built on an inactive
 * object.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "platform/preference_store.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/stored_keys.h"
#include "game/farming/farming_blocks_manager.h"
#include "game/farming/farming_fixture.h"
#include "game/farming/steps/chop_phase.h"
#include "game/farming/steps/clay.h"
#include "game/farming/steps/drop_place.h"
#include "game/farming/steps/exit.h"
#include "game/farming/steps/processing_machine.h"
#include "game/farming/steps/table.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

using FarmingSteps = FarmingFixture;

TEST_F(FarmingSteps, ATreeFallsOnceAtTheConfiguredBlow) {
  auto& tree = StartStep<FarmingTree>();
  tree._logPrefab = {"Log", [](Object&) {}};
  tree.HittingTheTree(*_backpack);
  EXPECT_FALSE(tree.IsCutDown());
  tree.HittingTheTree(*_backpack);
  EXPECT_TRUE(tree.IsCutDown());
  // The tree fell at the second blow, so this third one must yield no further logs and no second
  // report.
  tree.HittingTheTree(*_backpack);
  StepSeconds(3);
  EXPECT_EQ(_backpack->Count(), 3);
  EXPECT_EQ(TakeReports(), 1);
}

TEST_F(FarmingSteps, TheInputLeavesASurplusInTheBackpackAndIsNotHurriedBySteppingInAndOut) {
  // Five logs for three slots: the input takes three and two remain in the backpack.
  for (int i = 0; i < 5; ++i) _backpack->AddLogToBackpack(Object::Create("Log"));
  auto& input = StartStep<DropPlace>();
  input._startLogPoints = Slots(input.GetObject(), 3);
  int dropped = 0;
  input.OnLogDrop.Add([&] { ++dropped; });
  // In, out and in again within 0.3 seconds moves a single log, 5 to 4. If entering restarted the
  // interval between drops, the second entry would take another at once.
  for (const Vec3 place : {kZero, kFarAway, kZero}) StandAt(place, 0.1F);
  EXPECT_EQ(_backpack->Count(), 4);
  StepSeconds(3);
  EXPECT_EQ(_backpack->Count(), 2);
  EXPECT_EQ(dropped, 3);
  EXPECT_EQ(_completions, 1);
}

TEST_F(FarmingSteps, ThePileCompletesWithItsLastProduct) {
  // The farmer waits out of reach so that he does not pick up products while the pile is still
  // being filled.
  StandAt(kFarAway, 0.1F);
  Object& place = Object::Create("Pile");
  auto& pile = place.Add<Collect>();
  auto& target = place.Add<CollectBoardsNavigate>();
  // The navigation target and the pile both raise the same counter, so a finished pile counts 2
  // and a premature signal from either one shows up as well.
  target.OnCompleteNavigate.Add([this] { ++_completions; });
  pile.Init([this] { ++_completions; });
  // The slots are 4 units apart so that standing at one does not reach the product at the next.
  for (const float z : {0.0F, 4.0F, 8.0F}) pile._boardPosition.emplace_back(place.AddChild("Slot", kForward * z));
  for (int i = 0; i < pile.CountBoard(); ++i) {
    Object& product = Object::Create("Product");
    product.Add<SphereCollider>().AsTrigger();
    pile.AddBoardToCollect(product.Add<Board>());
  }
  StepSeconds(1.5F);
  for (const auto& slot : pile._boardPosition) {
    // Checked before each visit, so this covers the state after the first and the second product.
    // The third one must bring both signals.
    EXPECT_EQ(_completions, 0);
    StandAt(slot->Position(), 0.1F);
  }
  EXPECT_EQ(_backpack->Count(), 3);
  EXPECT_EQ(_completions, 2);
}

TEST_F(FarmingSteps, TheExitReportsOnceHoweverOftenItIsEntered) {
  Slot<Scenes>().Register("Game", [](Object&) {});
  auto& exit = StartStep<Exit>();
  // The trigger callback is called directly, twice in a row and before a step has passed, so the
  // second entry comes while the exit's scene has yet to open.
  for (int i = 0; i < 2; ++i) exit.OnTriggerEnter(_farmer->Get<Collider>());
  EXPECT_EQ(TakeReports(), 1);
  EXPECT_EQ(_completions, 1);
  Step();
  EXPECT_EQ(Slot<Scenes>().Current().name, "Game");
}

TEST_F(FarmingSteps, AWallBlockThatFailsToLoadDoesNotShiftTheOthers) {
  // Each call builds a separate mesh. Equal shapes are therefore still different pointers, which
  // lets the test pass one that the manager does not know.
  const auto mesh = [] { return MeshBuilder().Box(kOne, {}).Build(); };
  const MeshPtr blue = mesh();
  Slot<Assets>().Register("blue", [blue] { return blue; });
  auto& blocks = _house->AddChild("Blocks").Add<FarmingBlocksManager>();
  // The two lists are matched by index: "blue" is at 1 and belongs to the second brick mesh. If
  // the failed "missing" were dropped from the loaded list, "blue" would move to 0 and select the
  // wrong brick.
  blocks._blocksMesh = {"missing", "blue"};
  blocks._brickPrefabMesh = {mesh(), mesh()};
  // Moved to the scene root after both lists are filled, ahead of the steps in which the loading
  // happens.
  blocks.GetObject().SetParent(SceneRoot());
  Step(5);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing")));
  // The order matters. "blue" selects index 1 first, and then an unknown mesh and a null one must
  // leave that choice as it is.
  for (const MeshPtr& wall : {blue, mesh(), MeshPtr()}) {
    blocks.SetBlockMesh(wall);
    EXPECT_EQ(blocks.BrickPrefabMesh(), blocks._brickPrefabMesh[1]);
  }
}

TEST_F(FarmingSteps, WithoutFarmingIntersATreeAsksForNoInterstitialAndFallsAtTheFourthBlow) {
  // The settings are present but empty, so the tree uses its default of four blows and does not
  // ask for the interstitial. The analytics event is sent regardless.
  ActivateRemoteConfig(R"({"farming_enable": true, "farming_settings": {}})");
  auto& tree = StartStep<FarmingTree>();
  tree._logPrefab = {"Log", [](Object&) {}};
  for (int blow = 1; blow <= 3; ++blow) tree.HittingTheTree(*_backpack);
  EXPECT_FALSE(tree.IsCutDown());
  tree.HittingTheTree(*_backpack);
  StepSeconds(3);
  EXPECT_EQ(_backpack->Count(), 3);
  EXPECT_EQ(TakeReports(), 0);
  EXPECT_EQ(Sent("farming_finished").size(), 1U);
}

TEST_F(FarmingSteps, ThePitShrinksByHalvesAndIsFilledInAfterItsLastBlock) {
  auto& pit = StartStep<Clay>();
  pit._clayPrefab = {"Clay", [](Object&) {}};
  pit._pit = pit.GetObject().AddChild("Pit");
  pit._lands = {Object::Create("Ground")};
  pit._clayLand = Object::Create("Filled");
  // Hidden at first, so that finding it active at the end proves that the pit switched it on.
  pit._clayLand->SetActive(false);
  pit._backpack = _backpack;
  // Checks before each block that the step has not completed yet, then waits for the change of
  // scale to finish.
  const auto dig = [&] {
    EXPECT_EQ(_completions, 0);
    pit.IncreaseCountClayBlocks();
    StepSeconds(0.3F);
  };
  // The clay loses 0.15 for each of the first three blocks, 1 to 0.55, and 0.03 for each of the
  // next two, 0.55 to 0.49. The ground grows in the same two stages, by 0.000306 and then by
  // 0.000067 a block. Only x and z change, and the height stays 1.
  for (const auto [clay, ground] :
       {std::pair(0.85F, 1.000306F), {0.70F, 1.000612F}, {0.55F, 1.000918F}, {0.52F, 1.000985F}, {0.49F, 1.001052F}}) {
    dig();
    EXPECT_TRUE(Near(pit._pit->LocalScale(), {clay, 1, clay}, 1e-5F));
    EXPECT_TRUE(Near(pit._lands[0]->LocalScale(), {ground, 1, ground}, 1e-5F));
  }
  // The sixth block finishes the pit. The ground goes from 1.001052 to 1.251186, the filled land
  // appears and the pit's own object is switched off.
  dig();
  EXPECT_TRUE(Near(pit._lands[0]->LocalScale(), {1.251186F, 1, 1.251186F}, 1e-5F)) << "the last block and the filling";
  EXPECT_TRUE(pit._clayLand->IsActive());
  EXPECT_FALSE(pit.GetObject().IsActive());
  // A seventh call on the finished pit must change neither the backpack's 6 blocks nor the single
  // completion and report.
  pit.IncreaseCountClayBlocks();
  EXPECT_EQ(_backpack->Count(), 6);
  EXPECT_EQ(_completions, 1);
  EXPECT_EQ(TakeReports(), 1);
}

TEST_F(FarmingSteps, TheMachineMakesAsManyProductsAsThePileHoldsAndThenStopsTakingItems) {
  Object& input = Object::Create("Input");
  input.Add<NavigateObject>();
  auto& feed = input.Add<DropPlace>();
  Object& pile = Object::Create("Pile");
  auto& collect = pile.Add<Collect>();
  // Two slots set the limit: the machine may make two products, whatever else is dropped.
  collect._boardPosition = Slots(pile, 2);
  Object& works = Object::Create("Works");
  // Inactive until the input, the pile and the three points are assigned, so the machine wakes up
  // fully wired.
  works.SetActive(false);
  auto& machine = works.Add<ProcessingMachine>();
  machine._dropPlace = feed;
  machine._collect = collect;
  machine._finishLogPoint = works.AddChild("In");
  machine._boardStartPoint = works.AddChild("Out");
  machine._boardFinishPoint = works.AddChild("Belt end");
  // The pile and the farmer deal with a product through its Board and its trigger, so the prefab
  // has to add both.
  machine._resourcesPrefab = {"Board", [](Object& board) {
                                board.Add<SphereCollider>().AsTrigger();
                                board.Add<Board>();
                              }};
  machine.OnDropComplete.Add([this] { _order.emplace_back("made"); });
  works.SetActive(true);
  machine.Init([this] { _order.emplace_back("complete"); });
  EventManager::Instance().Emitting.Add([this](std::string_view name) { _order.emplace_back(name); });

  // The returned reference tests false once its object is destroyed, which is how the test tells a
  // log that was used up from one left alone.
  const auto drop = [&] {
    const Ref<Object> log = Object::Create("Log");
    feed.OnLogDrop(*log);
    StepSeconds(1);
    return log;
  };
  EXPECT_FALSE(drop()) << "a log is used up";
  drop();
  // The pile's two places are spoken for by now, so the third log must survive and no third board
  // may appear.
  const Ref<Object> spare = drop();
  EXPECT_TRUE(spare);
  EXPECT_EQ(WorldRoot().FindAllInChildren<Board>(Search::kIncludeInactive).size(), 2U);
  // Each entry occurs once although two products were made: the signals belong to the full batch,
  // and the next phase is announced after the step's own completion.
  EXPECT_THAT(_order, testing::ElementsAre("made", "complete", events::kPreInitNextBuildPhase));
}

TEST_F(FarmingSteps, TheTableCreditsEveryItemOnceItsLastSlotFills) {
  // One product is worth 15 wood or 10 bricks, so four slots credit 60 or 40.
  for (const auto& [resource, each] : {std::pair(ResourcesID::WOOD, 15), {ResourcesID::BRICKS, 10}}) {
    StandAt(kFarAway, 0.1F);
    // One product more than the table has slots, to show that the surplus stays in the backpack.
    for (int i = 0; i < 5; ++i) _backpack->AddBoardToBackpack(Object::Create("Product"));
    Object& place = Object::Create("Table");
    place.SetActive(false);
    auto& table = place.Add<Table>();
    table._resourcesID = resource;
    table._eventAnalitycsID = FarmingTypePhase::STOCK;
    table._resourcesPoints = Slots(place, 4);
    table._table = place.AddChild("Top");
    table._textBoards = place.Add<Label>();
    Object& zone = place.AddChild("Zone");
    zone.Add<SphereCollider>(1.0F).AsTrigger();
    zone.Add<NavigateObject>();
    table._stock = zone.Add<TriggerHandler>();
    place.SetActive(true);
    // The table has switched its zone off on activation, so the farmer cannot deliver before Init
    // has run.
    EXPECT_FALSE(zone.IsActive());

    _order.clear();
    // Records the running total at each credit. For wood the list reads 15, 30, 45, 60, which
    // shows that items are credited one by one and that the last credit precedes "complete" and
    // "finished".
    InventoryManager::Instance()->OnChangeInventory.Add(table, [this, resource](const ResourceList& /*held*/) {
      _order.push_back(std::to_string(InventoryManager::Instance()->GetCurrentResourcesFromID(resource).Amount));
    });
    table.OnCollectFinish.Add([this] { _order.emplace_back("finished"); });
    table.Init([this] { _order.emplace_back("complete"); });
    // Drops what was sent earlier, including the first resource's event, so that the count of one
    // below holds for both passes.
    _sent.clear();
    EXPECT_EQ(table._textBoards->_text, "0/4");
    StandAt(kZero, 3);

    EXPECT_EQ(table._textBoards->_text, "4/4");
    EXPECT_EQ(_backpack->Count(), 1);
    const std::string all = std::to_string(4 * each);
    EXPECT_THAT(_order, testing::ElementsAre(std::to_string(each), std::to_string(2 * each), std::to_string(3 * each),
                                             all, "complete", "finished"));
    EXPECT_EQ(Preferences().GetInt(ResourceName(resource)), 4 * each);
    ASSERT_EQ(Sent("farming_finished").size(), 1U);
    EXPECT_THAT(*Sent("farming_finished")[0].value,
                testing::Contains(platform::AnalyticsParameter{"phase_id", "stock"}));
    while (_backpack->Count() > 0) _backpack->TakeFromInventory()->Destroy();
    // With the backpack emptied and the table gone, the second resource starts from the same state
    // as the first.
    place.Destroy();
  }
}

}  // namespace
}  // namespace test
