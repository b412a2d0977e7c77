/*
 * Checks what happens between the closing view of one house and the start of the next: the
 * progress bar, the turning camera, the popups and their order, the reward and the rating. The
 * tests launch the game with remote settings, let the bot play until a condition holds, then look
 * at the scene, the open panel or the game's report. The report covers the time since the last
 * launch, which matters where a test launches twice. Some tests step the game directly for a fixed
 * number of frames instead of letting the bot play.
 */
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/building/framework/build_phase.h"
#include "game/core/camera/camera_helpers.h"
#include "game/core/settings/saves.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/ui/house_progress/progress_bar_view.h"
#include "game/ui/house_progress/step_rows.h"
#include "game/ui/panels/ui.h"
#include "support/playthrough_fixture.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class LevelEnd : public PlaythroughFixture {
 protected:
  // The panel id counts only while a popup is open, so that check comes first.
  static bool IsOnTop(int panel) { return UI::IsPopupOpen() && UI::Instance()->CurrentPanelId() == panel; }
  bool HasFinishedAHouse() const { return !_game->GetReport().plots.empty(); }
  bool IsBuilding() const { return _game->GetBot().ChoreName().starts_with("LAND_"); }

  /// From a house's end until the next is under way. Gives the popups met on the way.
  std::vector<int> PlayOnToNextHouse() {
    std::vector<int> popups;
    // Within the first second the bot may still name a chore of the house that has just ended,
    // which would pass for the next one.
    const double earliest = engine::GameTime() + 1;
    EXPECT_TRUE(PlayUntil([&] {
      for (const int panel : {panels::kLevelComplete, panels::kMotivation, panels::kLevelReward, panels::kRateUs}) {
        // The condition runs again and again while a panel stays open, so a repeat of the last
        // entry is dropped. A panel that returns after a different one is listed again.
        if (IsOnTop(panel) && (popups.empty() || popups.back() != panel)) popups.push_back(panel);
      }
      return engine::GameTime() > earliest && IsBuilding() && _game->GetBot().ChoreAge() > playtest::Bot::kLookFrames;
    }));
    return popups;
  }
};

TEST_F(LevelEnd, TheProgressBarTicksOffTheLastRowAsTheClosingViewBegins) {
  Launch(R"({"progress_bar_enable": true})");
  ASSERT_TRUE(PlayUntil([] {
    const auto running = playtest::RunningPhase();
    return running && running->KeyPhase() == TypePhaseKey::FINAL_VIEW;
  }));
  const auto row =
      engine::WorldRoot().FindInChildren<LevelProgressBar::SubPhaseHolder>(engine::Search::kIncludeInactive);
  ASSERT_TRUE(row);
  ASSERT_FALSE(row->Markers().empty());
  // Gives the row and the bar time to settle before they are read.
  for (int frame = 0; frame < 30; ++frame) _game->Step();
  for (const auto& marker : row->Markers()) EXPECT_EQ(marker->_image->_sprite.icon, "step_done");
  const auto bar = engine::WorldRoot().FindInChildren<LevelProgressBar::ProgressBarDev::ProgressBarView>(
      engine::Search::kIncludeInactive);
  ASSERT_TRUE(bar);
  EXPECT_NEAR(bar->_barFillerImage->LocalScale().x, 1, 0.01F);
}

/// Degrees around the up axis through `pivot`, and the distance from it, of where `point` stands.
std::pair<float, float> AroundPivot(engine::Vec3 point, engine::Vec3 pivot) {
  // Height is ignored. An offset of (3, 7, 4) gives about 36.9 degrees and a distance of 5; the
  // angle is 0 along z and 90 along x.
  const engine::Vec3 away = point - pivot;
  return {glm::degrees(std::atan2(away.x, away.z)), std::hypot(away.x, away.z)};
}

TEST_F(LevelEnd, TheClosingViewTurnsSlowlyAroundTheFinishedHouseTheWayItGlides) {
  Launch();
  engine::Ref<CameraGeneralViewRotation> turn;
  ASSERT_TRUE(PlayUntil([&] {
    turn = engine::WorldRoot().FindInChildren<CameraGeneralViewRotation>();
    return static_cast<bool>(turn);
  }));
  const engine::Vec3 pivot = turn->_pivotRotate->Position();
  const engine::Object& to = *turn->GetObject().FindChild("To");
  const engine::Object& from = *turn->GetObject().FindChild("From");
  // The angles of both ends are taken before stepping, because the turn moves the end point that
  // is measured again afterwards.
  const float glideFrom = AroundPivot(from.Position(), pivot).first;
  const auto [before, reach] = AroundPivot(to.Position(), pivot);
  constexpr int kFrames = 30;
  for (int frame = 0; frame < kFrames; ++frame) _game->Step();
  const auto [after, reachAfter] = AroundPivot(to.Position(), pivot);
  // Folds the difference into -180 to 180, so a step from 350 to 10 degrees counts as 20 and not
  // as -340.
  const auto turned = [](float a, float b) { return std::remainder(b - a, 360.0F); };
  EXPECT_NEAR(std::abs(turned(before, after)), kFrames * std::abs(turn->_speedRotate), 0.5F);
  // The product is positive only if the turn has the same sign as the way from the glide's start
  // to its end.
  EXPECT_GT(turned(before, after) * turned(glideFrom, before), 0) << "it turns against the glide";
  EXPECT_NEAR(reachAfter, reach, 0.01F);
}

/// The flow, whether the map is on, and whether the motivation popup is due after the first house.
using Setting = std::tuple<std::string, bool, bool>;

class EveryFlow : public LevelEnd, public testing::WithParamInterface<Setting> {};

TEST_P(EveryFlow, LeadsFromOneFinishedHouseToAnother) {
  const auto [flow, map, motivation] = GetParam();
  // Doubled braces come out as single ones, and the booleans print as true and false, which keeps
  // the text valid JSON.
  Launch(fmt::format(R"({{"core_flow_onfinish": "{}", "map_enabled": {}, "popup_motivation": {},
                          "popup_motivation_placement": 1}})",
                     flow, map, motivation));
  // The list is in order of appearance: the panel of the flow comes before the motivation. It
  // stays empty for "next" without motivation, and the comparison is exact, so an additional
  // rating popup would fail the test.
  std::vector<int> popups;
  if (flow == "popup") popups.push_back(panels::kLevelComplete);
  if (flow == "reward_popup") popups.push_back(panels::kLevelReward);
  if (motivation) popups.push_back(panels::kMotivation);

  ASSERT_TRUE(PlayUntil([this] { return HasFinishedAHouse(); }));
  EXPECT_EQ(PlayOnToNextHouse(), popups);
  ASSERT_TRUE(FinishPlots());
  // In the "popup" flow the house played after the first is LAND_1 again; the other flows move on
  // to LAND_2.
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_1", flow == "popup" ? "LAND_1" : "LAND_2"));
}

// Gives each of the twelve combinations its own name, such as "popup_map" or
// "next_no_map_motivation".
std::string NameOf(const testing::TestParamInfo<Setting>& setting) {
  const auto [flow, map, motivation] = setting.param;
  return flow + (map ? "_map" : "_no_map") + (motivation ? "_motivation" : "");
}

INSTANTIATE_TEST_SUITE_P(, EveryFlow,
                         testing::Combine(testing::Values("popup", "next", "reward_popup"), testing::Bool(),
                                          testing::Bool()),
                         NameOf);

TEST_F(LevelEnd, TheClosingViewLastsTwoSecondsAndThenTheHouseIsFinished) {
  Launch();
  ASSERT_TRUE(PlayUntil([] { return Saves::CurrentPhase().Value() == PhaseKeyName(TypePhaseKey::FINAL_VIEW); }));
  const double start = engine::GameTime();
  ASSERT_TRUE(PlayUntil([this] { return HasFinishedAHouse(); }));
  EXPECT_NEAR(engine::GameTime() - start, 2, 0.05);
}

// What the kill trial expects of a game that is killed before the panel's button is tapped.
TEST_F(LevelEnd, AGameLeftAtTheLevelCompletePanelGoesOnToTheNextPlotWithoutStartingOver) {
  Launch(R"({"core_flow_onfinish": "popup", "map_enabled": false})");
  ASSERT_TRUE(PlayUntil([] { return IsOnTop(panels::kLevelComplete); }));
  // Launches again without Reinstall, so progress carries over while the report starts afresh;
  // that is why LAND_1 is absent from the list below.
  Launch();
  ASSERT_TRUE(FinishPlots());
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_2"));
}

TEST_F(LevelEnd, TheRewardIsClaimedPlainlyOrDoubledByAnAd) {
  for (const int factor : {1, 2}) {
    Reinstall();
    Launch();
    _game->GetBot().GetTaste().doublesRewards = factor == 2;
    ASSERT_TRUE(PlayUntil([] { return IsOnTop(panels::kLevelReward); }));
    // Both amounts are read while the panel is still open, before the claim changes the balance.
    // From a balance of 100 with a reward of 50, the plain claim must end at 150 and the doubled
    // one at 200.
    const int reward = CurrencyManager::Instance()->CurrentLevelReward();
    const int before = CurrencyService::Instance()->Balance();
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(FinishPlots(0));
    EXPECT_EQ(_game->GetReport().coins, before + factor * reward);
  }
}

// Every farming trip starts the count of phases again, so a start that is set too high is never reached.
TEST_F(LevelEnd, ByDefaultTheRatingIsAskedForButNotDuringTheFirstHouse) {
  Launch();
  const std::size_t plots = AllPlotIds().size();
  // The count of finished plots bounds the wait, so the test ends even if the rating is never
  // asked for.
  ASSERT_TRUE(PlayUntil([&] { return IsOnTop(panels::kRateUs) || _game->GetReport().plots.size() == plots; }));
  EXPECT_TRUE(IsOnTop(panels::kRateUs));
  EXPECT_TRUE(HasFinishedAHouse());
}

constexpr const char* kRatingAfterEveryPhase = R"({"rateus_start_phase": 1, "rateus_each_phase": 1})";

TEST_F(LevelEnd, AChoiceMenuWaitsItsTurnBehindTheRatingPopup) {
  Launch(kRatingAfterEveryPhase);
  bool menuWaited = false;
  while (!menuWaited) {
    ASSERT_TRUE(PlayUntil([this] { return IsOnTop(panels::kRateUs) || HasFinishedAHouse(); }));
    ASSERT_FALSE(HasFinishedAHouse());
    // Looks at the very moment the rating leaves the top: a choice menu found there was already
    // waiting behind it. If there is none, the loop tries the next rating popup, until the house
    // ends and the assertion above fails.
    ASSERT_TRUE(PlayUntil([] { return !IsOnTop(panels::kRateUs); }));
    menuWaited = IsOnTop(panels::kSelectMenu);
  }
  EXPECT_TRUE(FinishPlots());
}

TEST_F(LevelEnd, AHouseThatEndsUnderTheRatingPopupStillPaysAndGoesOn) {
  constexpr int kPatience = 30 * engine::kFramesPerSecond;
  Launch(kRatingAfterEveryPhase);
  // The tree is the last phase that counts toward the rating; the house needs no more help after it.
  ASSERT_TRUE(PlayUntil(
      [this] { return _game->GetReport().phases.size() > 1 && _game->GetReport().phases.back() == "TREE_1"; }));
  // Steps the game directly, not through PlayUntil, so that the rating popup stays unanswered
  // while the house ends beneath it. The limit is 30 seconds' worth of frames.
  for (int frame = 0; frame < kPatience && !HasFinishedAHouse(); ++frame) _game->Step();
  ASSERT_TRUE(HasFinishedAHouse());

  // The rating is still on top when recording starts, so it comes first and the reward follows
  // once it is gone.
  EXPECT_THAT(PlayOnToNextHouse(), ElementsAre(panels::kRateUs, panels::kLevelReward));
  ASSERT_TRUE(FinishPlots());
  EXPECT_THAT(_game->GetReport().plots, ElementsAre("LAND_1", "LAND_2"));
}

}  // namespace
}  // namespace test
