/*
 * Carries the answer to the consent prompt to the event log and to the social network's two
 * advertiser switches. `ATTManager` subscribes to the consent signal when it starts, logs an
 * authorized or denied status, and then sets the switches if the social service is initialized.
 * Where there is no prompt, `OnInitComplete` turns them on without an answer. This path leaves the
 * saved copies of the switches alone; `SetFBAdvertiserTracking` writes those as well.
 */
#include "game/publisher/game/tracking_consent.h"

#include <utility>

#include <fmt/core.h>

#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/events_analytics.h"

namespace game {
namespace {

using namespace engine;
using platform::ConsentStatus;

// 14.5 has an exact `float` form, so a version of 14.5 itself passes the comparison in
// `HasPrompt`, while the default of 0 counts as having no prompt.
constexpr float kFirstVersionWithPrompt = 14.5F;
constexpr float kDebugFontSize = 20;
constexpr Vec2 kDebugTextPosition{-500, 800};
constexpr Vec2 kDebugTextAttPosition{-500, 900};

void SetAdvertiserSwitches(bool value) {
  Device().Social().SetAdvertiserTracking(value);
  Device().Social().SetAdvertiserIdCollection(value);
}

// The place sent is the fixed "app_start", whatever place the signal carried.
void ReportAnswer(bool permitted) {
  EventsAnalytics::Instance()->LogEvent(
      ATTManager::EVENT_ATT,
      EventsAnalytics::Parameters{{"permission", permitted ? "true" : "false"}, {"place", "app_start"}});
}

Label& AddDebugLabel(Object& canvas, Vec2 position) {
  Object& object = canvas.AddChild("DebugText");
  auto& widget = object.Add<Widget>();
  widget._pivot = anchor::kLeft;
  widget._fitWidth = widget._fitHeight = true;
  widget.SetAnchoredPosition(position);
  auto& label = object.Add<Label>();
  label._fontSize = kDebugFontSize;
  return label;
}

}  // namespace

bool AppTrackingTransparencyManager::HasPrompt() const {
  return _version >= kFirstVersionWithPrompt;
}

void AppTrackingTransparencyManager::RequestTracking(std::string place) {
  if (!HasPrompt()) return;
  _place = std::move(place);
  Device().Consent().RequestPrompt({});
}

void AppTrackingTransparencyManager::SetFBAdvertiserTracking(bool value) {
  SetAdvertiserSwitches(value);
  Saves::SetAdvertiserTrackingEnabled().SetValue(value ? 1 : 0);
  Saves::SetAdvertiserIDCollectionEnabled().SetValue(value ? 1 : 0);
}

void ATTManager::OnStart() {
  // Elsewhere both label references stay empty, which is why `SetSwitches` tests them before
  // writing.
  if (Device().IsDeveloper()) {
    Object& canvas = GetObject().AddChild("DebugCanvas");
    canvas.Add<Canvas>();
    _debugText = AddDebugLabel(canvas, kDebugTextPosition);
    _debugTextAtt = AddDebugLabel(canvas, kDebugTextAttPosition);
  }
  // The scene must have set the manager by now, since it is used here without a test.
  _appTrackingTransparencyManager->OnAppTrackingChanged.Add(*this, &ATTManager::OnConsentResult);
}

bool ATTManager::CheckIFAvailable() {
  // 1 marks the offer as shown; any other stored value means it is still to come.
  return Saves::ATTOfferPanel().Value() != 1;
}

void ATTManager::OnInitComplete() {
  if (!_appTrackingTransparencyManager->HasPrompt()) SetSwitches(true);
}

void ATTManager::ConsentViewDidAcceptEvent() {
  ReportAnswer(true);
}

void ATTManager::OnConsentResult(ConsentStatus status, const std::string& /*place*/) {
  // Any other status is not an answer, so nothing is logged and the switches keep their state.
  if (status != ConsentStatus::kAuthorized && status != ConsentStatus::kDenied) return;
  const bool permitted = status == ConsentStatus::kAuthorized;
  if (permitted) {
    ConsentViewDidAcceptEvent();
  } else {
    ReportAnswer(false);
  }
  if (Device().Social().IsInitialized()) {
    SetSwitches(permitted);
  } else {
    OnInitComplete();
  }
}

void ATTManager::SetSwitches(bool value) {
  SetAdvertiserSwitches(value);
  if (_debugText) _debugText->_text = fmt::format("Advertiser tracking: {}", value);
  if (_debugTextAtt) _debugTextAtt->_text = fmt::format("Advertiser id collection: {}", value);
}

void ATTApssflayerManager::ForceCreateAppsflayerObj() {
  // Each call makes another object under the scene root, and `_appsflayer` then refers to the
  // newest.
  _appsflayer = _prefAppsflayerObj.Instantiate(SceneRoot(), Vec3(0), kNoRotation);
}

}  // namespace game
