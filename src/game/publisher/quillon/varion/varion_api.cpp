/*
 * Sends the requests of the remote configuration through one wrapper, set up at construction with
 * the address from the settings and the token.
 */
#include "game/publisher/quillon/varion/varion_api.h"

#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/quillon.h"

namespace game {

using namespace engine;
using platform::Json;

VarionApi::VarionApi(const std::string& token)
    : _requestWrapper(JsonWebRequestWrapper::WithToken(Device().GetSettings().remoteConfigUrl, "/api/v1.0", token)) {}

TaskOf<Json> VarionApi::FetchConfig() const {
  return _requestWrapper.Get("/config");
}

// The picks are taken by value because the coroutine may outlive the caller's argument.
Task VarionApi::PushSelectedVariants(std::vector<ExperimentPick> selectedVariants) const {
  Json body = GetDefaultArgs();
  // A reference into body, so the loop fills the text sent below. Starting from an array makes an
  // empty list go out as [] and not as null.
  Json& variants = body["variants"] = Json::array();
  for (const ExperimentPick& pick : selectedVariants) {
    variants.push_back({{"experiment_id", pick.experimentId}, {"variant_id", pick.variantId}});
  }
  co_await _requestWrapper.PostText("/experiment-variant", platform::DumpJson(body),
                                    JsonWebRequestWrapper::kPostTimeout);
}

Json VarionApi::GetDefaultArgs() {
  const DeviceProps& device = Quillon::DeviceProps();
  return {{"idfa", device.GetIDFA()}, {"idfv", device.GetIDFV()}, {"idfm", device.GetIDFM()}};
}

}  // namespace game
