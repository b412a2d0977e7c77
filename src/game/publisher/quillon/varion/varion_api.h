#pragma once

#include <string>
#include <vector>

#include "game/publisher/quillon/core/json_web_request_wrapper.h"
#include "game/publisher/quillon/varion/experiments.h"

namespace game {

/// The client of the remote-configuration service. Its requests throw when they fail.
class VarionApi {
 public:
  explicit VarionApi(const std::string& token);

  bool HasAddress() const { return _requestWrapper.HasAddress(); }

  engine::TaskOf<platform::Json> FetchConfig() const;
  engine::Task PushSelectedVariants(std::vector<ExperimentPick> selectedVariants) const;
  static platform::Json GetDefaultArgs();

 private:
  JsonWebRequestWrapper _requestWrapper;
};

}  // namespace game
