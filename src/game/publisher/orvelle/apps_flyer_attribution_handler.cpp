/*
 * Keeps the service's answer and lets coroutines poll for it. Success stores the answer and caches
 * it, an error falls back on the cache, and both set `_fetched`, which ends the wait.
 */
#include "game/publisher/orvelle/apps_flyer_attribution_handler.h"

#include "platform/log.h"
#include "platform/services/attribution.h"
#include "engine/scene/object.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/quillon/core/storage.h"

namespace game {

using namespace engine;
using platform::Json;

constexpr std::string_view kCacheKey = "AF_ATTRIBUTION_CACHE";
constexpr float kPollPause = 0.1F;

void AppsFlyerAttributionHandler::OnCreate() {
  GetObject().KeepAcrossScenes();
}

TaskOf<Json> AppsFlyerAttributionHandler::GetAttribution(float timeout) const {
  const double start = GameTime();
  // `elapsed` is measured before the pause, so a timeout of 1 may return only after about 1.2
  // seconds.
  for (double elapsed = 0; !_fetched && elapsed <= timeout;) {
    elapsed = GameTime() - start;
    co_await Delay(kPollPause);
  }
  co_return _attribution;
}

void AppsFlyerAttributionHandler::OnAttributionSuccess(const std::string& text) {
  try {
    _attribution = platform::Attribution::ParseCallback(text);
  } catch (const platform::JsonError& failure) {
    OnAttributionError(failure.what());
    return;
  }
  Preferences().SetString(kCacheKey, platform::DumpJson(_attribution));
  _fetched = true;
}

void AppsFlyerAttributionHandler::OnAttributionError(const std::string& text) {
  platform::LogWarning("Attribution not fetched: " + text);
  ReadStoredObject(kCacheKey, [this](const Json& cached) { _attribution = cached; });
  // Set even when nothing was cached, so that waiting callers get the current value at once
  // instead of sitting out the timeout.
  _fetched = true;
}

}  // namespace game
