#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "engine/core/runtime.h"
#include "engine/core/signal.h"
#include "playtest/bot.h"
#include "playtest/framing_watch.h"
#include "playtest/report.h"
#include "playtest/stopwatch.h"

namespace playtest {

class Album;

struct PlaythroughOptions {
  std::string dataDir;
  platform::Settings settings;
  std::string remote;  ///< A flat JSON object of remote keys to lay over the default document; may be empty.
  std::uint64_t seed = 1;
  bool developer = false;  ///< Plays a developer's build, with the cheat buttons and the debug widgets.
  platform::WindowSize size;
  std::string screenshots;  ///< A folder for pictures; may be empty.
  int drawInterval = 0;     ///< Draws and times one frame in this many. With 0 and no pictures nothing is drawn.
  std::string blockCounts;  ///< A file for what each timed frame gives the rasteriser to shade; may be empty.
  Stopwatch::Kind timing = Stopwatch::Kind::kWallTime;  ///< Of all but the drawing.
  bool newcomer = false;  ///< The bot waits before each move in a house, and looks for what shows it.
};

/// One launch of the real game on a virtual clock, with the bot at the pointer.
class Playthrough {
 public:
  explicit Playthrough(const PlaythroughOptions& options);
  ~Playthrough();

  /// After every frame, when it has been saved.
  engine::Signal<> Stepped;

  // These answer false when the game has stalled; `Diagnosis` then tells where.
  /// Finishes `count` more plots and claims their rewards.
  [[nodiscard]] bool FinishPlots(int count);
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition);
  /// Lets the bot play for that long in game time.
  [[nodiscard]] bool PlayFor(double seconds);

  /// Taps and drags at random for that long in game time.
  void RunMonkey(double seconds);
  /// One frame with whatever the hand was asked to do since the last.
  void Step();

  Hand& GetHand() { return _hand; }
  Bot& GetBot() { return _bot; }
  const Report& GetReport();
  /// The chore, the panel stack and the last bus events.
  std::string Diagnosis() const;

 private:
  void Listen();
  void Measure(double milliseconds);

  Report _report;
  platform::LogListener _logListener;
  std::unique_ptr<Album> _album;
  std::shared_ptr<platform::VirtualClock> _clock = std::make_shared<platform::VirtualClock>();
  Stopwatch _stopwatch;
  engine::Runtime _runtime;
  Hand _hand;
  Bot _bot;
  FramingWatch _framing;
  std::deque<std::string> _lastEvents;
  std::int64_t _lastProgressFrame = 0;
  double _launchMs = 0;
  bool _listening = false;
  bool _loadedHouse = false;  ///< In this frame.
  bool _loadedScene = false;
};

}  // namespace playtest
