#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/platform.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace test {

/// A launch on a virtual clock over a temporary data folder. The test fails if it logs an error that it does not take.
class RuntimeFixture : public testing::Test {
 protected:
  void SetUp() override { Relaunch(); }
  void TearDown() override;

  /// Ends the running launch and starts another over the same data folder.
  void Relaunch();
  /// Called before every launch, to name services or replace them.
  virtual void Configure(platform::PlatformOptions& /*options*/) {}
  /// Called after every launch, to put up what the test needs.
  virtual void OnLaunch() {}

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// False when the condition still does not hold after `maxSeconds`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);

  // Pointer input in logical screen units. Each steps the frames it takes.
  void Press(engine::Vec2 point);
  void MoveTo(engine::Vec2 point, int frames = 1);
  void Release();
  void Tap(engine::Vec2 point);
  void PressKey(char key);

  /// The error lines logged since the last call.
  std::vector<std::string> TakeErrors();

  TempDir _dataDir;
  LogCapture _log;
  std::shared_ptr<platform::VirtualClock> _clock = std::make_shared<platform::VirtualClock>();
  std::unique_ptr<engine::Runtime> _runtime;

 private:
  void Send(const platform::InputEvent& event);
  void SendPointer(platform::InputEvent::Kind kind, engine::Vec2 point);

  engine::Vec2 _pointer{0, 0};
  std::size_t _errorsTaken = 0;
};

/// For `EXPECT_TRUE(Near(actual, expected))`.
testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3F);

}  // namespace test
