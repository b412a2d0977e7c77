#pragma once

#include <string>
#include <string_view>

#include "platform/services/tracking.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Asks the system for consent to tracking, on versions that have the prompt. The game never asks.
class AppTrackingTransparencyManager : public engine::Component {
 public:
  // Set by the scene.
  bool _autoInitialize = false;  ///< Not read on this platform.
  float _version = 0;            ///< The system's.

  /// The answer, and the place that asked for it.
  engine::Signal<platform::ConsentStatus, const std::string&> OnAppTrackingChanged;

  float Version() const { return _version; }
  bool HasPrompt() const;
  void RequestTracking(std::string place);
  /// Sets both of the social network's advertiser switches and remembers the value.
  static void SetFBAdvertiserTracking(bool value);
  /// The version is set by the scene; there is nothing to look up on this platform.
  void GetOSVersion() {}

 private:
  std::string _place;
};

/// Reports the answer to the consent prompt and passes it on to the social network.
class ATTManager : public engine::Component {
 public:
  static constexpr std::string_view EVENT_ATT = "show_att";

  // Set by the scene.
  engine::Ref<AppTrackingTransparencyManager> _appTrackingTransparencyManager;

  /// Whether the offer has yet to be shown.
  static bool CheckIFAvailable();
  /// This platform has no panel of its own for the offer.
  void ATTViewPanel() {}
  /// Where the system has no prompt, turns the advertiser switches on.
  void OnInitComplete();
  static void ConsentViewDidAcceptEvent();

 private:
  void OnStart() override;
  void OnConsentResult(platform::ConsentStatus status, const std::string& place);
  void SetSwitches(bool value);

  // In developer builds only.
  engine::Ref<engine::Label> _debugText;
  engine::Ref<engine::Label> _debugTextAtt;
};

/// Makes the object that the attribution service's callbacks address.
class ATTApssflayerManager : public engine::Component {
 public:
  // Set by the scene.
  engine::ObjectTemplate _prefAppsflayerObj;

  void ForceCreateAppsflayerObj();

 private:
  engine::Ref<engine::Object> _appsflayer;
};

}  // namespace game
