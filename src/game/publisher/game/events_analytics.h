#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/mobile_analytics.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/building/framework/phase_keys.h"
#include "game/farming/farming_types.h"

namespace game {

/// The game's one way to report an event, kept for the whole run. Events raised before the collection is ready are
/// held, and handed over in order ahead of the first one raised after.
class EventsAnalytics : public engine::Component {
 public:
  /// In the order they are sent: `{{"level", 3}, {"item", "sofa"}}`.
  using Parameters = std::vector<platform::AnalyticsParameter>;

  /// None before the first one is created.
  static engine::Ref<EventsAnalytics> Instance();

  /// Echoes the event to the debug console and sends it.
  void LogEvent(std::string_view id, std::optional<Parameters> parameters = std::nullopt);
  void SendQuillon(std::string_view id, std::optional<Parameters> parameters);
  static void OnInitialized();

  void SessionFirst();
  void SessionStart(int cohortDay);
  /// Also goes straight to the mobile analytics service.
  void NotificationSessionStart(std::string_view notificationTitle);

  void MapShown();
  /// Not sent twice in a row for one house number.
  void LevelStarted(int levelNum, std::string_view landId);
  /// Not sent when `id` is 1.
  void LevelNCompleted(std::string_view numLand, int id);
  void LevelCompleted(int levelNum, std::string_view landId);
  void LevelFailed();
  void LevelRestart();
  void CityStarted();
  void CityNStarted(int index);
  void CityCompleted();
  void CityNCompleted(int index);

  /// Sent once per house and launch.
  void PhaseStarted(int numLand, TypeEventID typeEventId);
  void PhaseStarted(int numLand, FarmingTypeEventID typeEventId);
  void PhaseFinished(int numLand, TypeEventID typeEventId);
  void PhaseFinished(int numLand, FarmingTypeEventID typeEventId);
  void PhaseXFinished(int countPhase);
  void FarmingFinished(FarmingTypePhase phaseId, FarmingType type, std::string_view level);
  /// Whether the phase was reported for this house before; from now on it was. Farming never counts as reported.
  bool AlreadyLogged(int numLand, std::string_view phaseKey);

  void InventorySelected(std::string_view itemId, int price, int remainedBalance, std::string_view currentLevel,
                         std::string_view currentPhase);
  void OnRecievedAward(std::string_view keyReward);
  void NoInternetShown();
  void RateUsShown();
  void RateUsVote(int rating);
  void SwitchSound(int value);
  void SwitchMusic(int value);
  void SwitchVibration(int value);
  void PopupMotivationShown();
  void PopupMotivationClosed();
  void DemolitionHousePopupMotivationShown();
  void DemolitionHousePopupMotivationClosed();

  void OnAdImpression(Parameters parameters);
  void OnCustomAdImpression(Parameters parameters);
  void OnShowReward(std::string_view placement);
  void OnLoadInter(std::string_view numberDisplayed);
  void OnShowInter(std::string_view numberDisplayed);
  void OnShowFirstInter(std::string_view numberDisplayed);
  void OnInterShown(std::string_view numberDisplayed);
  void OnShowBanner();

  struct DataBuffer {
    std::string key;
    std::optional<Parameters> value;
  };

  /// Sees every event as it is raised. For diagnostics.
  engine::Signal<const DataBuffer&> Sending;

 private:
  void OnCreate() override;
  void SendPhase(std::string_view id, int numLand, std::optional<std::string_view> phaseId);

  std::deque<DataBuffer> _eventsBuffer;
  int _lastLandNum = 0;
  int _lastLandId = 0;
  std::vector<std::string> _loggedPhases;
};

}  // namespace game
