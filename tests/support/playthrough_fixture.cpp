/*
 * Runs the game for tests as a series of bot-played launches that share one temporary data folder.
 * Launch builds a playthrough from the stored options, the play methods turn its yes-or-no answers
 * into gtest assertions, and Quit reports the errors it logged before dropping it. SkipTo writes
 * preferences straight into the folder, so it has to run before the launch that is to read them.
 */
#include "support/playthrough_fixture.h"

#include <variant>

#include <fmt/format.h>

#include "platform/json.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "engine/scene/object.h"
#include "game/core/flow/lands_data_save.h"
#include "game/ui/panels/ui.h"
#include "game/ui/settings/button_settings.h"

namespace test {

using namespace engine;
using namespace game;
using platform::ContentNode;

void PlaythroughFixture::Launch(const std::string& remote) {
  Quit();
  if (!remote.empty()) _options.remote = remote;
  // Set again for each launch, because Reinstall may have put another folder in place since the
  // last one.
  _options.dataDir = _dataDir->Path();
  _game = std::make_unique<playtest::Playthrough>(_options);
}

void PlaythroughFixture::Quit() {
  if (!_game) return;
  // The errors are read before the reset, since the report comes from the playthrough itself.
  // ADD_FAILURE does not stop the test, so each error gets its own line.
  for (const std::string& error : _game->GetReport().errors) ADD_FAILURE() << "Logged an error: " << error;
  _game.reset();
}

void PlaythroughFixture::SkipTo(const std::string& plotId) {
  platform::Json record = platform::Json::array();
  for (const std::string& id : AllPlotIds()) {
    // With plots a, b and c, skipping to c records a and b, sets both counters to 2 and marks the
    // tutorial complete. Skipping to a leaves an empty array and zeros.
    if (id == plotId) break;
    record.push_back({{"Id", id}, {"Complete", true}});
  }
  const platform::Platform device({.dataDir = _dataDir->Path()});
  device.Preferences().SetString(LandsDataSave::Key, platform::DumpJson(record));
  for (const char* counter : {"CurrentLevel", "CurrentLevelTotal"}) {
    device.Preferences().SetInt(counter, static_cast<int>(record.size()));
  }
  device.Preferences().SetInt("TutorComplete", record.empty() ? 0 : 1);
}

void PlaythroughFixture::Reinstall() {
  Quit();
  _dataDir = std::make_unique<TempDir>();
}

testing::AssertionResult PlaythroughFixture::Outcome(bool wentOn) const {
  // The message binds to the failure branch alone, so the diagnosis is made only when play did not
  // go on.
  return wentOn ? testing::AssertionSuccess() : testing::AssertionFailure() << _game->Diagnosis();
}

testing::AssertionResult PlaythroughFixture::FinishPlots(int count) {
  return Outcome(_game->FinishPlots(count));
}

testing::AssertionResult PlaythroughFixture::PlayUntil(const std::function<bool()>& condition) {
  return Outcome(_game->PlayUntil(condition));
}

testing::AssertionResult PlaythroughFixture::PlayFor(double seconds) {
  return Outcome(_game->PlayFor(seconds));
}

testing::AssertionResult PlaythroughFixture::OpenSettings() {
  constexpr double kPatience = 5;
  // The limit is in game time, which passes as the playthrough steps. An open popup is handed to
  // the bot first, and the button is tapped only when none is open.
  for (const double end = GameTime() + kPatience; GameTime() < end; _game->Step()) {
    if (UI::Instance()->CurrentPanelId() == panels::kSettings) return testing::AssertionSuccess();
    if (UI::IsPopupOpen()) {
      _game->GetBot().Play(_game->GetHand());
    } else if (const auto button = WorldRoot().FindInChildren<ButtonSettings>()) {
      _game->GetHand().TapWidget(button->GetObject());
    }
  }
  return testing::AssertionFailure() << "The settings did not open. " << _game->Diagnosis();
}

std::map<std::string, std::string> PlaythroughFixture::StoredFor(const std::string& plotId) {
  const platform::PreferenceStore& store = Device().Preferences();
  std::map<std::string, std::string> stored;
  for (const std::string& key : store.Keys()) {
    if (key.starts_with(plotId))
      stored[key] = std::visit([](const auto& value) { return fmt::to_string(value); }, store.At(key));
  }
  return stored;
}

std::vector<ContentNode> AllHouseFiles() {
  std::vector<ContentNode> houses;
  // Cities come in the order of the index and houses in the order of their city's file. SkipTo
  // relies on this order to decide which plots lie before another.
  for (const std::string& city : ContentNode::Load("content/cities/index.json")["cities"].Texts()) {
    for (const std::string& house : ContentNode::Load("content/cities/" + city)["houses"].Texts()) {
      houses.push_back(ContentNode::Load("content/houses/" + house));
    }
  }
  return houses;
}

std::vector<std::string> AllPlotIds() {
  std::vector<std::string> ids;
  for (const ContentNode& house : AllHouseFiles()) ids.push_back(house["id"].Text());
  return ids;
}

}  // namespace test
