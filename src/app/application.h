#pragma once

#include <memory>
#include <vector>

#include "platform/audio_device.h"
#include "platform/files.h"
#include "platform/input_event.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "app/command_line.h"
#include "app/frame_pacer.h"

namespace app {

/// The game in a window: one launch, from taking the data folder to the last save.
class Application {
 public:
  /// Throws, with a message meant for the player, if the game cannot start.
  explicit Application(const CommandLine& commandLine);

  /// Plays until the window is closed, a stop signal arrives or the game quits. Returns the exit code.
  int Run();

 private:
  bool ShouldStop();
  void GatherInput();
  void WaitWhileMinimised();
  void StepAndDraw(int frames);
  void Draw();

  // In the order in which they are needed; each outlives those below it.
  platform::Settings _settings;
  platform::DataFolder _dataFolder;
  platform::InstanceLock _lock;
  platform::LogFile _logFile;
  platform::Window _window;
  std::shared_ptr<platform::AudioDevice> _speakers;  ///< Null on a machine without sound.
  engine::Runtime _runtime;
  engine::Renderer _renderer;

  FramePacer _pacer;
  std::vector<platform::InputEvent> _input;  ///< Gathered for the next frame.
};

}  // namespace app
