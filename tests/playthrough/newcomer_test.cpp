/*
 * Plays each house to its end as someone with an uncompleted tutorial would, then reads the
 * playthrough report for moves without a cue or a hint and for the ways of working that were met.
 * The fixture must prepare the save and the options before it launches the game. A second suite
 * launches nothing itself: it calls the cue and hint lookups directly with hand-made cues placed
 * relative to the screen size.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "platform/platform.h"
#include "platform/preference_store.h"
#include "engine/core/input.h"
#include "playtest/cues.h"
#include "support/playthrough_fixture.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using playtest::Cue;
using testing::Contains;
using testing::IsEmpty;

/// Each house played as a new player's first, with the hints that only the first house shows.
class EveryHouseAsTheFirst : public PlaythroughFixture, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SkipTo(GetParam());
    {
      // The inner block destroys this Platform before Launch, so the preference is set and the
      // store let go before the game starts. Coming after SkipTo, the 0 is the last value written
      // here.
      const platform::Platform device({.dataDir = _dataDir->Path()});
      device.Preferences().SetInt("TutorComplete", 0);
    }
    _options.newcomer = true;
    Launch();
  }

  /// Whether its description steers some phase with the joystick.
  bool UsesTheJoystick() const {
    const auto houses = AllHouseFiles();
    // The result is dereferenced without a check, so each id from AllPlotIds must also be the id
    // of a house file.
    const auto house = std::ranges::find_if(houses, [](const auto& file) { return file["id"].Text() == GetParam(); });
    for (const auto& phase : (*house)["phases"].Items()) {
      if (phase.Has("steering") && phase["steering"].Text() == "joystick") return true;
    }
    return false;
  }
};

TEST_P(EveryHouseAsTheFirst, ShowsANewcomerEveryMoveWithAHintAndListsTheWaysOfWorkingThatItsSceneHeld) {
  ASSERT_TRUE(FinishPlots(1));
  const playtest::Report& report = _game->GetReport();
  EXPECT_THAT(report.uncued, IsEmpty());
  EXPECT_THAT(report.unhinted, IsEmpty());
  // Stops the test when no idle time was measured, as the next line dereferences the optional.
  ASSERT_TRUE(report.idleCueMaxS.has_value());
  EXPECT_LE(*report.idleCueMaxS, 2.5);

  const playtest::WaysOfWorking& ways = report.houses.at(GetParam());
  EXPECT_THAT(ways.tools, Contains("WallStage"));
  EXPECT_THAT(ways.tools, Contains("PuttiKnifeJobBricks"));
  EXPECT_THAT(ways.steering, Contains("CustomGameCursor"));
  EXPECT_THAT(ways.hints, Contains("TutorInputWait"));
  // Only houses with a joystick phase owe these two entries, so the house's own description
  // decides whether they are expected.
  if (UsesTheJoystick()) {
    EXPECT_THAT(ways.steering, Contains("JoystickGameCursor"));
    EXPECT_THAT(ways.hints, Contains("TutorUITrigger"));
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryHouseAsTheFirst, testing::ValuesIn(AllPlotIds()),
                         [](const auto& plot) { return plot.param; });

using NewcomerCues = RuntimeFixture;

TEST_F(NewcomerCues, ACueCountsWhereItPointsAtTheMoveOrTheWayToIt) {
  const Vec2 screen = ScreenSize();
  const Rect brick = Rect::Around(screen * 0.5F, {60, 40});
  const std::vector<Cue> marker{{"marker", brick}};
  const std::vector<Cue> caption{{"caption", std::nullopt, true}};
  struct Case {
    const char* what;
    const std::vector<Cue>* cues;
    std::optional<Vec2> aim;
    bool shows;
  };
  // The marker sits at mid-screen. An aim at 0.6 of the height is a tenth of the screen away and
  // still counts, while 0.95 is 0.45 away and does not. An empty aim accepts the marker wherever
  // it is.
  const Case cases[]{
      {"over the spot", &marker, screen * 0.5F, true},
      {"a little off the spot, as a marker floats over it", &marker, screen * Vec2(0.5F, 0.6F), true},
      {"across the screen", &marker, screen * Vec2(0.5F, 0.95F), false},
      {"for a move anywhere", &marker, std::nullopt, true},
      {"beyond the edge, with the cue not at it", &marker, Vec2(screen.x * 2, screen.y / 2), false},
      {"a caption, for any move", &caption, screen * 0.1F, true},
      {"none at all", nullptr, screen * 0.5F, false},
  };
  const std::vector<Cue> none;
  for (const Case& test : cases) {
    const auto& cues = test.cues ? *test.cues : none;
    EXPECT_EQ(playtest::CueFor(cues, test.aim) != nullptr, test.shows) << test.what;
  }
  // This cue touches the right edge at mid-height, so it counts for an aim at 1.3 widths, unlike
  // the central marker for the aim at 2 widths above.
  const std::vector<Cue> edge{{"ghost", Rect{{screen.x - 40, screen.y * 0.4F}, {screen.x, screen.y * 0.6F}}}};
  EXPECT_NE(playtest::CueFor(edge, Vec2(screen.x * 1.3F, screen.y / 2)), nullptr)
      << "A ghost at the edge shows the way.";
  EXPECT_EQ(playtest::HintFor(marker, screen * 0.5F), nullptr) << "A marker is no hint.";
  EXPECT_NE(playtest::HintFor(caption, screen * 0.5F), nullptr);
}

}  // namespace
}  // namespace test
