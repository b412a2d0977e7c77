#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/http.h"
#include "platform/json.h"
#include "engine/async/task.h"

namespace game {

/// A request did not succeed. The message is the platform's.
class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The client of one JSON service. It never retries.
class JsonWebRequestWrapper {
 public:
  static constexpr int kGetTimeout = 3;
  static constexpr int kPostTimeout = 10;

  /// The client of one of the publisher's services. `address` may be empty: then every request fails at once.
  static JsonWebRequestWrapper WithToken(const std::string& address, const std::string& pathPrefix,
                                         const std::string& token);

  JsonWebRequestWrapper& SetBaseUrl(std::string baseUrl);
  /// Throws `std::invalid_argument` for a name that is already present.
  JsonWebRequestWrapper& AddHeader(std::string name, std::string value);
  /// False when the service's setting is unset, which is no failure worth a log line.
  bool HasAddress() const { return !_baseUrl.empty(); }

  // `url` is appended to the base address as it is. These throw `RequestError`, or `JsonError` for a reply that is not
  // a JSON object. Time-outs are in seconds.

  engine::TaskOf<platform::Json> Get(std::string url, platform::Json queryParams = nullptr) const;
  /// An empty reply gives an empty object.
  engine::TaskOf<platform::Json> Post(std::string url, platform::Json data, int timeout) const;
  /// For a body that is JSON text already. Gives the reply unread.
  engine::TaskOf<std::string> PostText(std::string url, std::string body, int timeout) const;

  platform::HttpRequest GetFilledRequest(const std::string& url) const;
  static engine::TaskOf<std::string> SendRequest(platform::HttpRequest request);

 private:
  std::string _baseUrl;
  std::vector<std::pair<std::string, std::string>> _headers{{"Content-Type", "application/json"},
                                                            {"Accept", "application/json"}};
};

}  // namespace game
