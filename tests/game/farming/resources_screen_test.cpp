/*
 * Checks the panel that appears when a phase costs more than the inventory holds, and the counter
 * that shows the held amounts. Each test relaunches with its own remote configuration, which sets
 * the starting resources, then compares the label texts with the inventory. From the panel the
 * path goes on to the scene where the missing resource is farmed.
 */
#include "game/farming/inventory/resources_screen.h"

#include <string>

#include <gmock/gmock.h>

#include "platform/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/settings/stored_keys.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/farming/inventory/inventory_ui.h"
#include "game/ui/panels/panel_ids.h"
#include "game/ui/panels_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum ResourcesID;

/// The game's panels and resource counter over an inventory that the launch's configuration sets up.
class ResourcesScreen : public PanelsFixture {
 protected:
  // Empty scenes stand in for the farms, so that the panel can open one by name.
  void OnLaunch() override {
    PanelsFixture::OnLaunch();
    for (const std::string_view farm : LoadMaterialMining::MATERIAL_SNECES)
      Slot<Scenes>().Register(std::string(farm), [](Object& /*root*/) {});
  }
  // The inventory is created before the base class adds its panels, and just when no instance
  // exists yet, so there are not two of them.
  void AddUi(Object& root) override {
    if (!InventoryManager::Instance()) Object::Create("Inventory").Add<InventoryManager>();
    PanelsFixture::AddUi(root);
  }

  /// Starts the first plot, over which the counter stands.
  void Build() {
    Click(StartButton());
    ASSERT_TRUE(StepUntil([] { return The<InventoryUI>().IsLive(); }));
  }
  // Texts come in the order of the counter's labels, which is wood and then bricks in these tests.
  static std::vector<std::string> Counted() {
    std::vector<std::string> counts;
    for (const auto& label : The<InventoryUI>()._currentResources) counts.push_back(label->_text);
    return counts;
  }
};

TEST_F(ResourcesScreen, ShowsTheFirstEntryThatIsShortAndSendsThePlayerToFarmIt) {
  struct Shortage {
    ResourceList cost;
    std::string shown;
    ResourcesID farmed;
  };
  // With 9 wood held, 10 wood gives "9/10". In the second case 2 wood is covered, so the bricks
  // are shown as "0/50". In the third, two entries of 5 wood are each covered alone but need 10
  // together, so the amounts for one resource must be added up before they are compared.
  for (const auto& [cost, shown, farmed] :
       {Shortage{{{WOOD, 10}}, "9/10", WOOD}, Shortage{{{WOOD, 2}, {BRICKS, 50}}, "0/50", BRICKS},
        Shortage{{{WOOD, 5}, {WOOD, 5}}, "9/10", WOOD}}) {
    RelaunchWith(R"({"farming_enable": true, "mechanic_resources_onstart": [{"ID": 0, "Amount": 9}]})");
    EXPECT_FALSE(InventoryManager::Instance()->CheckResourcesForFullPhase(cost));
    Step(2);
    ASSERT_EQ(TopPanel(), panels::kResources);
    auto& screen = The<LoadMaterialMining>();
    EXPECT_EQ(screen._requireResourcesText->_text, shown);
    EXPECT_EQ(screen._image->_sprite, screen._resourcesImages.at(static_cast<std::size_t>(farmed)));

    // The second tap arrives before the scene has changed, and must not report a second start of
    // the phase.
    for (int tap = 0; tap < 2; ++tap) screen.LoadMaterialMiningScene();
    Step(2);
    EXPECT_EQ(Slot<Scenes>().Current().name, LoadMaterialMining::MATERIAL_SNECES.at(static_cast<std::size_t>(farmed)));
    EXPECT_TRUE(InventoryManager::IsFarming());
    EXPECT_EQ(std::ranges::count(_reports, "phase_started"), 1);
  }
}

TEST_F(ResourcesScreen, TheCounterFollowsEveryCreditAndShowsOnlyWhileFarmingIsOn) {
  RelaunchWith(R"({"farming_enable": true, "mechanic_resources_onstart": [{"ID": 1, "Amount": 2}]})");
  Build();
  EXPECT_TRUE(The<InventoryUI>()._container->IsActiveSelf());
  EXPECT_THAT(Counted(), testing::ElementsAre("0", "2"));
  // 10 bricks on top of the 2 from the configuration make 12, in the label as well as in the
  // stored preference.
  InventoryManager::Instance()->AddCountBoards({BRICKS, 10});
  EXPECT_THAT(Counted(), testing::ElementsAre("0", "12"));
  EXPECT_EQ(Preferences().GetInt("BRICKS"), 12);

  // Without "farming_enable" the counter stays hidden, the inventory is empty, and the cost
  // configured for "wall_1" is not handed out either.
  RelaunchWith(R"({"mechanic_resources": [{"PhaseID": "wall_1", "Resources": [{"ID": 0, "Amount": 10}]}]})");
  Build();
  EXPECT_FALSE(The<InventoryUI>()._container->IsActiveSelf());
  EXPECT_THAT(InventoryManager::Instance()->CurrentResources(), testing::IsEmpty());
  EXPECT_FALSE(InventoryManager::Instance()->GetPhaseResources("wall_1"));
}

}  // namespace
}  // namespace test
