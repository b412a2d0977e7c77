/*
 * Runs the HTTP client against a peer in the test that answers each path in a set manner, good or
 * bad. Nothing moves a call along but Poll(), so the tests either let Finish() poll until the call
 * is done or poll by hand. What the client made of a reply is read from the call, and what it
 * really sent is read from the peer's list of requests.
 */
#include "platform/http.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/http_peer.h"

namespace platform {
namespace {

using Manner = test::PeerReply::Manner;
using Result = HttpCall::Result;

class HttpTest : public testing::Test {
 protected:
  // Returns a copy of the finished call and lets go of the shared one. The loop has no limit of
  // its own: it relies on the request's timeout to end a call that gets no answer.
  HttpCall Finish(const HttpRequest& request) {
    const auto call = _client->Send(request);
    while (!call->Done()) {
      _client->Poll();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return *call;
  }

  test::HttpPeer _peer;
  std::shared_ptr<HttpClient> _client = MakeHttpClient();
};

TEST_F(HttpTest, APostArrivesWholeEvenThroughARedirect) {
  // Many clients turn a POST into a GET without a body after a 302. Here the second request must
  // still be a POST with its body and its Authorization header.
  _peer.On("/old", {.status = 302, .headers = {{"Location", "/event"}}});
  _peer.On("/event", {.body = "thanks"});
  const HttpCall call = Finish({.method = HttpRequest::Method::kPost,
                                .url = _peer.Url("/old?q=" + UrlEncode("a&b é")),
                                .headers = {{"Authorization", "Bearer abc"}, {"Content-Type", "application/json"}},
                                .body = R"({"name":"é"})",
                                .timeoutSeconds = 60});
  EXPECT_TRUE(call.Succeeded()) << call.error;
  EXPECT_EQ(call.body, "thanks");

  const auto requests = _peer.Requests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].target, "/old?q=a%26b%20%C3%A9");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].headers.at("Authorization"), "Bearer abc");
  EXPECT_EQ(requests[1].body, R"({"name":"é"})");
}

TEST_F(HttpTest, AMisbehavingPeerEndsInAFailure) {
  const struct {
    const char* path;
    test::PeerReply reply;
    Result result;
    // Only the peers that would never finish in time get 0.1 seconds. The others must fail by
    // themselves, long before the 60.
    double timeoutSeconds = 60;
  } cases[] = {
      {"/error", {.status = 500}, Result::kStatusError},
      {"/hang", {.manner = Manner::kHang}, Result::kConnectionError, 0.1},
      {"/drip", {.manner = Manner::kDrip}, Result::kConnectionError, 0.1},
      {"/cut", {.body = "{}{}{}", .manner = Manner::kCloseEarly}, Result::kConnectionError},
      {"/huge", {.body = std::string(kMaxHttpReplyBytes + 1, ' ')}, Result::kConnectionError},
      {"/loop", {.status = 302, .headers = {{"Location", "/loop"}}}, Result::kConnectionError},
      {"/file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, Result::kConnectionError},
  };
  for (const auto& [path, reply, result, timeoutSeconds] : cases) {
    SCOPED_TRACE(path);
    _peer.On(path, reply);
    const HttpCall call = Finish({.url = _peer.Url(path), .timeoutSeconds = timeoutSeconds});
    EXPECT_EQ(call.result, result);
    EXPECT_NE(call.error, "");
    // Even when part of a body arrived, as from /cut, the caller must not get to see it.
    EXPECT_EQ(call.body, "");
  }
  EXPECT_EQ(Finish({.url = test::HttpPeer::DeadUrl()}).result, Result::kConnectionError);
}

TEST_F(HttpTest, UnusableRequestsFailAtOnce) {
  // No Poll() comes between sending and checking, so the result must be set when Send() returns.
  // An address without a host counts as none, while a scheme that is not allowed is a failed
  // connection.
  EXPECT_EQ(_client->Send({.url = ""})->result, Result::kNoAddress);
  EXPECT_EQ(_client->Send({.url = "/api/v1.0/config"})->result, Result::kNoAddress);
  EXPECT_EQ(_client->Send({.url = "file:///etc/passwd"})->result, Result::kConnectionError);
  // The line break in the value would otherwise start a second header, "C: d".
  EXPECT_EQ(_client->Send({.url = _peer.Url(), .headers = {{"A", "b\r\nC: d"}}})->result, Result::kConnectionError);
  EXPECT_EQ(_client->PendingCount(), 0);
}

TEST_F(HttpTest, AHangingCallHoldsUpNoOtherAndEndsWhenLetGo) {
  _peer.On("/hang", {.manner = Manner::kHang});
  _peer.On("/quick", {});
  auto hanging = _client->Send({.url = _peer.Url("/hang"), .timeoutSeconds = 60});
  EXPECT_TRUE(Finish({.url = _peer.Url("/quick"), .timeoutSeconds = 30}).Succeeded());
  EXPECT_FALSE(hanging->Done());

  // This was the test's last hold on the call. One Poll() must then drop it, though its 60 seconds
  // are far from over.
  hanging.reset();
  _client->Poll();
  EXPECT_EQ(_client->PendingCount(), 0);
}

}  // namespace
}  // namespace platform
