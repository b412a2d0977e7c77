/*
 * Answers real HTTP requests with replies chosen by path, including replies that hang, drip or
 * break off. A worker thread records the request and copies its reply under the mutex, then
 * answers without holding it, so a slow reply does not block the other requests or the test's own
 * calls. The destructor wakes the workers that wait before it joins the listener.
 */
#include "support/http_peer.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/json";
constexpr auto kDripInterval = 20ms;
constexpr auto kLongestHang = 60s;
// A reply that hangs or drips occupies its worker throughout, so there must be enough of them for
// the requests beside it.
constexpr std::size_t kWorkers = 16;

}  // namespace

class HttpPeer::Server {
 public:
  Server() {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      Answer(Record(request), response);
    };
    _http.Get(".*", handler).Post(".*", handler);
    _http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would keep its worker, and with it the end of the test, waiting.
    _http.set_keep_alive_max_count(1);
    // The system picks a free port, so several peers can run at once. Binding comes before the
    // thread starts, so the port is known when the constructor returns.
    _port = _http.bind_to_any_port(kHost);
    if (_port < 0) throw std::runtime_error("cannot listen on loopback");
    _listener = std::thread([this] { _http.listen_after_bind(); });
    while (!_http.is_running()) std::this_thread::yield();
  }

  ~Server() {
    {
      // Setting the flag under the mutex keeps a worker from testing it, missing the notification
      // and then sleeping its full time.
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _stopped.notify_all();
    _http.stop();
    // The listener ends only after its workers do. Unwoken, a hanging reply could hold this up for
    // as long as 60 seconds.
    _listener.join();
  }

  int Port() const { return _port; }

  void On(const std::string& path, PeerReply reply) {
    const std::scoped_lock lock(_mutex);
    _replies[path] = std::move(reply);
  }

  std::vector<PeerRequest> Requests() {
    const std::scoped_lock lock(_mutex);
    // This is a copy, since workers may append while the test reads.
    return _requests;
  }

 private:
  PeerReply Record(const httplib::Request& request) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(
        {request.method, request.path, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    // The path has no query in it, so a request for `/where?x=1` gets the reply given for
    // `/where`.
    const auto found = _replies.find(request.path);
    return found != _replies.end() ? found->second : PeerReply{.status = 404};
  }

  // Must be called without the mutex, which `StopsWithin` locks itself.
  void Answer(const PeerReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    switch (reply.manner) {
      case PeerReply::Manner::kAnswer: response.set_content(reply.body, kContentType); break;
      // The wait is inside the handler, so not even the headers leave before it ends.
      case PeerReply::Manner::kHang: StopsWithin(kLongestHang); break;
      case PeerReply::Manner::kDrip:
        // The provider runs after this method has returned and `reply` is gone, so it captures
        // only what it needs and by value.
        response.set_chunked_content_provider(kContentType, [this](std::size_t, httplib::DataSink& sink) {
          return !StopsWithin(kDripInterval) && sink.write(" ", 1);
        });
        break;
      case PeerReply::Manner::kCloseEarly:
        // A body of 21 bytes is announced as 22; 10 are sent, and the false ends the connection.
        // The extra byte means that even an empty body is promised and not delivered.
        response.set_content_provider(reply.body.size() + 1, kContentType,
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                        sink.write(body.data(), body.size() / 2);
                                        return false;
                                      });
        break;
    }
  }

  bool StopsWithin(std::chrono::milliseconds time) {
    std::unique_lock lock(_mutex);
    // Gives true as soon as the server is stopping and false when the time runs out. The mutex is
    // released during the wait.
    return _stopped.wait_for(lock, time, [this] { return _stopping; });
  }

  httplib::Server _http;
  int _port = 0;
  std::thread _listener;
  std::mutex _mutex;
  std::condition_variable _stopped;
  bool _stopping = false;
  std::map<std::string, PeerReply> _replies;
  std::vector<PeerRequest> _requests;
};

HttpPeer::HttpPeer() : _server(std::make_unique<Server>()) {}

HttpPeer::~HttpPeer() = default;

std::string HttpPeer::Url(const std::string& path) const {
  return std::string("http://") + kHost + ":" + std::to_string(_server->Port()) + path;
}

std::string HttpPeer::DeadUrl() {
  return std::string("http://") + kHost + ":1";
}

void HttpPeer::On(const std::string& path, PeerReply reply) {
  _server->On(path, std::move(reply));
}

std::vector<PeerRequest> HttpPeer::Requests() const {
  return _server->Requests();
}

std::vector<PeerRequest> HttpPeer::Requests(const std::string& path) const {
  std::vector<PeerRequest> requests = Requests();
  // Compares the path without its query and keeps the order of arrival.
  std::erase_if(requests, [&](const PeerRequest& request) { return request.path != path; });
  return requests;
}

}  // namespace test
