/*
 * Runs HTTP requests through one libcurl multi handle, without blocking and without a thread of
 * its own. Send either returns a call that is already refused, or starts a Transfer and returns a
 * call that is still in progress. Poll moves the transfers on, copies each outcome into its call
 * and drops the transfer. The caller owns the call and the transfer only watches it, so letting go
 * of it cancels the request at the next Poll.
 */
#include "platform/http.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/build_info.h"

namespace platform {
namespace {

using Result = HttpCall::Result;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 300;
constexpr double kMillisecondsPerSecond = 1000;

// Headers go to libcurl as plain "name: value" lines, so a value such as "a\r\nX: b" would add a
// second header.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

std::shared_ptr<const HttpCall> Refuse(Result result, std::string error) {
  return std::make_shared<HttpCall>(HttpCall{.result = result, .error = std::move(error)});
}

/// One request, attached to the client's multi handle for as long as it lives.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const std::shared_ptr<HttpCall>& call)
      : _multi(multi), _easy(curl_easy_init()), _call(call) {
    SetLimits(request);
    SetMessage(request);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_multi, _easy);
  }

  // The handle leaves the multi handle before it is cleaned up, and the header list goes last
  // because libcurl uses it without copying it.
  ~Transfer() {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  // libcurl holds this object's address for Receive, so a transfer must stay where it was built.
  // The client keeps it behind a unique_ptr, which lets the vector move its elements freely.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool Uses(const CURL* easy) const { return easy == _easy; }
  bool Abandoned() const { return _call.expired(); }

  // Poll must have dropped abandoned transfers first, with no call let go of since, so that the
  // lock here is not null.
  void Finish(CURLcode code) {
    const std::shared_ptr<HttpCall> call = _call.lock();
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    call->status = static_cast<int>(status);
    if (code != CURLE_OK) {
      call->result = Result::kConnectionError;
      call->error = code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code);
      return;
    }
    call->body = std::move(_reply);
    // A 204 succeeds and a 404 is a status error. The body is kept in both cases, so a server's
    // explanation can still be read.
    call->result = status < kFirstErrorStatus ? Result::kSuccess : Result::kStatusError;
    if (!call->Succeeded()) call->error = fmt::format("HTTP status {}", status);
  }

 private:
  void SetLimits(const HttpRequest& request) {
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that starts on https may not be redirected down to http, while one that starts on
    // http may move up.
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : kProtocols);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A POST turned into a GET by a redirect would report success for a body that was never delivered.
    curl_easy_setopt(_easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    // The default of 3 seconds becomes 3000 ms. libcurl takes 0 as no limit at all.
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * kMillisecondsPerSecond));
    // Giving up on a request must not hold the frame until a stuck name lookup returns.
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  }

  void SetMessage(const HttpRequest& request) {
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_USERAGENT, fmt::format("Quietcraft/{}", Version()).c_str());
    for (const auto& [name, value] : request.headers) {
      _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    if (request.method == HttpRequest::Method::kPost) {
      // The size has to be set before the body: libcurl then copies exactly that many bytes, zero
      // bytes included, instead of stopping at the first zero. The copy lets the request go away
      // once Send returns.
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
  }

  // May run several times for one reply, with a piece each time. Taking fewer bytes than offered
  // makes libcurl end the transfer with CURLE_WRITE_ERROR, which Finish reports as a reply that is
  // too large. Exactly 8388608 bytes still pass.
  static std::size_t Receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    std::string& reply = static_cast<Transfer*>(transfer)->_reply;
    if (reply.size() + count > kMaxHttpReplyBytes) return 0;
    reply.append(bytes, count);
    return count;
  }

  CURLM* _multi;
  CURL* _easy;
  curl_slist* _headers = nullptr;
  std::weak_ptr<HttpCall> _call;
  std::string _reply;
};

class CurlClient final : public HttpClient {
 public:
  ~CurlClient() override {
    if (_multi == nullptr) return;
    // Transfers detach themselves from the multi handle as they are destroyed, so they must go
    // while it still exists.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  std::shared_ptr<const HttpCall> Send(const HttpRequest& request) override {
    if (request.url.empty() || request.url.starts_with('/')) return Refuse(Result::kNoAddress, "No address is set");
    if (!IsWebAddress(request.url)) return Refuse(Result::kConnectionError, "The address is not http or https");
    if (std::any_of(request.headers.begin(), request.headers.end(), HasLineBreak)) {
      return Refuse(Result::kConnectionError, "A header holds a line break");
    }
    // Starting the TLS library takes a while, and most launches never need it.
    if (_multi == nullptr) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      _multi = curl_multi_init();
    }
    auto call = std::make_shared<HttpCall>();
    _transfers.push_back(std::make_unique<Transfer>(_multi, request, call));
    return call;
  }

  void Poll() override {
    // Destroying a transfer is what cancels it, so this runs before any more network work is done.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->Abandoned(); });
    if (_transfers.empty()) return;

    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
      const auto finished = std::find_if(_transfers.begin(), _transfers.end(),
                                         [&](const auto& transfer) { return transfer->Uses(message->easy_handle); });
      (*finished)->Finish(message->data.result);
      // Removing the handle also ends the life of the message, so its result has to be read before
      // this.
      _transfers.erase(finished);
    }
  }

  std::size_t PendingCount() const override { return _transfers.size(); }

 private:
  CURLM* _multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace

std::shared_ptr<HttpClient> MakeHttpClient() {
  return std::make_shared<CurlClient>();
}

bool IsWebAddress(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

std::string UrlEncode(std::string_view text) {
  // libcurl takes a length of 0 as a request to measure the text itself, which a string_view need
  // not allow, as it may lack a terminator.
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return encoded.get();
}

}  // namespace platform
