#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

class EventData;

/// The preference int that "nointernet_enable" is copied into.
inline constexpr std::string_view kNoInternetEnableKey = "NoInternetEnable";

/// When the configuration arrives: copies remote values into stored settings, sends the cohort-day markers and, once
/// per installation, applies the defaults of sound and haptics. A key that is absent leaves its target as it is.
class RemoteConfigGameValueParser : public engine::Component {
 public:
  /// Whether the game is played on the city map. False until the configuration says otherwise.
  static bool MapEnabled();

  static void UpdateValues(const EventData& config);

 private:
  void OnEnable() override;
  void OnDisable() override;

  static void SetMotivationPopupValues(const EventData& config);
  static void SetPopupMotivationTitleValue(const EventData& config);
  static void SetPopupMotivationTextValue(const EventData& config);
  static void SetProgressBarValues(const EventData& config);
  static void SetRateUsValues(const EventData& config);
  static void SetRateUsShowNativeFrom(const EventData& config);
  static void SetRateUsReward(const EventData& config);
  static void SetRateUsStartPhase(const EventData& config);
  static void SetRateUsEachPhase(const EventData& config);
  static void SetNoInternetEnable(const EventData& config);
  static void SetMapEnabled(const EventData& config);
  static void SetNotEnoughCoinsReward(const EventData& config);
  static void SetMechanicAutocompletionPercentage(const EventData& config);
  static void SetVibrationValue(const EventData& config);
  static void SetSoundValue(const EventData& config);
};

}  // namespace game
