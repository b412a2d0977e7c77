/*
 * Covers the stock of wood and bricks and the phases that cost some of it. The inventory manager
 * takes start amounts, prices and parameters from the remote configuration and keeps the stock in
 * the preferences. A phase with an inventory item pays when its cost is armed, and a shortage
 * raises an event and stops the phase's cursor.
 */
#include <gmock/gmock.h>

#include "platform/preference_store.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/framework/build_phase_cursor.h"
#include "game/core/events/events.h"
#include "game/core/settings/stored_keys.h"
#include "game/farming/inventory/inventory_item.h"
#include "game/farming/inventory/inventory_manager.h"
#include "support/house_fixture.h"
#include "support/remote_config.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using enum ResourcesID;

class CostlyPhase : public BuildPhaseCursor {
 public:
  void Init(CompleteCallback callback) override {
    BuildPhaseCursor::Init(std::move(callback));
    // The cursor runs before the cost is armed, so a shortage has something to stop. Arming twice
    // checks that the phase is charged once.
    _cursor->StartHandler();
    ArmCost();
    ArmCost();
  }
  /// Like a wall, whose flag a later phase stores.
  void TrySaveComplete() override {}
};

class Inventory : public HouseFixture {
 protected:
  // The extra keys are pasted into the JSON object, so they come without outer braces. The manager
  // is created first and receives the configuration afterwards.
  InventoryManager& Farm(const std::string& moreKeys) {
    auto& inventory = Object::Create("Inventory").Add<InventoryManager>();
    ActivateRemoteConfig(R"({"farming_enable": true, )" + moreKeys + "}");
    return inventory;
  }
  CostlyPhase& StartFence() {
    auto& fence = AddPhase<CostlyPhase>(TypePhaseKey::FENCE, true);
    // Both parts must be in place before the house starts, because Init uses the cursor and the
    // cost.
    fence._cursor = fence.GetObject().Add<CustomGameCursor>();
    fence.GetObject().Add<InventoryItem>();
    StartHouse();
    return fence;
  }
  // Lists both resources even at zero, as the manager does.
  static ResourceList Held(int wood, int bricks) { return {{WOOD, wood}, {BRICKS, bricks}}; }
};

constexpr const char* kFenceCostsTenOfTwelve = R"(
    "mechanic_resources_onstart": [{"ID": 0, "Amount": 12}],
    "mechanic_resources": [{"PhaseID": "fence", "Resources": [{"ID": 0, "Amount": 10}]}])";

TEST_F(Inventory, TheStartAmountsAreGrantedOnceAndEveryResourceGetsAnEntry) {
  Farm(R"("mechanic_resources_onstart": [{"ID": 1, "Amount": 2}])").AddCountBoards({WOOD, 5});
  Relaunch();
  // The 99 of the second launch is ignored: the 2 bricks were already granted and the 5 wood were
  // stored.
  EXPECT_EQ(Farm(R"("mechanic_resources_onstart": [{"ID": 1, "Amount": 99}])").CurrentResources(), Held(5, 2));
}

TEST_F(Inventory, AListThatDoesNotParseIsLoggedAndTheOthersAreStillRead) {
  const auto& inventory = Farm(R"("mechanic_resources_onstart": [{"ID": 7}], "mechanic_resources": "[oops",
                                  "farming_settings": {"woodAmount": 15})");
  // One error comes from the unknown resource 7 and one from the broken text.
  EXPECT_EQ(TakeErrors().size(), 2U);
  EXPECT_EQ(inventory.CurrentResources(), Held(0, 0));
  EXPECT_EQ(inventory.GetFarmingParameter("woodAmount"), 15);
}

TEST_F(Inventory, APaymentIsAllOrNothingAndNamesWhatIsShort) {
  auto& inventory = Farm(R"("mechanic_resources_onstart": [{"ID": 0, "Amount": 10}])");
  EXPECT_FALSE(inventory.TryMinusCountBoards(Held(2, 50)));
  // Each 6 is covered by the 10 in stock, but together they ask for 12, so entries for one
  // resource must be summed before the check.
  EXPECT_FALSE(inventory.TryMinusCountBoards({{WOOD, 6}, {WOOD, 6}}));
  EXPECT_THAT(TakeEvents(), Contains(events::kLackOfResources));
  EXPECT_EQ(inventory.CurrentResources(), Held(10, 0));
  EXPECT_EQ(inventory.FirstShortage(Held(2, 50)), (BuildingResources{BRICKS, 50}));
}

TEST_F(Inventory, APhaseIsChargedOnceEvenWhenItIsPlayedAgain) {
  for (int launch = 0; launch < 2; ++launch) {
    const auto& inventory = Farm(kFenceCostsTenOfTwelve);
    StartFence().DebugComplete();
    // 12 - 10 leaves 2 on both launches. The phase's completion isn't stored, so it plays again,
    // and a second charge would fall short and raise the event.
    EXPECT_EQ(inventory.CurrentResources(), Held(2, 0));
    EXPECT_THAT(TakeEvents(), testing::Not(Contains(events::kLackOfResources)));
    Relaunch();
  }
}

TEST_F(Inventory, AShortageStopsThePhasesCursor) {
  // Taking 3 leaves 9, one less than the fence costs.
  Farm(kFenceCostsTenOfTwelve).TryMinusCountBoards(Held(3, 0));
  EXPECT_FALSE(StartFence()._cursor.As<CustomGameCursor>()->TakesInput());
  EXPECT_THAT(TakeEvents(), Contains(events::kLackOfResources));
}

TEST_F(Inventory, ARestartWithFarmingOffKeepsWhatWasStored) {
  Preferences().SetInt("WOOD", 8);
  const auto& inventory = Object::Create("Inventory").Add<InventoryManager>();
  Preferences().DeleteAll();
  // Farming was never switched on, yet the manager had read the 8, so saving writes it back after
  // the wipe.
  inventory.SaveResources();
  EXPECT_EQ(Preferences().GetInt("WOOD"), 8);
}

}  // namespace
}  // namespace test
