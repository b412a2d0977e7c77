#pragma once

#include <string>

#include "game/publisher/quillon/core/json_web_request_wrapper.h"
#include "game/publisher/quillon/lumetra/upload_queue.h"

namespace game {

/// The client of the event collector. Any successful reply counts as acceptance, whatever its body.
class LumetraApi {
 public:
  explicit LumetraApi(const std::string& token);

  bool HasAddress() const { return _requestWrapper.HasAddress(); }

  /// Each sends what the queue holds at the call, in one request, and throws when that fails.
  engine::Task TryCollectEvents(const UploadQueue& events) const;
  engine::Task TryCollectUserProps(const UploadQueue& userProps) const;

  /// The members that both bodies begin with.
  static platform::Json GetDefaultArgs();

 private:
  engine::Task Post(std::string path, std::string body) const;

  JsonWebRequestWrapper _requestWrapper;
};

}  // namespace game
