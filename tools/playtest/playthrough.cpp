/*
 * Runs the game frame by frame on a virtual clock and fills the report as it goes. PlayUntil
 * alternates the bot's move with Step, which advances the clock, feeds the hand's events to the
 * runtime and gives the time spent to Measure. Event handlers add to the report and set the load
 * flags, which Measure takes and clears once per frame. They also note the frame of the last
 * progress, from which PlayUntil tells a stall.
 */
#include "playtest/playthrough.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/http.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "engine/scene/scenes.h"
#include "game/building/framework/building_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/economy/currency_service.h"
#include "game/publisher/game/default_response.h"
#include "game/ui/panels/ui.h"
#include "scenes/start_game.h"
#include "playtest/album.h"
#include "playtest/monkey.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

/// No phase, scene or plot begins or ends for this long.
constexpr int kStallFrames = 150 * kFramesPerSecond;
/// A finished plot's popups follow one another well within this.
constexpr int kCalmFrames = kFramesPerSecond / 2;
constexpr std::size_t kEventsKept = 12;
constexpr int kGameSceneIndex = 1;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// Whether a popup is open that does not belong to the next house.
bool IsPlotBeingWoundUp() {
  if (!UI::IsPopupOpen()) return false;
  const int panel = UI::Instance()->CurrentPanelId();
  return panel != panels::kSelectMenu && panel != panels::kChoicePopup && panel != panels::kResources;
}

}  // namespace

// Members are built in the order of the class, not of this list. The report therefore exists
// before the log listener that writes to it, and the clock before the runtime that uses it, so
// errors logged while the runtime is being made are counted too.
Playthrough::Playthrough(const PlaythroughOptions& options)
    : _logListener([this](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::kError) _report.errors.emplace_back(line);
      }),
      _album(options.screenshots.empty() && options.drawInterval == 0
                 ? nullptr
                 : std::make_unique<Album>(options.screenshots, options.drawInterval, options.blockCounts)),
      _stopwatch(options.timing),
      _runtime(
          {.dataDir = options.dataDir, .settings = options.settings, .clock = _clock, .developer = options.developer},
          options.seed),
      _bot({.seed = options.seed, .newcomer = options.newcomer}) {
  _runtime.SetScreenPixels(options.size.width, options.size.height);
  if (!options.remote.empty()) DefaultResponse::Override(platform::ParseJson(options.remote));
  // Added before the game starts, so that its first scene is not missed.
  Slot<Scenes>().Loaded.Add(_runtime, [this](const SceneInfo& scene) {
    _loadedScene = true;
    _lastProgressFrame = _runtime.Frame();
    if (scene.buildIndex > kGameSceneIndex) ++_report.farmingTrips;
    // The first scene to load starts the other listeners; the exchange keeps later scenes from
    // adding them again.
    if (!std::exchange(_listening, true)) Listen();
  });
  scenes::StartGame(_runtime);
  // The launch time starts with what the constructor has used since the stopwatch was made.
  // Measure adds the frames that follow.
  _launchMs = _stopwatch.Milliseconds();
}

Playthrough::~Playthrough() = default;

void Playthrough::Listen() {
  EventManager::Instance().Emitting.Add(_runtime, [this](std::string_view name) {
    // Only an immediate repeat is dropped: A, A, B, A is kept as A, B, A.
    if (!_lastEvents.empty() && _lastEvents.back() == name) return;
    if (_lastEvents.size() == kEventsKept) _lastEvents.pop_front();
    _lastEvents.emplace_back(name);
  });
  EventManager::StartListening(events::kHouseLoadEnd, _runtime, [this] { _loadedHouse = true; });
  // A change of city is treated as a scene load, which keeps its frame out of the step times.
  EventManager::StartListening(events::kCityChanged, _runtime, [this] { _loadedScene = true; });
  EventManager::StartListening(events::kRestartGame, _runtime,
                               [this] { _report.peakMegabytesAtRestarts.push_back(PeakMemoryMegabytes()); });
  EventManager::StartListening(events::kPhaseEnded, _runtime, [this](const EventData& phase) {
    _lastProgressFrame = _runtime.Frame();
    _report.phases.emplace_back(PhaseKeyName(phase.As<BuildPhase>()->KeyPhase()));
  });
  EventManager::StartListening(events::kOnEndBuildManager, _runtime, [this](const EventData& house) {
    _report.plots.push_back(house.As<BuildingManager>()->LAND_ID());
  });
}

bool Playthrough::FinishPlots(int count) {
  // The goal counts from the plots already finished: with 3 in the report and a count of 2, play
  // goes on until there are 5.
  const auto goal = std::ssize(_report.plots) + count;
  if (!PlayUntil([&] { return _report.launchMs > 0 && std::ssize(_report.plots) >= goal; })) return false;

  // The bot must not start another plot while the popups of the last one are being closed. The
  // taste is set back below even when the wait has stalled.
  _bot.GetTaste().startsPlots = false;
  int calm = 0;
  const bool woundUp = PlayUntil([&] {
    // Each popup sets the count back to zero, so a short gap between two of them does not pass for
    // the end.
    calm = IsPlotBeingWoundUp() ? 0 : calm + 1;
    return calm > kCalmFrames;
  });
  _bot.GetTaste().startsPlots = true;
  return woundUp;
}

bool Playthrough::PlayUntil(const std::function<bool()>& condition) {
  // Every call gets a full stall allowance, however long ago the last progress was.
  _lastProgressFrame = _runtime.Frame();
  // The condition is asked once before each frame, so one that already holds returns true without
  // playing.
  while (!condition()) {
    if (_runtime.Frame() - _lastProgressFrame > kStallFrames || _runtime.GetPlatform().ExitCode()) return false;
    _bot.Play(_hand);
    Step();
  }
  return true;
}

bool Playthrough::PlayFor(double seconds) {
  return PlayUntil([end = GameTime() + seconds] { return GameTime() >= end; });
}

void Playthrough::RunMonkey(double seconds) {
  Monkey monkey(_bot.GetTaste().seed);
  // There is no stall check here; game time alone ends the loop.
  for (const double end = GameTime() + seconds; GameTime() < end;) {
    monkey.Play(_hand);
    Step();
  }
}

void Playthrough::Step() {
  // The launch waits for the services, which answer in real time.
  if (_report.launchMs == 0 && Device().Http().PendingCount() > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
  }
  double drawMs = 0;
  // Read after the sleep, so that waiting for the services is not taken for work.
  const double start = _stopwatch.Milliseconds();
  _clock->Advance(kFrameSeconds);
  // The album draws inside the runtime's step. Its time is taken out again below: a step of 20 ms
  // with 12 ms of drawing is measured as 8.
  _runtime.Step(_hand.TakeEvents(), [&] {
    if (!_album) return;
    const double drawStart = _stopwatch.Milliseconds();
    _album->Consider(_bot, _report);
    drawMs = _stopwatch.Milliseconds() - drawStart;
  });
  Measure(_stopwatch.Milliseconds() - start - drawMs);
  _framing.Consider(_bot.ChoreName(), _report);
  // Comes last, so that listeners find this frame already in the report.
  Stepped();
}

void Playthrough::Measure(double milliseconds) {
  _report.frames = _runtime.Frame();
  // Both flags are cleared even during the launch; otherwise a load there would be charged to the
  // first frame after it.
  const bool loadedScene = std::exchange(_loadedScene, false);
  const bool loadedHouse = std::exchange(_loadedHouse, false);
  if (_report.launchMs == 0) {
    // A real launch also waits for the display in each of its frames.
    _launchMs += std::max(milliseconds, kFrameSeconds * 1000);
    // A launchMs of 0 means that the launch is still going on, here as in Step and FinishPlots. It
    // must stay 0 until there is a level.
    if (GameManager::Instance() && GameManager::Instance()->CurrentLevel()) _report.launchMs = _launchMs;
    return;
  }
  if (loadedHouse) _report.houseLoadMsMax = std::max(_report.houseLoadMsMax, milliseconds);
  // Frames that load would swamp the ordinary ones, so they stay out of the histogram and of the
  // worst step by chore.
  if (!loadedHouse && !loadedScene) {
    _report.stepMs.Add(milliseconds);
    double& worst = _report.stepMsMaxByChore[_bot.ChoreName()];
    worst = std::max(worst, milliseconds);
  }
  _report.coins = CurrencyService::Instance()->Balance();
}

const Report& Playthrough::GetReport() {
  // The bot's own findings are copied in only here and anew on each call, so a reader of the
  // report has to come through this method.
  _report.houses = _bot.Ways();
  if (_bot.GetTaste().newcomer) {
    _report.idleCueMaxS = _bot.IdleCueMaxSeconds();
    _report.uncued = _bot.Uncued();
    _report.unhinted = _bot.Unhinted();
  }
  return _report;
}

std::string Playthrough::Diagnosis() const {
  std::string text = fmt::format("Stalled at frame {} in {}", _runtime.Frame(), _bot.ChoreName());
  if (const auto phase = RunningPhase()) text += fmt::format("\nPhase: {}", PhaseKeyName(phase->KeyPhase()));
  text += "\nPanels, from the top:";
  // Without a UI the panel list stays empty and the rest is still written.
  if (const auto ui = UI::Instance()) {
    for (const int panel : ui->StackedIds()) text += fmt::format(" {}", panel);
  }
  text += "\nLast events:";
  for (const std::string& event : _lastEvents) text += " " + event;
  return text;
}

}  // namespace playtest
