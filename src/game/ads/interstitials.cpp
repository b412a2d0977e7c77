/*
 * Decides when an interstitial may be asked for and when its cooldown changes. One component
 * watches the saved count of shown interstitials and, at a threshold, hands the ad manager a new
 * timeout once. The other reacts to build phase events, rereads the active remote configuration
 * each time and asks for an ad if that placement is switched on. Both keep their scene values
 * where the configuration gives none.
 */
#include "game/ads/interstitials.h"

#include <utility>

#include "platform/json.h"
#include "game/ads/applovion_manager.h"
#include "game/building/framework/build_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/game/remote_records.h"
#include "game/publisher/game/remote_values.h"

namespace game {

using namespace engine;
using platform::LogLevel;

void ChangerTimeoutInterstitial::CheckVarionConfig() {
  if (const VarionConfig* config = QuillonManager::ActiveConfig()) InitNewConfig(*config);
}

// Only stores the threshold and the timeout. A threshold lowered below the present count takes
// effect at the next change of the count, not here.
void ChangerTimeoutInterstitial::InitNewConfig(const EventData& config) {
  const auto* values = config.Value<VarionConfig>();
  if (values == nullptr) return;
  _countShowed =
      RemoteInteger(*values, SessionKey(*values, COUNT_SHOW, InterNewCount), LogLevel::kError).value_or(_countShowed);
  if (const auto seconds =
          RemoteInteger(*values, SessionKey(*values, NEW_TIMEOUT, InterNewTimeout), LogLevel::kError)) {
    _newTimeout = static_cast<float>(*seconds);
  }
}

void ChangerTimeoutInterstitial::CheckInterTimeout(int value) {
  // The threshold itself counts as reached: with 10, a count of 9 returns and 10 goes on.
  if (value < _countShowed) return;
  // False makes the manager stop following the remote configuration, as the next fetch would
  // otherwise overwrite this timeout.
  if (const Ref<ApplovionManager> ads = ApplovionManager::Instance()) ads->SetNewTimeout(_newTimeout, false);
  StopWatchingCount();
}

void ChangerTimeoutInterstitial::OnCreate() {
  // Comes before the check below, so that a configuration already active sets the threshold and
  // the timeout it uses.
  CheckVarionConfig();
  Saves::CountShowedInterstitial().OnChanged.Add(*this, &ChangerTimeoutInterstitial::CheckInterTimeout);
  // Subscription and flag precede the check because a saved count already past the threshold ends
  // the watch at once. In the reverse order there would be nothing to remove, and the later
  // subscription would stay.
  _listening = true;
  CheckInterTimeout(Saves::CountShowedInterstitial().Value());
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &ChangerTimeoutInterstitial::InitNewConfig);
}

void ChangerTimeoutInterstitial::OnDestroy() {
  StopWatchingCount();
  EventManager::StopListening(*this);
}

void ChangerTimeoutInterstitial::StopWatchingCount() {
  // The flag makes a second call harmless, as when the threshold was reached before the component
  // is destroyed.
  if (std::exchange(_listening, false)) Saves::CountShowedInterstitial().OnChanged.RemoveAll(*this);
}

void InterstitialShow::OnPreInitBuildPhase(const EventData& phase) {
  // A phase that hides interstitials is turned away first; a payload that is no `BuildPhase` has
  // no such say and continues.
  if (const Ref<BuildPhase> next = phase.As<BuildPhase>(); next && next->HideInter()) return;
  CheckVarionConfig();
  if (_interBahaviour && _interBahaviour->Ingame) ShowInter();
}

void InterstitialShow::OnEndLevel() {
  CheckVarionConfig();
  if (_interBahaviour && _interBahaviour->OnLevelCompleted) ShowInter();
}

void InterstitialShow::CheckVarionConfig() {
  if (const VarionConfig* config = QuillonManager::ActiveConfig()) InitNewConfig(*config);
}

void InterstitialShow::InitNewConfig(const VarionConfig& config) {
  _interOverlayEnabled = RemoteFlag(config, INTER_OVERLAY).value_or(_interOverlayEnabled);
  ReadRemoteJson(
      config, INTER_BAHAVIOUR,
      [this](const platform::Json& sent) {
        // Replaces both placements together instead of merging them, so a flag left out of the new
        // value does not keep its earlier setting.
        _interBahaviour = {.OnLevelCompleted = FlagOrFalse(sent, "OnLevelCompleted"),
                           .Ingame = FlagOrFalse(sent, "Ingame")};
      },
      "The interstitial placements are not usable:");
}

void InterstitialShow::ShowInter() const {
  const Ref<ApplovionManager> ads = ApplovionManager::Instance();
  if (ads && ads->IsInterstitialAdReady() && ads->IsReady()) ads->ShowInterstitial();
}

void InterstitialShow::OnEnable() {
  EventManager::StartListening(events::kPreInitNextBuildPhase, *this, &InterstitialShow::OnPreInitBuildPhase);
  EventManager::StartListening(events::kOnEndBuildManager, *this, &InterstitialShow::OnEndLevel);
}

void InterstitialShow::OnDisable() {
  EventManager::StopListening(*this);
}

}  // namespace game
