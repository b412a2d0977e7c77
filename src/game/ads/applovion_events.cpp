/*
 * Passes the ad manager's events on to analytics. OnCreate subscribes the handlers, and each of
 * them does nothing when analytics is absent. The interstitial handlers also keep counters in the
 * saves, which supply the numbers they report.
 */
#include "game/ads/applovion_events.h"

#include "platform/platform.h"
#include "game/ads/applovion_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/util/counting.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/fire_base_manager.h"
#include "game/ui/panels/ui.h"
#include "game/ui/panels/window_name_dictionary.h"

namespace game {

using namespace engine;

namespace {

/// Adds one and gives the new count as the reports want it.
std::string Count(PrefsInt& counter) {
  counter.SetValue(OneMore(counter.Value()));
  return std::to_string(counter.Value());
}

}  // namespace

void ApplovionEvents::OnAdRevenuePaid(const std::string& adUnitId, const platform::AdInfo& info) {
  const Ref<EventsAnalytics> analytics = EventsAnalytics::Instance();
  if (!analytics) return;
  // One handler serves banner, rewarded and interstitial revenue. The parameters are built once,
  // so both reports carry the same values.
  const EventsAnalytics::Parameters parameters = AdImpressionParameters(info, adUnitId, info.revenue);
  analytics->OnAdImpression(parameters);
  analytics->OnCustomAdImpression(parameters);
}

void ApplovionEvents::OnDisplayReward() {
  const Ref<EventsAnalytics> analytics = EventsAnalytics::Instance();
  if (!analytics) return;
  // The report names the panel the ad was shown over, or carries an empty name when no popup is
  // open.
  analytics->OnShowReward(UI::IsPopupOpen() ? WindowNameDictionary::GetName(UI::Instance()->CurrentPanelId()) : "");
}

void ApplovionEvents::OnLoadInterstitial() {
  if (const Ref<EventsAnalytics> analytics = EventsAnalytics::Instance()) {
    // The counter advances as part of the report, so loads that happen without analytics are not
    // counted.
    analytics->OnLoadInter(Count(Saves::CountLoadedInterstitial()));
  }
}

void ApplovionEvents::OnDisplayInterstitial() {
  const Ref<EventsAnalytics> analytics = EventsAnalytics::Instance();
  if (!analytics) return;
  analytics->OnShowInter(Count(Saves::CountShowedInterstitial()));

  PrefsInt& first = Saves::CountFirstShowedInterstitial();
  // This second counter stops once it is past the later milestone, so it ends one above
  // SECOND_NUMBER_VIEWED_INTERS and is not written again.
  if (first.Value() > SECOND_NUMBER_VIEWED_INTERS) return;
  const std::string number = Count(first);
  // The counter rises with each interstitial shown, and only the two milestone values are
  // reported; the ones between are counted silently.
  if (first.Value() == FIRST_NUMBER_VIEWED_INTERS || first.Value() == SECOND_NUMBER_VIEWED_INTERS) {
    analytics->OnShowFirstInter(number);
  }
}

void ApplovionEvents::OnHideInterstitial() {
  if (const Ref<EventsAnalytics> analytics = EventsAnalytics::Instance()) {
    // Reads the counter without raising it, so hiding an ad reports the same number as showing it
    // did.
    analytics->OnInterShown(std::to_string(Saves::CountShowedInterstitial().Value()));
  }
}

void ApplovionEvents::OnShowBanner() {
  if (const Ref<EventsAnalytics> analytics = EventsAnalytics::Instance()) analytics->OnShowBanner();
}

void ApplovionEvents::OnCreate() {
  // Without a manager nothing is subscribed, and no handler here is called by ad events.
  if (!_applovionManager) return;
  ApplovionManager& ads = *_applovionManager;
  ads.OnRewardedAdDisplayedEventCallback.Add(*this, &ApplovionEvents::OnDisplayReward);
  ads.OnInterstitialLoadedEventCallback.Add(*this, &ApplovionEvents::OnLoadInterstitial);
  ads.OnInterstitialDisplayedEventCallback.Add(*this, &ApplovionEvents::OnDisplayInterstitial);
  ads.OnInterstitialHiddenEventCallback.Add(*this, &ApplovionEvents::OnHideInterstitial);
  ads.OnBannerAdLoadedEventCallback.Add(*this, &ApplovionEvents::OnShowBanner);
  ads.OnBannerAdRevenuePaidEventCallback.Add(*this, &ApplovionEvents::OnAdRevenuePaid);
  ads.OnRewardedAdRevenuePaidEventCallback.Add(*this, &ApplovionEvents::OnAdRevenuePaid);
  ads.OnInterstitialAdRevenuePaidEventCallback.Add(*this, &ApplovionEvents::OnAdRevenuePaid);
}

}  // namespace game
