/*
 * Creates a banner for an ad unit through the device's mediation service, then sets the background
 * of that same unit's banner to opaque black.
 */
#include "game/ads/ad_settings.h"

#include <cstdint>

#include "platform/platform.h"
#include "platform/services/ad_mediation.h"
#include "engine/core/runtime.h"

namespace game {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0x000000FF;

}  // namespace

void CreateBottomBanner(const std::string& unit) {
  platform::AdMediation& ads = engine::Device().Ads();
  ads.CreateBanner(unit, platform::BannerPosition::kBottomCenter);
  ads.SetBannerBackgroundColor(unit, kOpaqueBlack);
}

}  // namespace game
