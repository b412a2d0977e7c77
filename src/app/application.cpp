/*
 * Owns the running game: it sets up the window, sound, runtime and renderer, then loops until
 * something asks it to stop. Each turn gathers input and asks the pacer how many frames are due,
 * then either sleeps or steps the runtime that often, drawing within the last step. Input travels
 * from the window through `_input` into the first step of a batch. A minimised window moves the
 * loop into a wait of its own, in which no frame is stepped.
 */
#include "app/application.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/build_info.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "engine/audio/audio_mixer.h"
#include "engine/console/console_pass.h"
#include "engine/ui/draw/ui_pass.h"
#include "scenes/start_game.h"
#include "app/stop_signals.h"

namespace app {
namespace {

using platform::InputEvent;

constexpr std::string_view kLogFile = "quietcraft.log";
constexpr double kMinimisedWakeSeconds = 0.1;

platform::PlatformOptions DesktopOptions(const platform::Settings& settings, const platform::DataFolder& folder,
                                         const platform::Window& window) {
  return {
      .dataDir = folder.Path(),
      .settings = settings,
      .developer = platform::IsDeveloperBuild(),
      .device = std::make_shared<platform::SystemDevice>(folder, window.Screen()),
      .haptics = platform::MakeSystemHaptics(),
      .links = std::make_shared<platform::SystemLinkOpener>(),
  };
}

// The distribution spans all 64 bits, drawing on the entropy source as often as it needs.
std::uint64_t RandomSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

bool IsKey(const InputEvent& event) {
  return event.kind == InputEvent::Kind::kKeyDown || event.kind == InputEvent::Kind::kKeyUp;
}

}  // namespace

// Members are initialised in the order of their declaration, so the lock comes before the log: if
// taking it throws, the log in that folder is not opened.
Application::Application(const CommandLine& commandLine)
    : _settings(commandLine.settingsFile.empty() ? platform::Settings{}
                                                 : platform::Settings::Load(commandLine.settingsFile)),
      _dataFolder(commandLine.dataDir),
      _lock(_dataFolder),
      _logFile(_dataFolder.PathOf(kLogFile)),
      _window(commandLine.window),
      _speakers(platform::AudioDevice::OpenSpeakers()),
      _runtime(DesktopOptions(_settings, _dataFolder, _window), RandomSeed()) {
  platform::LogInfo(fmt::format("Quietcraft 3D {}, data in {}", platform::Version(), _dataFolder.Path()));
  _runtime.GetSlot<engine::AudioMixer>().Attach(_speakers);
  _renderer.AddOverlay(engine::MakeUiPass());
  _renderer.AddOverlay(engine::MakeConsolePass(_window));
  // Gives the runtime its screen size before the first scene is built. Events polled here wait in
  // `_input` for the first step.
  GatherInput();
  scenes::StartGame(_runtime);
}

int Application::Run() {
  _pacer.Restart(engine::RealTime());
  while (!ShouldStop()) {
    GatherInput();
    // One reading serves both calls below: 0 frames means that `now` lies before the next frame,
    // so the sleep is always positive.
    const double now = engine::RealTime();
    if (_window.Minimised()) {
      WaitWhileMinimised();
    } else if (const int frames = _pacer.TakeDueFrames(now, _runtime.TargetFrameRate())) {
      StepAndDraw(frames);
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(_pacer.SecondsUntilDue(now)));
    }
  }
  // A closed window or a stop signal leaves no exit code, which counts as success.
  return _runtime.GetPlatform().ExitCode().value_or(EXIT_SUCCESS);
}

bool Application::ShouldStop() {
  return _window.CloseRequested() || StopSignalled() || _runtime.GetPlatform().ExitCode().has_value();
}

// Appends to `_input`, so events from turns in which no frame was due are kept for the next step.
void Application::GatherInput() {
  for (const InputEvent& event : _window.PollEvents()) {
    // The only keys are the developers' shortcuts.
    if (!IsKey(event) || _runtime.GetPlatform().DeveloperToolsVisible()) _input.push_back(event);
  }
  const platform::WindowSize size = _window.PixelSize();
  _runtime.SetScreenPixels(size.width, size.height);
}

void Application::WaitWhileMinimised() {
  if (_speakers) _speakers->SetSuspended(true);
  while (_window.Minimised() && !ShouldStop()) {
    _window.WaitForEvent(kMinimisedWakeSeconds);
    GatherInput();
  }
  if (_speakers) _speakers->SetSuspended(false);
  // Without this, ten seconds minimised would look like 600 frames of delay and set off a burst of
  // kMaxFramesPerDraw steps.
  _pacer.Restart(engine::RealTime());
}

void Application::StepAndDraw(int frames) {
  const std::function<void()> draw = [this] { Draw(); };
  for (int frame = 1; frame <= frames && !ShouldStop(); ++frame) {
    // The exchange empties `_input`, so only the first step sees the events. Of three frames, the
    // first two get no draw function and the third draws; a stop in between ends the batch without
    // a picture.
    _runtime.Step(std::exchange(_input, {}), frame == frames ? draw : nullptr);
  }
}

void Application::Draw() {
  _renderer.Draw(_runtime, _runtime.ScreenPixelWidth(), _runtime.ScreenPixelHeight());
  _renderer.CopyToWindow();
  _window.Present();
}

}  // namespace app
