/*
 * Sends a request to each address at once and answers yes as soon as one succeeds, or no at a
 * deadline. The check and its probes share the _success flag, which is cleared before the probes
 * start. A stored override skips the network and answers after a short delay.
 */
#include "game/core/device/internet_reachability.h"

#include <utility>

#include "platform/http.h"
#include "platform/platform.h"
#include "game/core/settings/saves.h"
#include "game/core/util/singleton.h"

namespace game {

using namespace engine;

namespace {

constexpr int kNoOverride = -1;
constexpr float kOverrideDelay = 0.2F;

}  // namespace

Ref<InternetReachability> InternetReachability::Instance() {
  return InstanceSlot<InternetReachability>();
}

int InternetReachability::InternetReachabilityState() {
  return Saves::InternetReachabilityState().Value();
}

void InternetReachability::OnCreate() {
  BecomeInstanceOrGo(*this);
}

Task InternetReachability::CheckInternet(Callback<bool> callback) {
  if (InternetReachabilityState() != kNoOverride) {
    co_await Delay(kOverrideDelay);
    callback(InternetReachabilityState() != 0);
    co_return;
  }
  _success = false;
  _corUrl.clear();
  for (const std::string& url : _urlsCheck) _corUrl.push_back(StartAsync(Probe(url)));

  // The caller owns this routine, which may therefore outlive this component.
  const Ref<InternetReachability> self = *this;
  // Once the component is gone this stays false, and the check answers no at its deadline.
  const auto reached = [self] { return self && self->_success; };
  const double deadline = RealTime() + _maxTimeWaitAnswer;
  while (!reached() && RealTime() < deadline) co_await NextFrame();
  callback(reached());
}

void InternetReachability::BreakProccesCheckURL() {
  // A check that is still waiting is not ended by this; it answers no at its deadline unless
  // _success is set.
  for (Routine& probe : _corUrl) probe.Stop();
}

Task InternetReachability::Probe(std::string url) {
  const auto call = Device().Http().Send({.url = std::move(url)});
  co_await WaitUntil([&] { return call->Done(); });
  // A failed request leaves the flag alone, so it cannot undo another probe's success.
  if (call->Succeeded()) _success = true;
}

}  // namespace game
