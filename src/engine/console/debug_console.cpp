/*
 * Keeps the options, two capped lists of lines and a queue of requests; Run and Set only look an
 * option up and queue a copy of its function, which OnWidgetInput later calls.
 */
#include "engine/console/debug_console.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/platform.h"
#include "engine/core/failure.h"

namespace engine {

using platform::LogLevel;

namespace {

// Only neighbours merge: A, A, B, A becomes A twice, B, A.
void Append(std::deque<ConsoleLine>& lines, std::string_view text, LogLevel level) {
  if (!lines.empty() && lines.back().text == text && lines.back().level == level) {
    ++lines.back().count;
    return;
  }
  if (lines.size() == DebugConsole::kLinesKept) lines.pop_front();
  lines.push_back({std::string(text), level});
}

}  // namespace

void DebugConsole::Start(std::vector<ConsoleOption> options) {
  _options = std::move(options);
  _logListener.emplace([this](LogLevel level, std::string_view line) { Append(_log, line, level); });
  Device().ShowDeveloperTools();
  Started();
}

void DebugConsole::Run(std::string_view option) {
  _asked.push_back(Find(option).run);
}

void DebugConsole::Set(std::string_view option, int value) {
  _asked.emplace_back([set = Find(option).set, value] { set(value); });
}

void DebugConsole::AddGameEvent(std::string_view text) {
  Append(_gameEvents, text, LogLevel::kInfo);
}

void DebugConsole::OnWidgetInput() {
  // The queue is emptied before it is walked, so work that calls Run or Set queues for the next
  // frame instead of growing the list under the loop.
  for (const auto& work : std::exchange(_asked, {})) Guarded(work);
}

const ConsoleOption& DebugConsole::Find(std::string_view name) const {
  const auto found = std::ranges::find(_options, name, &ConsoleOption::name);
  if (found == _options.end()) throw std::invalid_argument("The console has no option " + std::string(name));
  return *found;
}

}  // namespace engine
