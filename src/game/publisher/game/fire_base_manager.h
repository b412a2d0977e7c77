#pragma once

#include <string>
#include <vector>

#include "platform/services/ad_mediation.h"
#include "platform/services/mobile_analytics.h"
#include "engine/scene/component.h"

namespace game {

/// What every report of an ad's revenue says. `revenue` is in US dollars.
std::vector<platform::AnalyticsParameter> AdImpressionParameters(const platform::AdInfo& info,
                                                                 const std::string& unitName, double revenue);

/// While it is enabled, reports the revenue of every ad straight to the mobile analytics service.
class FireBaseManager : public engine::Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info);

  platform::AdMediation::ListenerId _listener = 0;
};

}  // namespace game
