#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/log.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// Counts the warnings and errors logged since it was enabled.
class LogNotification : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Label> _warning;
  engine::Ref<engine::Label> _error;

  void ResetLogCount();

 private:
  void OnEnable() override;
  void OnDisable() override { _listener.reset(); }

  void ShowCounts() const;

  int _warningCounter = 0;
  int _errorCounter = 0;
  std::optional<platform::LogListener> _listener;
};

/// The memory that the game holds, in whole MiB.
class UsedMemory : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Label> _currentUsedMemory;

  /// Less than 1 MiB leaves the label as it is.
  void Show(std::size_t bytes) const;

 private:
  void OnUpdate() override;
};

/// The frame rate, from the real length of the last frame.
class FPS : public engine::Component {
 public:
  // Set by the scene.
  float timeUpdate = 0.25F;  ///< Seconds between readings.
  engine::Ref<engine::Label> _tmp;

 private:
  void OnStart() override;
  void OnUpdate() override;

  int fps = 0;
  double _frameStart = 0;
  double _nextReading = 0;
};

/// Whether the house being built has taken longer than the game's limit; empty while no house body is built.
class BuildTime : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Label> _label;

  static constexpr std::string_view kInTime = "in time";
  static constexpr std::string_view kOverTime = "over time";

 private:
  void OnUpdate() override;
};

class ProjectVersion : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Label> _version;

 private:
  void OnStart() override;
};

/// Makes the label on its object a scratch pad that any code can write to.
class DebugText : public engine::Component {
 public:
  static constexpr int maxLenghtString = 40;  ///< In lines.

  /// Adds a line. A full pad is emptied.
  static void RedrawText(std::string_view line);
  static void SetText(std::string_view text);

 private:
  void OnCreate() override;
};

}  // namespace game
