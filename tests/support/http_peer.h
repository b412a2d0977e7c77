#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct PeerRequest {
  std::string method;
  std::string path;
  std::string target;  ///< The path and query as they were sent.
  std::map<std::string, std::string> headers;
  std::string body;
};

struct PeerReply {
  enum class Manner : std::uint8_t {
    kAnswer,
    kHang,        ///< Sends nothing.
    kDrip,        ///< Sends a byte now and then and never finishes.
    kCloseEarly,  ///< Promises the body, sends half and hangs up.
  };

  int status = 200;
  std::string body;
  Manner manner = Manner::kAnswer;
  std::map<std::string, std::string> headers;
};

/// A real HTTP server on loopback, on threads of its own. Paths that were given no reply answer 404.
class HttpPeer {
 public:
  HttpPeer();
  ~HttpPeer();

  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "") const;
  /// An address where nothing listens.
  static std::string DeadUrl();

  /// How every request for `path` is answered from now on.
  void On(const std::string& path, PeerReply reply);

  /// What has arrived, in order.
  std::vector<PeerRequest> Requests() const;
  std::vector<PeerRequest> Requests(const std::string& path) const;

 private:
  class Server;
  std::unique_ptr<Server> _server;
};

}  // namespace test
