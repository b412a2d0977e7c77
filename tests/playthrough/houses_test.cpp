/*
 * Plays houses with the bot and checks that relaunching the game or opening the settings in the
 * middle of a phase changes neither the stored state nor the coins. The parameterized tests run
 * once for each plot id and share a helper that plays on, spots each chore of that house it has
 * not met yet and interrupts it once. The remaining tests cover the first two houses under
 * particular remote settings, down to the position of a window.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "game/building/openings/window_bolts_stage.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/settings/saves.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using testing::ElementsAre;

/// Long enough for the bot to have begun the work.
constexpr double kIntoTheWork = 2;

class EveryHouse : public PlaythroughFixture, public testing::WithParamInterface<std::string> {
 protected:
  void Begin() {
    SkipTo(GetParam());
    Launch();
  }

  bool IsFinished() const { return !_game->GetReport().plots.empty(); }

  /// Plays to the end of the house, calling `interrupt` once in the middle of every phase and child phase.
  void PlayInterrupted(const std::function<void()>& interrupt) {
    std::set<std::string> met;
    const auto isNew = [&] {
      const playtest::Bot& bot = _game->GetBot();
      return bot.ChoreName().starts_with(GetParam()) && !met.contains(bot.ChoreName());
    };
    // A soft failure inside the interruption ends the loop too, so one fault is not repeated in
    // every later phase.
    while (!HasFailure()) {
      ASSERT_TRUE(PlayUntil([&] { return IsFinished() || isNew(); }));
      if (IsFinished()) return;
      const std::string chore = *met.insert(_game->GetBot().ChoreName()).first;
      SCOPED_TRACE(chore);
      // A chore that is over sooner is interrupted as the next one begins.
      const double end = engine::GameTime() + kIntoTheWork;
      // The current chore is already in the set, so only another unmet one cuts the wait short.
      // With a chore met at 10 s the interruption is due at 12 s, but comes at 11 s if a new chore
      // starts then; the next round picks that one up.
      ASSERT_TRUE(PlayUntil([&] { return engine::GameTime() >= end || IsFinished() || isNew(); }));
      if (!IsFinished()) interrupt();
    }
  }
};

TEST_P(EveryHouse, EndsWithTheSameCoinsAndLooksWhenRelaunchedInEveryPhase) {
  Begin();
  ASSERT_TRUE(PlayUntil([this] { return IsFinished(); }));
  // Read at the first sight of the finished house, the same moment at which PlayInterrupted
  // returns, so that the two stored states are comparable.
  const auto unbroken = StoredFor(GetParam());
  ASSERT_TRUE(FinishPlots(0));
  ASSERT_THAT(_game->GetReport().plots, ElementsAre(GetParam()));
  const int coins = _game->GetReport().coins;

  Reinstall();
  Begin();
  ASSERT_NO_FATAL_FAILURE(PlayInterrupted([this] { Launch(); }));
  EXPECT_EQ(StoredFor(GetParam()), unbroken);
  ASSERT_TRUE(FinishPlots(0));
  EXPECT_EQ(_game->GetReport().coins, coins);
}

TEST_P(EveryHouse, IsFinishedWhenTheSettingsAreOpenedInEveryPhase) {
  Begin();
  ASSERT_NO_FATAL_FAILURE(PlayInterrupted([this] { EXPECT_TRUE(OpenSettings()); }));
  EXPECT_TRUE(FinishPlots(0));
  EXPECT_THAT(_game->GetReport().plots, ElementsAre(GetParam()));
}

// The plot id serves as the test name, so ids must hold nothing but letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryHouse, testing::ValuesIn(AllPlotIds()), [](const auto& plot) { return plot.param; });

using FirstHouse = PlaythroughFixture;

TEST_F(FirstHouse, IsFinishedWithoutTheMapAndLeadsToTheSecond) {
  Launch(R"({"map_enabled": false})");
  ASSERT_TRUE(FinishPlots());
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_1"));
  EXPECT_TRUE(PlayUntil([this] { return _game->GetBot().ChoreName().starts_with("LAND_2"); }));
}

TEST_F(FirstHouse, PlaysAToolChoiceThatItKeepsSpareWhenTheRemoteStructureCallsItIn) {
  Launch(R"({"levels_structure": [{"levelID": "LAND_1", "level_structure": ["side_walk", "select_putty_knife"]}]})");
  ASSERT_TRUE(FinishPlots());
  EXPECT_THAT(_game->GetReport().phases, ElementsAre("SIDE_WALK", "SELECT_PUTTY_KNIFE"));
}

using SecondHouse = PlaythroughFixture;

TEST_F(SecondHouse, HasItsWindowLooseOnlyWhileItsBoltsAreToBePlayed) {
  const auto reachPhase = [this](game::TypePhaseKey key) {
    return PlayUntil([key] { return game::Saves::CurrentPhase().Value() == game::PhaseKeyName(key); });
  };
  // Measures how far the window still is from the end point of its slide: 0 means that it sits in
  // place. The search includes inactive objects, so the stage need not be the one being played.
  const auto windowGap = [] {
    const auto stage = engine::WorldRoot().FindInChildren<game::WindowBoltsStage>(engine::Search::kIncludeInactive);
    const game::DataTranslate& slide = stage->_windowPosition->_data.at(0);
    return glm::distance(slide.moveObject->Position(), slide.endPoint->Position());
  };
  SkipTo("LAND_2");
  Launch();
  ASSERT_TRUE(reachPhase(game::TypePhaseKey::WINDOW_BOLTS_1));
  EXPECT_NEAR(windowGap(), 0.3F, 0.01F);
  ASSERT_TRUE(reachPhase(game::TypePhaseKey::FINAL_VIEW));
  EXPECT_NEAR(windowGap(), 0, 0.01F);

  Reinstall();
  SkipTo("LAND_2");
  // This structure leaves the bolts phase out, so nothing would later close a window that started
  // out loose.
  Launch(R"({"levels_structure": [{"levelID": "LAND_2",
                                   "level_structure": ["house_exterior_window", "final_view"]}]})");
  ASSERT_TRUE(reachPhase(game::TypePhaseKey::FINAL_VIEW));
  EXPECT_NEAR(windowGap(), 0, 0.01F) << "with no bolts to hold it";
}

}  // namespace
}  // namespace test
