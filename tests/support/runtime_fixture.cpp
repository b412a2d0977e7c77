/*
 * Drives a Runtime frame by frame on a virtual clock, so that tests decide how much time passes.
 * Each frame first advances the clock by one fixed step and then steps the runtime, with or
 * without an input event. The pointer methods all go through SendPointer, which remembers the last
 * point for the moves and releases that follow.
 */
#include "support/runtime_fixture.h"

#include <cmath>
#include <utility>

#include "engine/core/input.h"

namespace test {

using namespace engine;
using Kind = platform::InputEvent::Kind;

constexpr double kClockStep = 1.0 / kFramesPerSecond;

void RuntimeFixture::TearDown() {
  // The runtime goes first, so that errors logged during its shutdown are still collected below.
  _runtime.reset();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged an error: " << error;
}

void RuntimeFixture::Relaunch() {
  // Ends the old runtime before the new one is built, so that two never overlap. The clock is
  // shared and carries on from its present time.
  _runtime.reset();
  platform::PlatformOptions options{.dataDir = _dataDir.Path(), .clock = _clock};
  Configure(options);
  _runtime = std::make_unique<Runtime>(std::move(options), 1);
  OnLaunch();
}

void RuntimeFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    _clock->Advance(kClockStep);
    _runtime->Step();
  }
}

void RuntimeFixture::StepSeconds(float seconds) {
  Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool RuntimeFixture::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  const double end = GameTime() + maxSeconds;
  while (!condition()) {
    // The condition is tested before the time, so one that comes true on the last step still
    // counts.
    if (GameTime() >= end) return false;
    Step();
  }
  return true;
}

void RuntimeFixture::Send(const platform::InputEvent& event) {
  _clock->Advance(kClockStep);
  _runtime->Step({&event, 1});
}

void RuntimeFixture::SendPointer(Kind kind, Vec2 point) {
  _pointer = point;
  // Events carry shares of the screen rather than units: the middle of the screen becomes (0.5,
  // 0.5).
  const Vec2 share = point / ScreenSize();
  Send({.kind = kind, .x = share.x, .y = share.y});
}

void RuntimeFixture::Press(Vec2 point) {
  SendPointer(Kind::kPointerDown, point);
}

void RuntimeFixture::MoveTo(Vec2 point, int frames) {
  // Copied, because each SendPointer below overwrites the remembered point. Going from x = 0 to
  // 100 in 4 frames sends 25, 50, 75 and 100.
  const Vec2 from = _pointer;
  for (int i = 1; i <= frames; ++i) {
    SendPointer(Kind::kPointerMove, Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
  }
}

void RuntimeFixture::Release() {
  SendPointer(Kind::kPointerUp, _pointer);
}

void RuntimeFixture::Tap(Vec2 point) {
  Press(point);
  Release();
}

void RuntimeFixture::PressKey(char key) {
  Send({.kind = Kind::kKeyDown, .key = key});
  Send({.kind = Kind::kKeyUp, .key = key});
}

std::vector<std::string> RuntimeFixture::TakeErrors() {
  const std::vector<std::string> all = _log.Errors();
  // The log hands back its whole list, so a count marks what was already taken. With 2 taken and 5
  // logged, this returns the last 3 and remembers 5.
  const auto taken = static_cast<std::ptrdiff_t>(std::exchange(_errorsTaken, all.size()));
  return {all.begin() + taken, all.end()};
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace test
