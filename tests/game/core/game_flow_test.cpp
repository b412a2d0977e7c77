/*
 * Plays the game from launch to finished cities through buttons, events and relaunches, and checks
 * the caption, the standing house, the coins and the reports. A test usually relaunches with a
 * remote document, plays plots, and then reads the scene, the saves and the preferences.
 * Preferences outlive a relaunch, so tests that repeat a scenario wipe them first, and tests about
 * old progress write them before launching. Loading and leaving a house take several frames, hence
 * the steps between an action and its check.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/building/framework/building_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/land_starter.h"
#include "game/core/flow/lands_data_save.h"
#include "game/core/flow/level.h"
#include "game/core/flow/level_change_manager.h"
#include "game/core/looks/land.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_manager.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/ui/hud/land_ui.h"
#include "game/ui/panels/ui.h"
#include "support/city_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum LandShadow::TypeState;
using Ids = std::vector<std::string>;

/// A remote document with these members and a reward of 100 times its number for every plot.
std::string WithRewards(const std::string& members) {
  // The members come first and a comma follows them, so they may not be empty or end in a comma.
  return "{" + members + R"(, "meta_coins": true, "meta_level_completion": [
    {"LevelID": "LAND_1", "Coins": 100}, {"LevelID": "LAND_2", "Coins": 200}, {"LevelID": "LAND_3", "Coins": 300}]})";
}

class GameFlowTest : public CityFixture {
 protected:
  static LevelChangeManager& Switcher() {
    // The switcher is hidden while a house stands and when the map is off, so inactive objects are
    // searched too.
    return *WorldRoot().FindInChildren<LevelChangeManager>(Search::kIncludeInactive);
  }
  static std::string Caption() { return Switcher()._name->_text + " " + Switcher()._lands->_text; }

  /// What the reward popup does when its plain button is pressed.
  void ClaimReward() {
    // The coins are claimed before the panel closes and the next plot loads, while the finished
    // plot is still the current one.
    CurrencyManager::Instance()->ClaimCurrentLevelReward();
    UI::Instance()->BackWithOptionalEvents();
    City().LoadNextLand();
    StepSeconds(1);
  }

  long Reported(const std::string& name) const { return std::ranges::count(_reports, name); }
};

TEST_F(GameFlowTest, TheStartButtonLeadsThroughEveryPlotAndCityAndThenTheGameStartsOver) {
  RelaunchWith(WithRewards(R"("meta_coins_phases": false)"));
  // The caption gives the city, its finished plots and its plot count. City A has two plots and B
  // three, so five rounds go through the whole game.
  for (const char* caption : {"A 0 / 2", "A 1 / 2", "B 0 / 3", "B 1 / 3", "B 2 / 3"}) {
    ASSERT_EQ(Caption(), caption);
    ASSERT_TRUE(CanPress(StartButton())) << caption;
    ASSERT_EQ(City().GetNextLand()->CurrentState(), GREEN);
    PlayPlot();
  }
  EXPECT_EQ(Caption(), "A 0 / 2");
  EXPECT_TRUE(CanPress(StartButton()));
  // The reward table names three plots: 100 + 200 + 300. The other two add nothing.
  EXPECT_EQ(Coins(), 600);
  // Starting over resets the caption but not this total of finished plots.
  EXPECT_EQ(Saves::CurrentLevelTotal().Value(), 5);
  for (const char* once :
       {"session_start", "city_1_started", "city_2_started", "city_2_completed", "phase_10_finished"}) {
    EXPECT_EQ(Reported(once), 1) << once;
  }
}

TEST_F(GameFlowTest, WithoutTheMapEachHouseLoadsOnceByItself) {
  for (const std::string flow : {"next", "reward_popup"}) {
    // The second flow would otherwise begin with the coins and finished plots of the first.
    Preferences().DeleteAll();
    RelaunchWith(WithRewards(R"("map_enabled": false, "core_flow_onfinish": ")" + flow + '"'));
    EXPECT_FALSE(Switcher().IsLive() || StartButton().IsLive());
    int earned = 0;
    for (const int plot : {1, 2, 3}) {
      ASSERT_EQ(Houses(), Ids{"LAND_" + std::to_string(plot)}) << flow;
      PlayPlot();
      if (flow == "reward_popup") ClaimReward();
      // Both flows must reach the same sums of 100, 300 and 600, whether the player claims the
      // reward or the game pays by itself.
      earned += 100 * plot;
      EXPECT_EQ(Coins(), earned) << flow;
    }
  }
}

TEST_F(GameFlowTest, NoPlotStartsBesideAnotherOrInALaterCity) {
  Click(*Switcher()._next);
  EXPECT_EQ(Caption(), "B 0 / 3");
  EXPECT_FALSE(CanPress(*Switcher()._next));
  // The event that enables buttons must not open the start button of a city whose turn has not
  // come. The direct call to the plot's handler below gets round the button and must fail as well.
  EventManager::EmitEvent(events::kEnableButtons);
  EXPECT_FALSE(CanPress(StartButton()));
  Plot(0).OnClickBuild();
  Step(4);
  EXPECT_EQ(Houses(), Ids{});

  Click(*Switcher()._previous);
  // Four requests to load a house follow, by the plot's button, the start button, another plot and
  // the city. The first wins and the rest are ignored.
  Click(*Plot(0)._landUi->_buttonBuild);
  StartButton().Clicked();
  Plot(1).LoadLandBuilding();
  City().LoadNextLand();
  StepSeconds(1);
  EXPECT_EQ(Houses(), Ids{"LAND_1"});
  EXPECT_FALSE(Switcher().IsLive() || StartButton().IsLive());
}

TEST_F(GameFlowTest, TheStartHandPulsesUntilTheFirstPressAndACityIsReportedStartedOnce) {
  // Looks the hand up again on each call, because a relaunch builds a new scene and an old
  // reference would not lead to the new hand.
  const auto hand = [] { return WorldRoot().FindInChildren<LandStarter>(Search::kIncludeInactive)->_tutorHandRoot; };
  // One start sends both a general and a numbered event, so a single start counts 2.
  const auto started = [this] { return Reported("city_started") + Reported("city_1_started"); };
  ASSERT_TRUE(hand()->IsActiveSelf());
  Step(18);
  EXPECT_LT(hand()->LocalScale().x, 0.9F);
  Click(StartButton());
  Step(4);
  EXPECT_FALSE(hand()->IsActiveSelf());
  EXPECT_EQ(started(), 2);

  Relaunch();
  EXPECT_FALSE(hand()->IsActiveSelf());
  Click(StartButton());
  Step(4);
  EXPECT_EQ(Houses(), Ids{"LAND_1"});
  // The reports begin anew with the relaunch, so 0 means that neither event was sent again.
  EXPECT_EQ(started(), 0) << "the same city again";

  EventManager::EmitEvent(events::kClickTapToTryAgain);
  Step(8);
  EXPECT_TRUE(hand()->IsActiveSelf()) << "the restart forgets the first press";
  Click(StartButton());
  Step(4);
  EXPECT_EQ(started(), 0) << "the restart remembers the city";
}

TEST_F(GameFlowTest, OnlyAFinishedPlotCanBeLookedAtAndAFinishedCityOffersNone) {
  int zooms = 0;
  const Entity counter;
  for (const auto event : {events::kOnZoominCompliteHouse, events::kOnZoomoutCompliteHouse}) {
    EventManager::StartListening(event, counter, [&zooms] { ++zooms; });
  }
  Plot(0).OnClickView();
  Plot(0).OnClickBack();
  EXPECT_EQ(zooms, 0);
  EXPECT_EQ(Plot(0).CurrentState(), GREEN);

  // The record is written before the relaunch because progress is read at launch. With both plots
  // of A complete, the game opens at B.
  Preferences().SetString(LandsDataSave::Key, R"([{"Id":"LAND_1","Complete":true},{"Id":"LAND_2","Complete":true}])");
  Relaunch();
  EXPECT_EQ(Caption(), "B 0 / 3");
  Click(*Switcher()._previous);
  EXPECT_EQ(Caption(), "A 2 / 2");
  for (const int plot : {0, 1}) EXPECT_EQ(Plot(plot).CurrentState(), COMPLETE);
  // With no unfinished plot left the reference is empty, and the start button has nothing to
  // start.
  EXPECT_FALSE(City().GetNextLand());
  EXPECT_FALSE(CanPress(StartButton()));
  StepSeconds(1);
  EXPECT_EQ(Houses(), Ids{});
}

TEST_F(GameFlowTest, ARewardIsPaidOnceWheneverTheGameIsClosed) {
  for (const std::string flow : {"next", "reward_popup", "popup"}) {
    // Closes the game one frame after the house ends, and again when the flow has had time to go
    // on.
    for (const int frames : {1, 30}) {
      Preferences().DeleteAll();
      RelaunchWith(WithRewards(R"("core_flow_onfinish": ")" + flow + '"'));
      Click(StartButton());
      Step(4);
      EndHouse();
      Step(frames);
      // The first relaunch must pay a reward that is still owed; the second must not pay it again.
      Relaunch();
      Relaunch();
      EXPECT_EQ(Coins(), 100) << flow;
      EXPECT_EQ(Plot(0).CurrentState(), COMPLETE);
      EXPECT_TRUE(CanPress(StartButton()));
    }
  }
  // Key and text are written out here so that a change to the stored format, which would make
  // saved progress unreadable, shows up.
  EXPECT_EQ(Preferences().GetString("LandDataSave"),
            R"([{"Id":"LAND_1","Complete":true},{"Id":"LAND_2","Complete":false}])");
}

TEST_F(GameFlowTest, HoweverTheMapIsPressedAndTheGameClosedItCanGoOnWithTheRightCoins) {
  for (const std::string map : {"true", "false"}) {
    Preferences().DeleteAll();
    // Each of the five plots pays one coin, so the coins must equal the number of finished plots
    // after every move.
    RelaunchWith(R"({"meta_coins": true, "map_enabled": )" + map + R"(, "meta_level_completion": [
      {"LevelID": "LAND_1", "Coins": 1}, {"LevelID": "LAND_2", "Coins": 1}, {"LevelID": "LAND_3", "Coins": 1},
      {"LevelID": "LAND_4", "Coins": 1}, {"LevelID": "LAND_5", "Coins": 1}]})");
    // The fixed seed repeats the same moves on each run, so a failure can be reproduced.
    RandomStream chance(7);
    for (int move = 0; move < 400; ++move) {
      // Collected afresh for each move, since relaunches and loaded houses replace the buttons.
      std::vector<Ref<Button>> buttons = WorldRoot().FindAllInChildren<Button>();
      std::erase_if(buttons, [](const Ref<Button>& button) { return button->GetObject().Name() == "Coins"; });
      const Ref<Level> city = GameManager::Instance()->CurrentLevel();
      // The upper bound is exclusive, as the button index below relies on, so about one move in 25
      // closes the game. Otherwise a standing house has a phase ended, and without a house a
      // random button is pressed.
      if (chance.Integer(0, 25) == 0) {
        Relaunch();
      } else if (city && city->CurrentLand() && city->CurrentLand()->LandInstance()) {
        Step();
        EndPhase();
      } else if (!buttons.empty()) {
        Click(*buttons[static_cast<std::size_t>(chance.Integer(0, static_cast<int>(buttons.size())))]);
      }
      // Waits of 1 to 19 frames let the next move fall in the middle of a transition.
      Step(chance.Integer(1, 20));
      ASSERT_LE(Houses().size(), 1);
      ASSERT_EQ(Coins(), Saves::CurrentLevelTotal().Value());
    }
    // One pass brings five coins, so more than 10 means two full passes and part of a third.
    EXPECT_GT(Coins(), 10) << "the game was played through twice";
  }
}

TEST_F(GameFlowTest, AGameClosedAfterItsLastPlotPaysAndStartsOver) {
  RelaunchWith(WithRewards(R"("core_flow_onfinish": "reward_popup", "levels_structure": [{"levelID": "LAND_3"}])"));
  PlayPlot();
  // The only plot is done and the position is already back at the start while the reward panel is
  // still open. Closing now must neither lose the 300 nor block the next start.
  EXPECT_EQ(Saves::CurrentLevel().Value(), 0);
  EXPECT_EQ(UI::Instance()->CurrentPanelId(), panels::kLevelReward);
  Relaunch();
  EXPECT_EQ(Coins(), 300);
  // City A has no plot in this structure and is passed over.
  EXPECT_EQ(Caption(), "B 0 / 1");
  EXPECT_TRUE(CanPress(StartButton()));
}

TEST_F(GameFlowTest, AHouseStoredWholeButNotRecordedEndsAndIsPaid) {
  // A phase flag is the plot's name followed by the phase's. All three walls are stored but the
  // plot is not recorded as complete, as when the game closes between the two writes.
  for (const char* flag : {"LAND_1WALL_1", "LAND_1WALL_2", "LAND_1WALL_3"}) Preferences().SetInt(flag, 1);
  RelaunchWith(WithRewards(R"("map_enabled": false)"));
  StepSeconds(2);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Houses(), Ids{"LAND_2"});
}

TEST_F(GameFlowTest, ARestartInTheMiddleDoesNotShortenTheNextRun) {
  for (int plot = 0; plot < 3; ++plot) PlayPlot();
  EventManager::EmitEvent(events::kClickTapToTryAgain);
  Step(8);
  for (int plot = 0; plot < 4; ++plot) PlayPlot();
  // Four plots from the start are two in A and two in B. Had the three earlier ones counted
  // towards this run, it would have started over after two.
  EXPECT_EQ(Caption(), "B 2 / 3");
}

TEST_F(GameFlowTest, TheFirstTwoPlotsAreMarkedOnlyTheFirstTimeTheyAreFinished) {
  RelaunchWith(R"({"levels_structure": [{"levelID": "LAND_2"}, {"levelID": "LAND_1"}]})");
  const Entity counter;
  int marks = 0;
  for (PrefsBool* flag : {&Saves::Level2Completed(), &Saves::Level3Completed()}) {
    flag->OnChanged.Add(counter, [&marks] { ++marks; });
  }
  PlayPlot();
  // LAND_2 is played first and sets the flag with the 3, and LAND_1 then sets the one with the 2.
  // The flag follows the plot, not the order of play.
  EXPECT_TRUE(Saves::Level3Completed().Value());
  EXPECT_FALSE(Saves::Level2Completed().Value());
  PlayPlot();
  EXPECT_TRUE(Saves::Level2Completed().Value());
  ASSERT_EQ(Caption(), "A 0 / 2") << "the game has started over";
  PlayPlot();
  PlayPlot();
  // Four plots were finished, but each flag changed only once.
  EXPECT_EQ(marks, 2);
}

TEST_F(GameFlowTest, AnUnknownFlowWaitsOnTheLevelCompletePanelAndThenStartsOver) {
  // No flow has this name, so nothing moves on until the event from the panel, which goes back to
  // the beginning and not to the second plot.
  RelaunchWith(R"({"core_flow_onfinish": "nxet"})");
  PlayPlot();
  EXPECT_EQ(UI::Instance()->CurrentPanelId(), panels::kLevelComplete);
  EventManager::EmitEvent(events::kClickTapToNextLevel);
  Step(8);
  EXPECT_EQ(Caption(), "A 0 / 2");
  EXPECT_TRUE(CanPress(StartButton()));
}

TEST_F(GameFlowTest, TheMotivationPopupHoldsTheFlowUntilItCloses) {
  RelaunchWith(R"({"popup_motivation": true, "popup_motivation_placement": 2})");
  PlayPlot();
  PlayPlot();
  EXPECT_EQ(UI::Instance()->CurrentPanelId(), panels::kMotivation);
  // Both plots of A are finished, but the city does not change while the popup is open. Closing it
  // and then continuing lets the switch happen.
  EXPECT_EQ(City().Id(), "A");
  UI::Instance()->BackWithOptionalEvents();
  GameManager::Instance()->ContinueAfterLevel();
  Step(2);
  EXPECT_EQ(Caption(), "B 0 / 3");
  EXPECT_TRUE(CanPress(StartButton()));
}

TEST_F(GameFlowTest, BackFromFarmingThePlotReopensAtItsUnfinishedPhase) {
  Click(StartButton());
  Step(4);
  EndPhase();
  InventoryManager::SetIsFarming(true);
  for (const char* scene : {"Farm", "Game"}) {
    LoadScene(scene);
    Step(8);
  }
  EXPECT_EQ(Houses(), Ids{"LAND_1"});
  EXPECT_EQ(Saves::CurrentPhase().Value(), "WALL_2");
  // The return to the game scene also clears the farming mark that was set before leaving.
  EXPECT_FALSE(InventoryManager::IsFarming() || StartButton().IsLive());
}

TEST_F(GameFlowTest, TheDevelopersJumpReplacesTheHouse) {
  Click(StartButton());
  Step(4);
  // Indices count from zero, so 1 is LAND_2. The 7 lies beyond this city's two plots and must not
  // leave a second house behind.
  for (const int index : {7, 1}) City().LoadLand(index);
  StepSeconds(1);
  EXPECT_EQ(Houses(), Ids{"LAND_2"});
}

TEST_F(GameFlowTest, RemoteStructuresChooseAndOrderCitiesPlotsAndPhases) {
  Preferences().SetInt("LAND_5WALL_1", 1);
  RelaunchWith(R"({"city_structure": "[{\"CityId\":\"B\"},{\"CityId\":\"X\"},{\"CityId\":\"A\"}]",
    "levels_structure": [{"levelID": "LAND_5", "level_structure": ["wall_3", "wall_1", "moat", "fence"]},
                         {"levelID": "LAND_2"}, {"levelID": "LAND_3"}]})");
  EXPECT_EQ(Caption(), "B 0 / 2");
  Click(StartButton());
  Step(4);
  EXPECT_EQ(Houses(), Ids{"LAND_5"});
  // Phase names match in any case and the unknown "moat" is dropped. WALL_1 was stored as done,
  // and WALL_3, which this order puts before it, is marked done too, so FENCE is next.
  EXPECT_EQ(Saves::CurrentPhase().Value(), "FENCE");
  EXPECT_EQ(Preferences().GetInt("LAND_5WALL_3"), 1);
  PlayPlot();
  PlayPlot();
  // B comes first and the unknown city X is skipped. A keeps only LAND_2, the one of its plots
  // that is listed.
  EXPECT_EQ(Caption(), "A 0 / 1");
  EXPECT_EQ(City().GetNextLand()->ID(), "LAND_2");
}

TEST_F(GameFlowTest, AnUnusableStructureOrRecordIsLoggedAndTheFirstHouseIsPlayedWhole) {
  for (const char* remote : {
           R"({"city_structure": "[{"})",
           R"({"city_structure": [{"CityId": "X"}]})",
           R"({"levels_structure": [7]})",
           R"({"levels_structure": [{"levelID": "LAND_9"}]})",
           R"({"levels_structure": [{"levelID": "LAND_1", "level_structure": ["moat"]}]})",
           "{}",
       }) {
    // In this last case the remote document is fine and the stored record is cut off. Comparing
    // with a std::string compares the text and not two pointers.
    if (remote == std::string("{}")) Preferences().SetString(LandsDataSave::Key, R"([{"Id": "LAND_1", "Compl)");
    RelaunchWith(remote);
    Click(StartButton());
    Step(4);
    ASSERT_EQ(Houses(), Ids{"LAND_1"}) << remote;
    EXPECT_EQ(Plot(0).LandInstance()->Manager()->Phases().size(), 3) << remote;
    // Also takes the errors out, so that each case must log its own.
    EXPECT_FALSE(TakeErrors().empty()) << remote;
  }
}

}  // namespace
}  // namespace test
