#pragma once

#include <string>

#include "platform/services/ad_mediation.h"
#include "engine/scene/component.h"

namespace game {

/// While it is enabled, reports the revenue of every ad straight to the mobile analytics service.
class FireBaseManager : public engine::Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info);

  platform::AdMediation::ListenerId _listener = 0;
};

}  // namespace game
