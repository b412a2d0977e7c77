/*
 * Drives the loop around a house through bus events, saves and the panel queue. `OnStart` loads a
 * city; the end of a house reaches `AdvanceLevel`, which starts `OnLevelChange`. That either
 * queues a panel and stops or goes on to `ContinueAfterLevel` and `Restart`, which choose the next
 * plot, the next city or a wiped new game. The flow reads the counters back from `Saves`, so they
 * must be written before it starts.
 */
#include "game/core/flow/game_manager.h"

#include "engine/scene/scenes.h"
#include "game/ads/applovion_manager.h"
#include "game/building/framework/building_manager.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/lands_data_save.h"
#include "game/core/flow/level.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "game/core/util/counting.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPhasesPerReport = 10;
constexpr double kLevelChangeDelay = 0.2;

/// Each flag is set once, the first time its plot is finished.
void MarkEarlyPlot(std::string_view landId) {
  // Each branch tests the id as well as its flag, so finishing `LAND_2` before `LAND_1` still
  // marks it.
  if (!Saves::Level2Completed().Value() && landId == "LAND_1") {
    Saves::Level2Completed().SetValue(true);
  } else if (!Saves::Level3Completed().Value() && landId == "LAND_2") {
    Saves::Level3Completed().SetValue(true);
  }
}

void AnnounceMap() {
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  EventManager::EmitEvent(events::kMapShown);
  EventsAnalytics::Instance()->MapShown();
  CameraManager::Instance()->StartMapCursor();
}

}  // namespace

Ref<GameManager> GameManager::Instance() {
  return InstanceSlot<GameManager>();
}

void GameManager::OnCreate() {
  // An older manager means that the game scene was entered again in the same run, so the session
  // start is reported only without one. The older one is destroyed before the slot passes to this
  // manager.
  if (const Ref<GameManager> older = Instance()) {
    older->GetObject().DestroyNow();
  } else {
    EventsAnalytics::Instance()->SessionStart(Saves::CohortDay());
  }
  // Sorting comes first: it may replace `_levels`, and the plots are then configured just for the
  // cities that remain.
  SortLevelsByConfig();
  ApplyLevelsStructure();
  InstanceSlot<GameManager>() = *this;
  GetObject().KeepAcrossScenes();
}

void GameManager::OnEnable() {
  EventManager::StartListening(events::kPhaseEnded, *this, &GameManager::OnPhaseEnded);
  EventManager::StartListening(events::kClickTapToStart, *this, [] { UI::Instance()->Open(panels::kGameplay); });
  EventManager::StartListening(events::kClickTapToNextLevel, *this,
                               [] { EventManager::EmitEvent(events::kClickTapToRestart); });
  EventManager::StartListening(events::kClickTapToRestart, *this, &GameManager::RestartGame);
  EventManager::StartListening(events::kClickTapToTryAgain, *this, &GameManager::RestartGame);
  EventManager::StartListening(events::kOnStartBuildManager, *this, &GameManager::OnStartBuildManager);
  EventManager::StartListening(events::kOnEndBuildManager, *this, &GameManager::OnEndBuildManager);
}

void GameManager::OnStart() {
  // Continues the saved count, so the report at every tenth phase holds across runs: 9 saved and
  // one more finished gives 10.
  _countPhases = Saves::CountFinishedPhase().Value();
  LoadLevel();
  if (const Ref<ApplovionManager> ads = ApplovionManager::Instance()) ads->ShowBanner();
}

void GameManager::OnDisable() {
  EventManager::StopListening(*this);
}

void GameManager::CheckVarionConfig() {
  if (const VarionConfig* config = QuillonManager::ActiveConfig()) InitNewConfig(*config);
}

void GameManager::InitNewConfig(const VarionConfig& config) {
  // A key that the configuration lacks leaves its setting as it was, so the popup settings fall
  // back to the scene's values.
  if (config.HasValue(FLOW_ON_FINISH)) _flowOnFinish = config.GetValue(FLOW_ON_FINISH).StringValue();
  if (config.HasValue(POPUP_MOTIVATION)) _motivationPopupEnabled = config.GetValue(POPUP_MOTIVATION).BoolValue();
  if (config.HasValue(POPUP_MOTIVATION_PLACEMENT)) {
    _motivationPopupPlacement = static_cast<int>(config.GetValue(POPUP_MOTIVATION_PLACEMENT).LongValue());
  }
}

void GameManager::OnPhaseEnded() {
  _countPhases = OneMore(_countPhases);
  Saves::CountFinishedPhase().SetValue(_countPhases);
  if (_countPhases % kPhasesPerReport == 0) EventsAnalytics::Instance()->PhaseXFinished(_countPhases);
}

void GameManager::OnStartBuildManager(const EventData& manager) {
  const std::string id = manager.As<BuildingManager>()->LAND_ID();
  // The house under way has the number after the finished total: with 4 finished, 5 is reported
  // here and again at its end, where the total is read after it was raised.
  EventsAnalytics::Instance()->LevelStarted(OneMore(Saves::CurrentLevelTotal().Value()), id);
  Saves::CurrentLandId().SetValue(id);
}

void GameManager::OnEndBuildManager(const EventData& manager) {
  const std::string id = manager.As<BuildingManager>()->LAND_ID();
  AdvanceLevel(id);
  const int total = Saves::CurrentLevelTotal().Value();
  EventsAnalytics::Instance()->LevelNCompleted(id, total);
  MarkEarlyPlot(id);
  EventsAnalytics::Instance()->LevelCompleted(total, id);
  EventManager::EmitEvent(events::kLevelCompleted);
}

void GameManager::AdvanceLevel(std::string_view finishedLandId) {
  // The finished plot isn't recorded yet, so its id is passed for `IsLastPlot` to count it as
  // done. After the last plot the level goes back to 0, while the total keeps growing.
  Saves::CurrentLevel().SetValue(IsLastPlot(finishedLandId) ? 0 : OneMore(Saves::CurrentLevel().Value()));
  Saves::CurrentLevelTotal().SetValue(OneMore(Saves::CurrentLevelTotal().Value()));
  if (Saves::TutorComplete().Value() == 0) Saves::TutorComplete().SetValue(1);
  StartAsync(OnLevelChange());
}

Task GameManager::OnLevelChange() {
  // Once a flow is known, the configuration isn't read here again. While none is known,
  // `FlowGoesOn` is false and the level-complete panel is queued.
  if (!_flowOnFinish) CheckVarionConfig();
  if (!FlowGoesOn()) {
    UI::Instance()->AddToQueue(panels::kLevelComplete);
    co_return;
  }
  if (_flowOnFinish == kRewardPopupFlow) UI::Instance()->AddToQueue(panels::kLevelReward);
  // Compares with the level already advanced: going from 2 to 3 matches placement 3. Under the
  // reward flow both popups are then queued.
  if (_motivationPopupEnabled && _motivationPopupPlacement == Saves::CurrentLevel().Value()) {
    UI::Instance()->AddToQueue(panels::kMotivation);
    co_return;
  }
  co_await DelayRealTime(kLevelChangeDelay);
  ContinueAfterLevel();
}

void GameManager::ContinueAfterLevel() {
  Restart();
  if (RemoteConfigGameValueParser::MapEnabled() && !IsBuilding()) AnnounceMap();
}

void GameManager::Restart() {
  const std::optional<int> nextCity = FirstUnfinishedCity();
  // Nothing unfinished is left: the city is reported, and under the reward flow no restart starts
  // from here.
  if (!nextCity) {
    SendCityCompletedEvent();
    if (_flowOnFinish != kRewardPopupFlow) RestartGame();
    return;
  }
  // The house that the last phase's camera stood in is gone.
  if (!IsBuilding()) CameraManager::Instance()->SetMapInitPosition();
  // The city on show is finished while another isn't. `ChangeCity` replaces `_currentLevel`, so
  // the calls below act on the new city.
  if (_currentLevel->GetBlueCount() == 0) {
    SendCityCompletedEvent();
    ChangeCity(*nextCity);
  }
  _currentLevel->LoadLands();
  _countPhases = Saves::CountFinishedPhase().Value();
  CameraManager::Instance()->UnpauseCamera();
  UI::Instance()->AddToQueue(panels::kStartScreen);
  if (RemoteConfigGameValueParser::MapEnabled()) EventManager::EmitEvent(events::kHidePanelUiFocus);
}

void GameManager::SendCityCompletedEvent() {
  platform::PreferenceStore& store = Preferences();
  // With 2 stored, 3 is reported and then stored.
  const int completed = OneMore(store.GetInt(stored::kCitiesCompleted));
  EventsAnalytics::Instance()->CityCompleted();
  EventsAnalytics::Instance()->CityNCompleted(completed);
  store.SetInt(stored::kCitiesCompleted, completed);
}

void GameManager::RestartGame() {
  UI::Instance()->AddToQueue(panels::kStartScreen);
  EventManager::EmitEvent(events::kRestartGame);
  Saves::DeleteAll();
  LandsDataSave::DeleteSave();
  // Set after `DeleteAll`, so that the wipe can't take it away.
  Saves::GetInitResources().SetValue(true);
  if (const auto inventory = InventoryManager::Instance()) inventory->SaveResources();
  LoadScene(GAME_SCENE);
  CameraManager::Instance()->UnpauseCamera();
  if (!RemoteConfigGameValueParser::MapEnabled()) return;
  AnnounceMap();
  Preferences().SetInt(GAME_RESTARTING, 1);
}

}  // namespace game
