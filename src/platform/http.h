#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  enum class Method : std::uint8_t { kGet, kPost };

  Method method = Method::kGet;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 3;  ///< For the whole exchange, in real time whatever the game's clock does.
};

/// A request under way, and then its outcome.
struct HttpCall {
  enum class Result : std::uint8_t {
    kInProgress,
    kSuccess,
    kNoAddress,  ///< The address is empty or a bare path, as when its setting is unset. Not worth a log line.
    kConnectionError,
    kStatusError,
  };

  Result result = Result::kInProgress;
  int status = 0;
  std::string body;
  std::string error;  ///< Why it failed. Never holds a header's value.

  bool Done() const { return result != Result::kInProgress; }
  bool Succeeded() const { return result == Result::kSuccess; }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// Never blocks. A request that cannot be made is done at once; any other finishes in some later `Poll`. Letting go
  /// of the call abandons it, so a routine that holds one and waits for `Done` takes its request with it when it ends.
  [[nodiscard]] virtual std::shared_ptr<const HttpCall> Send(const HttpRequest& request) = 0;
  virtual void Poll() = 0;

  /// Calls under way. Whoever steps a virtual clock gives them real time while this is not 0.
  virtual std::size_t PendingCount() const = 0;
};

inline constexpr std::size_t kMaxHttpReplyBytes = std::size_t{8} << 20U;

/// The real client. It speaks only http and https, checks certificates and refuses replies over `kMaxHttpReplyBytes`.
std::shared_ptr<HttpClient> MakeHttpClient();

/// Whether the text starts with "http://" or "https://".
bool IsWebAddress(std::string_view text);

/// Percent-encodes a query's name or value.
std::string UrlEncode(std::string_view text);

}  // namespace platform
