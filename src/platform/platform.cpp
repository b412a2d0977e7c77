/*
 * Assembles the services for one launch and drives them frame by frame. The constructor keeps the
 * services that the options supply and fills the empty places with defaults. After that, Poll
 * opens a frame and Commit closes it.
 */
#include "platform/platform.h"

#include <initializer_list>
#include <utility>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/link_opener.h"
#include "platform/preference_store.h"
#include "platform/services/ad_bidding.h"
#include "platform/services/attribution.h"
#include "platform/services/mobile_analytics.h"
#include "platform/services/notifications.h"
#include "platform/services/placeholder_ads.h"
#include "platform/services/store_review.h"
#include "platform/services/tracking.h"

namespace platform {
namespace {

constexpr std::string_view kPreferencesFile = "preferences.db";

// Only Default is named at the call; the interface follows from the pointer passed in. A service
// that is already set is left alone and no default is built.
template <typename Default, typename Interface, typename... Arguments>
void FillIn(std::shared_ptr<Interface>& service, const Arguments&... arguments) {
  if (!service) service = std::make_shared<Default>(arguments...);
}

}  // namespace

// The members depend on their declaration order: the options give the folder, and the folder gives
// the path of the preferences.
Platform::Platform(PlatformOptions options)
    : _options(std::move(options)),
      _files(std::make_unique<DataFolder>(_options.dataDir)),
      _preferences(std::make_unique<PreferenceStore>(_files->PathOf(kPreferencesFile))) {
  // The client's class is private to its source file, so it comes from a function instead of
  // FillIn.
  if (!_options.http) _options.http = MakeHttpClient();
  FillIn<SystemClock>(_options.clock);
  FillIn<SystemDevice>(_options.device, *_files);
  FillIn<NoHaptics>(_options.haptics);
  FillIn<LoggingLinkOpener>(_options.links);
  FillIn<LocalNotifications>(_options.notifications, *_files);
  FillIn<LocalStoreReview>(_options.storeReview);
  FillIn<LocalAttribution>(_options.attribution);
  FillIn<LocalMobileAnalytics>(_options.analytics);
  FillIn<LocalSocialNetwork>(_options.social);
  FillIn<LocalTrackingConsent>(_options.consent);
  FillIn<PlaceholderAds>(_options.ads);
  FillIn<LocalAdBidding>(_options.bidding);
}

Platform::~Platform() {
  // Runs while the members still exist, so changes made since the last frame's commit are stored
  // too.
  Commit();
}

void Platform::Poll() {
  // HTTP goes first, so a reply that completes in this frame is already in its call when the
  // callbacks run.
  Http().Poll();
  // Callbacks are delivered in this order. A new service gets none from here until it is added to
  // the list.
  const std::initializer_list<Service*> services{&GetNotifications(), &Review(), &GetAttribution(), &Analytics(),
                                                 &Consent(),          &Ads(),    &Bidding()};
  for (Service* service : services) service->DeliverCallbacks();
}

void Platform::Commit() {
  _preferences->Commit();
}

}  // namespace platform
