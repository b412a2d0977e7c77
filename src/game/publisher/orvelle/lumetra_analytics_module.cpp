/*
 * Adapts the analytics interfaces to `Lumetra`, starting the collection before it registers, so
 * that events passed on by `Analytics` find it running.
 */
#include "game/publisher/orvelle/lumetra_analytics_module.h"

#include "platform/json.h"
#include "game/publisher/quillon/lumetra/lumetra.h"

namespace game {

using platform::Json;

void LumetraAnalyticsModule::Initialize() {
  Lumetra::Initialize();
  Analytics::RegisterAnalyticsModule(*this);
}

void LumetraAnalyticsModule::TrackEvent(const std::string& category, const std::string& action, const Json& parameters,
                                        const Json& /*options*/) {
  // "shop" and "open" become "shop_open"; the options are dropped.
  Lumetra::TrackEvent(category + "_" + action, parameters);
}

void LumetraAnalyticsModule::SetUserProperty(const std::string& name, const Json& value) {
  Lumetra::SetUserProperty(name, value);
}

}  // namespace game
