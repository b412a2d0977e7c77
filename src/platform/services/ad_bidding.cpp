/*
 * Logs bidding calls and turns down each banner request.
 */
#include "platform/services/ad_bidding.h"

#include <utility>

#include <fmt/core.h>

#include "platform/log.h"

namespace platform {

void LocalAdBidding::SetAdNetwork(std::string_view name) {
  LogInfo(fmt::format("Bidding: the ad network is {}", name));
}

void LocalAdBidding::RequestBanner(BannerBidRequest request) {
  LogInfo(fmt::format("Bidding: {}x{} banner requested", request.width, request.height));
  // The answer comes through `Post`, after this call has returned. `onSuccess` is dropped with the
  // request.
  Post([onFailure = std::move(request.onFailure)] { onFailure("There are no bidders"); });
}

}  // namespace platform
