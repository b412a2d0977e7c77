#pragma once

#include <cstdint>
#include <optional>

#include "platform/json.h"
#include "game/publisher/quillon/core/debounce_dispatcher.h"

namespace game {

/// What the remote configuration keeps across launches. Anything damaged counts as absent.
class VarionStorage : public engine::Entity {
 public:
  void Initialize();
  bool IsFirstLaunch() const { return _isFirstLaunch; }

  /// The stored copy of the document; null when there is none.
  static platform::Json GetFetchCache();
  static void SaveFetchCache(const platform::Json& fetchedConfig);
  /// Unix milliseconds.
  static std::optional<std::int64_t> GetFetchTime();
  static void SaveFetchTime(std::int64_t fetchTime);

  /// 0 when there is none.
  int GetSavedVariantId(int experimentId) const;
  void SaveVariant(int experimentId, int variantId);
  bool IsExperimentSkipped(int experimentId) const;
  void SetSkippedExperiment(int experimentId, bool isSkipped);

 private:
  static constexpr int kDebounceMs = 500;

  void WriteSavedVariants();
  void WriteSkippedExperiments();

  bool _isFirstLaunch = false;
  platform::Json _savedVariants = platform::Json::object();
  platform::Json _skippedExperiments = platform::Json::object();
  DebounceDispatcher _savedVariantsDispatcher{kDebounceMs};
  DebounceDispatcher _skippedExperimentsDispatcher{kDebounceMs};
};

}  // namespace game
