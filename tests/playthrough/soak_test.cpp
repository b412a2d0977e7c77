// The short forms of scripts/soak's monkey and kill.
#include <string>

#include <gmock/gmock.h>

#include "playtest/account.h"
#include "playtest/kill_trial.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kWithMap = R"({"map_enabled": true})";
constexpr const char* kWithoutMap = R"({"map_enabled": false})";

// One monkey run: the plot to skip to, the remote settings text given to Launch, and how long the
// bot plays before the monkey starts, where 0 starts it at once.
struct Start {
  std::string plot;
  const char* remote;
  double leadIn;
};

class Monkey : public PlaythroughFixture, public testing::WithParamInterface<Start> {};

// The monkey's input may leave the game in any state; the bot must still be able to finish from
// there.
TEST_P(Monkey, LeavesAGameThatCanBeFinished) {
  SkipTo(GetParam().plot);
  Launch(GetParam().remote);
  ASSERT_TRUE(PlayFor(GetParam().leadIn));
  _game->RunMonkey(60);
  EXPECT_TRUE(FinishPlots());
}

INSTANTIATE_TEST_SUITE_P(, Monkey,
                         testing::Values(Start{"LAND_1", kWithoutMap, 45}, Start{"LAND_2", kWithMap, 0},
                                         Start{"LAND_3", kWithMap, 10}),
                         [](const auto& start) { return start.param.plot; });

using Kills = PlaythroughFixture;

TEST_F(Kills, LoseNothingAndPayNothingTwice) {
  _options.dataDir = _dataDir->Path();
  // An empty list of faults means little without kills, so more than 5 are required as well.
  const playtest::KillTrialResult result = playtest::RunKillTrial(_options, 1, 12);
  EXPECT_THAT(result.faults, IsEmpty());
  EXPECT_GT(result.kills, 5);
}

TEST_F(Kills, AreAuditedStrictlyEnoughToShowEveryKindOfLoss) {
  Launch();
  ASSERT_TRUE(FinishPlots(0));
  playtest::Account account = playtest::Account::Open();
  // The game is quit before the audit reads its data directory, and the audit must find nothing
  // before false entries are added.
  Quit();
  ASSERT_THAT(account.Audit(_dataDir->Path()), IsEmpty());

  // These entries go into the account alone, so the saved data cannot bear them out. Four lines
  // must yield five faults: one naming each entry, and one more about CurrentLevelTotal.
  for (const char* line : {"change CURRENCY/BALANCE 5", "change WOOD 10", "phase LAND_1SIDE_WALK", "plot LAND_1"}) {
    account.Enter(line);
  }
  EXPECT_THAT(account.Audit(_dataDir->Path()),
              UnorderedElementsAre(HasSubstr("BALANCE"), HasSubstr("WOOD"), HasSubstr("LAND_1SIDE_WALK"),
                                   HasSubstr("plot LAND_1"), HasSubstr("CurrentLevelTotal")));
}

}  // namespace
}  // namespace test
