#include "game/ads/ad_settings.h"

#include <cstdint>

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/services/ad_mediation.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/quillon/core/json_values.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0x000000FF;

}  // namespace

std::optional<int> ReadAdSetting(const VarionConfig& config, std::string_view key, std::string_view laterSessionsKey) {
  const bool isLaterSession = Preferences().GetInt(stored::kSessionCounter) > 1;
  if (isLaterSession && config.HasValue(laterSessionsKey) && !config.GetValue(laterSessionsKey).Value().is_null()) {
    key = laterSessionsKey;
  }
  if (!config.HasValue(key)) return std::nullopt;
  const std::optional<int> value = ToSaturatedInt(config.GetValue(key).Value());
  if (!value) platform::LogError(fmt::format("The remote value \"{}\" is not a number", key));
  return value;
}

void CreateBottomBanner(const std::string& unit) {
  platform::AdMediation& ads = engine::Device().Ads();
  ads.CreateBanner(unit, platform::BannerPosition::kBottomCenter);
  ads.SetBannerBackgroundColor(unit, kOpaqueBlack);
}

}  // namespace game
