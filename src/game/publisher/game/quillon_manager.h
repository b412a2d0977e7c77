#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "game/core/util/singleton.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {

/// The game's bridge to the publisher's services, and the keeper of this launch's remote configuration.
///
/// The payload of `events::kVarionFetchedConfig` is the configuration as a plain value: `data.Value<VarionConfig>()`.
/// While the listeners run, `VarionConfig()` and "remote_values.h" give it already and `IsFetchVarionconfig()` is
/// false.
class QuillonManager : public SingletonPersistent<QuillonManager> {
 public:
  /// How long a fetched configuration is used without asking the service again.
  static constexpr int kCacheSeconds = 3600;

  // Set by the scene.
  std::string _analyticsKeysAndroid;  ///< The bearer token: a secret.
  std::string _analyticsKeysIOS;      ///< Not read on this platform.

  /// Starts the core. A failure reaches the caller.
  engine::Task Initialize() const;
  engine::Task InitQuillonAsync() const;
  static bool IsInitialized();

  /// From now on `EventsAnalytics` hands its events over instead of holding them.
  void InitLumetra() { _isLumetraInitialized = true; }
  bool IsLumetraInitialized() const { return _isLumetraInitialized; }

  /// Fetches, activates and publishes the configuration. It never fails: after a failure, which is logged, the stored
  /// copy or else an empty configuration is activated, and the bus is not told.
  engine::Task InitVarionAsync();
  /// The application's default document; JSON null when it has none.
  static platform::Json ReadVarionDefaultResponse();
  /// Makes `config` this launch's, tells the bus and then sets the fetched flag.
  void Publish(const game::VarionConfig& config);

  /// Null until a configuration is activated.
  const game::VarionConfig* VarionConfig() const { return _varionConfig ? &*_varionConfig : nullptr; }
  /// The same, and null without a bridge as well.
  static const game::VarionConfig* ActiveConfig();
  bool IsFetchVarionconfig() const { return _isFetchVarionconfig; }

 private:
  std::optional<game::VarionConfig> _varionConfig;
  bool _isLumetraInitialized = false;
  bool _isFetchVarionconfig = false;
};

}  // namespace game
