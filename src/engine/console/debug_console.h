#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "engine/core/runtime.h"
#include "engine/core/signal.h"

namespace engine {

enum class ConsoleTab : std::uint8_t { kOptions, kLog, kGameEvents };

/// A row of the options tab: an action, or a whole number that can be read and written.
struct ConsoleOption {
  struct Choice {
    std::string name;
    int value = 0;
  };

  std::string name;
  std::function<void()> run;
  std::function<int()> get;
  std::function<void(int)> set;
  std::vector<Choice> choices;  ///< When there are any, the number is picked from them.
};

struct ConsoleLine {
  std::string text;
  platform::LogLevel level = platform::LogLevel::kInfo;
  int count = 1;  ///< How often it came in a row.
};

/// What the developers' console holds and whether it is open; "console_pass.h" shows it. It records nothing until it is
/// started. Reached through `Slot<DebugConsole>()`.
class DebugConsole : public FrameSystem {
 public:
  static constexpr std::size_t kLinesKept = 500;

  Signal<> Started;

  /// Also puts the developer tools on offer for the rest of the launch.
  void Start(std::vector<ConsoleOption> options);
  bool IsStarted() const { return _logListener.has_value(); }

  void Open(ConsoleTab tab) { _openTab = tab; }
  void Close() { _openTab.reset(); }
  /// None while it is closed.
  std::optional<ConsoleTab> OpenTab() const { return _openTab; }

  const std::vector<ConsoleOption>& Options() const { return _options; }
  /// These take effect at the start of the next frame, where a failure is logged. They throw for an unknown name.
  void Run(std::string_view option);
  void Set(std::string_view option, int value);

  /// Oldest first.
  const std::deque<ConsoleLine>& Log() const { return _log; }
  const std::deque<ConsoleLine>& GameEvents() const { return _gameEvents; }
  void AddGameEvent(std::string_view text);

  void OnWidgetInput() override;

 private:
  const ConsoleOption& Find(std::string_view name) const;

  std::vector<ConsoleOption> _options;
  std::vector<std::function<void()>> _asked;
  std::deque<ConsoleLine> _log;
  std::deque<ConsoleLine> _gameEvents;
  std::optional<ConsoleTab> _openTab;
  std::optional<platform::LogListener> _logListener;
};

}  // namespace engine
