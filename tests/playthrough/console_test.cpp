/*
 * Runs the debug console's options against a live game and checks what they change. Each test
 * begins with a top-level phase running and the console started; options go in by name through Run
 * or Set, and the game is stepped before the outcome is read from the log, the saved values, the
 * running phase or the report. The tests also finish plots, to prove that the game can still be
 * played on.
 */
#include <string>

#include <gmock/gmock.h>

#include "game/building/framework/build_phase.h"
#include "game/core/flow/game_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/ui/devtools/debug_options.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;

class ConsoleOptions : public PlaythroughFixture {
 protected:
  void SetUp() override {
    Launch();
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(playtest::RunningPhase()); }));
    StartDebugConsole();
  }

  void Use(const char* option) {
    Slot<DebugConsole>().Run(option);
    Settle();
  }

  void Set(const char* option, int value) {
    Slot<DebugConsole>().Set(option, value);
    Settle();
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) _game->Step();
  }

  /// Plays on to the next top-level phase that runs, and gives its name.
  std::string NextPhase() {
    // Between two phases RunningPhase is null, which also differs from this one, hence the null
    // check in the condition. If nothing runs yet, the first phase to start counts as the next.
    const auto before = playtest::RunningPhase();
    EXPECT_TRUE(PlayUntil([&] { return playtest::RunningPhase() && playtest::RunningPhase() != before; }));
    return Running();
  }

  static std::string Running() {
    const auto phase = playtest::RunningPhase();
    return phase ? std::string(PhaseKeyName(phase->KeyPhase())) : "";
  }

  static auto Logged(const char* text) { return Contains(Field(&ConsoleLine::text, HasSubstr(text))); }
};

TEST_F(ConsoleOptions, SettingsAndReportsLeaveTheHouseToBeFinished) {
  Set("SkinPuttyKnife", 1);
  Set("CheckInternet", 1);
  Set("TypeControllerWall", 2);
  for (const PrefsInt* stored : {&Saves::SkinPuttyKnife(), &Saves::InternetReachabilityState()})
    EXPECT_EQ(stored->Value(), 1);
  EXPECT_EQ(Saves::TypeControllerWall().Value(), 2);
  Use("FetchConfig");
  Use("ShowMediationDebugger");
  EXPECT_THAT(Slot<DebugConsole>().Log(), Logged("banner shown"));
  // No plot has index 99, so LoadLevel may only log that; LAND_1 alone in the report shows that
  // the plot under way was kept.
  Set("LevelIndex", 99);
  Use("LoadLevel");
  EXPECT_THAT(Slot<DebugConsole>().Log(), Logged("has no plot 99"));

  ASSERT_TRUE(FinishPlots());
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_1"));
  EXPECT_THAT(Slot<DebugConsole>().GameEvents(), Logged("LEVEL_COMPLETED"));

  Use("TestException");
  EXPECT_THAT(_game->GetReport().errors, ElementsAre(HasSubstr("Test exception. Just ignore it.")));
  _game.reset();
}

TEST_F(ConsoleOptions, PreviousPhaseRedoesTheLastPhaseButNeverTheFirst) {
  const auto first = playtest::RunningPhase();
  Use("PreviousPhase");
  EXPECT_TRUE(first);

  const std::string second = NextPhase();
  Use("PreviousPhase");
  // The handle reads as null once its phase is destroyed. A phase that runs again may be another
  // object, so names are compared from here on.
  EXPECT_FALSE(first);
  EXPECT_EQ(NextPhase(), second);

  // The house was loaded at its second phase, so the counting starts there.
  const std::string last = NextPhase();
  NextPhase();
  Use("PreviousPhase");
  EXPECT_EQ(NextPhase(), last);
  EXPECT_TRUE(FinishPlots());
}

TEST_F(ConsoleOptions, NextBuildPhaseStartsTheNextPhaseBesideTheRunningOne) {
  Use("NextBuildPhase");
  NextPhase();
  const std::string skipped = Running();
  // No NextPhase follows this time: the running phase has to change within the few settling
  // frames, by the option alone.
  Use("NextBuildPhase");
  EXPECT_NE(Running(), skipped);
  Launch();
  EXPECT_TRUE(FinishPlots());
}

TEST_F(ConsoleOptions, LoadLevelJumpsToAnotherPlot) {
  // LoadLevel reads the index stored here, which counts from 1: 2 gives LAND_2, and the abandoned
  // LAND_1 never reaches the report.
  Set("LevelIndex", 2);
  Use("LoadLevel");
  ASSERT_TRUE(FinishPlots());
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_2"));
}

TEST_F(ConsoleOptions, LoadLevelLeavesAFinishedPlotAloneSoItIsNeitherPaidNorCountedAgain) {
  ASSERT_TRUE(FinishPlots());
  const int plots = Saves::CurrentLevelTotal().Value();
  Set("LevelIndex", 1);
  Use("LoadLevel");
  EXPECT_THAT(Slot<DebugConsole>().Log(), Logged("LAND_1 is finished already"));
  ASSERT_TRUE(PlayFor(5));
  EXPECT_EQ(Saves::CurrentLevelTotal().Value(), plots);
  ASSERT_TRUE(FinishPlots());
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_1", "LAND_2"));
}

TEST_F(ConsoleOptions, ToNextLevelCountsAPlotAndTheGameGoesOn) {
  Use("ToNextLevel");
  EXPECT_EQ(Saves::CurrentLevelTotal().Value(), 1);
  EXPECT_TRUE(FinishPlots());
}

TEST_F(ConsoleOptions, NumLandRestartsTheGame) {
  // Setting NumLand is enough to restart, without a Use; the old manager is destroyed, which
  // empties this handle.
  const auto before = GameManager::Instance();
  Set("NumLand", 3);
  EXPECT_FALSE(before);
  EXPECT_EQ(Saves::CurrentLevel().Value(), 3);
  EXPECT_TRUE(FinishPlots());
}

TEST_F(ConsoleOptions, DeletePrefsQuitsAndTheNextLaunchIsAFirstOne) {
  NextPhase();
  // Run directly with one frame instead of through Use, which would step on after the game has
  // quit.
  Slot<DebugConsole>().Run("DeletePrefs");
  _game->Step();
  EXPECT_EQ(Device().ExitCode(), 0);
  EXPECT_THAT(Preferences().Keys(), IsEmpty());
  Launch();
  EXPECT_THAT(StoredFor("LAND_1"), IsEmpty());
  EXPECT_TRUE(FinishPlots());
}

}  // namespace
}  // namespace test
