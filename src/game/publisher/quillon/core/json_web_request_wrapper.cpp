/*
 * Sends JSON requests to one service and gives back the parsed reply. `Get` and `Post` differ in
 * where the data goes, but both end in `SendRequest`, which waits for the platform's call and
 * turns its failure into an exception. The base address and the headers are set up beforehand and
 * copied into each request, so a client can serve several requests at once.
 */
#include "game/publisher/quillon/core/json_web_request_wrapper.h"

#include <algorithm>

#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/json_values.h"

namespace game {
namespace {

using namespace engine;
using platform::HttpRequest;
using platform::Json;

// Null parameters make no pass of the loop and give an empty query. {"a": 1, "b": "x"} gives
// "?a=1&b=x".
std::string Query(const Json& parameters) {
  std::string query;
  for (const auto& [name, value] : parameters.items()) {
    query += (query.empty() ? "?" : "&") + platform::UrlEncode(name) + "=" + platform::UrlEncode(ToText(value));
  }
  return query;
}

// Callers look up members by name, so a valid JSON array or number is refused here as well.
Json ParseReply(const std::string& text) {
  Json reply = platform::ParseJson(text);
  if (!reply.is_object()) throw platform::JsonError("The reply is not a JSON object");
  return reply;
}

}  // namespace

JsonWebRequestWrapper JsonWebRequestWrapper::WithToken(const std::string& address, const std::string& pathPrefix,
                                                       const std::string& token) {
  JsonWebRequestWrapper client;
  // With an empty address the prefix is not stored on its own, so `HasAddress` stays false.
  if (!address.empty()) client.SetBaseUrl(address + pathPrefix);
  client.AddHeader("Authorization", "Bearer " + token);
  return client;
}

JsonWebRequestWrapper& JsonWebRequestWrapper::SetBaseUrl(std::string baseUrl) {
  _baseUrl = std::move(baseUrl);
  return *this;
}

JsonWebRequestWrapper& JsonWebRequestWrapper::AddHeader(std::string name, std::string value) {
  // "Content-Type" and "Accept" are present from construction, so adding either of them throws.
  if (std::ranges::any_of(_headers, [&](const auto& header) { return header.first == name; })) {
    throw std::invalid_argument("The header " + name + " is already present");
  }
  _headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

// The arguments are taken by value because the coroutine may outlive the caller's own objects.
TaskOf<Json> JsonWebRequestWrapper::Get(std::string url, Json queryParams) const {
  HttpRequest request = GetFilledRequest(url + Query(queryParams));
  request.timeoutSeconds = kGetTimeout;
  co_return ParseReply(co_await SendRequest(std::move(request)));
}

TaskOf<Json> JsonWebRequestWrapper::Post(std::string url, Json data, int timeout) const {
  const std::string reply = co_await PostText(std::move(url), platform::DumpJson(data), timeout);
  // Only this method accepts an empty body; in `Get` it goes to the parser.
  co_return reply.empty() ? Json::object() : ParseReply(reply);
}

TaskOf<std::string> JsonWebRequestWrapper::PostText(std::string url, std::string body, int timeout) const {
  HttpRequest request = GetFilledRequest(url);
  request.method = HttpRequest::Method::kPost;
  request.body = std::move(body);
  request.timeoutSeconds = timeout;
  co_return co_await SendRequest(std::move(request));
}

HttpRequest JsonWebRequestWrapper::GetFilledRequest(const std::string& url) const {
  return {.url = _baseUrl + url, .headers = _headers};
}

TaskOf<std::string> JsonWebRequestWrapper::SendRequest(HttpRequest request) {
  const auto call = Device().Http().Send(request);
  // The call is polled until it is done, and the local `call` keeps it reachable across the waits.
  co_await WaitUntil([&call] { return call->Done(); });
  if (!call->Succeeded()) throw RequestError(call->error);
  co_return call->body;
}

}  // namespace game
