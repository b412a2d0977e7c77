#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/settings.h"

namespace platform {

class AdBidding;
class AdMediation;
class Attribution;
class Clock;
class DataFolder;
class Device;
class Haptics;
class HttpClient;
class LinkOpener;
class MobileAnalytics;
class Notifications;
class PreferenceStore;
class SocialNetwork;
class StoreReview;
class TrackingConsent;

struct PlatformOptions {
  std::string dataDir;  ///< Created if it is missing.
  Settings settings;
  std::shared_ptr<Clock> clock;  ///< Empty: the system's.
  bool developer = false;

  // Each one left empty is filled with a default that needs no window and starts no other program.
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<Device> device;
  std::shared_ptr<Haptics> haptics;
  std::shared_ptr<LinkOpener> links;
  std::shared_ptr<Notifications> notifications;
  std::shared_ptr<StoreReview> storeReview;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<MobileAnalytics> analytics;
  std::shared_ptr<SocialNetwork> social;
  std::shared_ptr<TrackingConsent> consent;
  std::shared_ptr<AdMediation> ads;
  std::shared_ptr<AdBidding> bidding;
};

/// The device's services for one launch. Main thread only.
class Platform {
 public:
  explicit Platform(PlatformOptions options);
  ~Platform();  ///< Commits.
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// Start of a frame: moves HTTP calls on and delivers the services' callbacks.
  void Poll();
  /// End of a frame: stores all that it changed in the preferences, in one transaction.
  void Commit();

  const Settings& GetSettings() const { return _options.settings; }
  Clock& GetClock() const { return *_options.clock; }
  DataFolder& Files() const { return *_files; }
  PreferenceStore& Preferences() const { return *_preferences; }
  HttpClient& Http() const { return *_options.http; }
  Device& GetDevice() const { return *_options.device; }
  Haptics& GetHaptics() const { return *_options.haptics; }
  LinkOpener& Links() const { return *_options.links; }
  Notifications& GetNotifications() const { return *_options.notifications; }
  StoreReview& Review() const { return *_options.storeReview; }
  Attribution& GetAttribution() const { return *_options.attribution; }
  MobileAnalytics& Analytics() const { return *_options.analytics; }
  SocialNetwork& Social() const { return *_options.social; }
  TrackingConsent& Consent() const { return *_options.consent; }
  AdMediation& Ads() const { return *_options.ads; }
  AdBidding& Bidding() const { return *_options.bidding; }

  /// Whether this launch is a developer build's.
  bool IsDeveloper() const { return _options.developer; }
  /// Whether the developer keys and drawings answer: always in a developer build, otherwise from `ShowDeveloperTools`
  /// on. Cheat buttons and debug widgets show in a developer build only.
  bool DeveloperToolsVisible() const { return _options.developer || _developerToolsShown; }
  void ShowDeveloperTools() { _developerToolsShown = true; }

  /// Asks the frame loop to stop after this frame.
  void Quit(int exitCode = 0) { _exitCode = exitCode; }
  /// Empty until `Quit` is called.
  std::optional<int> ExitCode() const { return _exitCode; }

 private:
  PlatformOptions _options;
  std::unique_ptr<DataFolder> _files;
  std::unique_ptr<PreferenceStore> _preferences;
  bool _developerToolsShown = false;
  std::optional<int> _exitCode;
};

}  // namespace platform
