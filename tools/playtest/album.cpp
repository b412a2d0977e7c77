#include "playtest/album.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/ui/draw/ui_pass.h"
#include "benchmarks/bare/bare_boxes.h"
#include "playtest/bot.h"
#include "playtest/report.h"
#include "playtest/stopwatch.h"

namespace playtest {

using namespace engine;

constexpr int kFramesBetweenPictures = 150;
constexpr int kMostPicturesOfAChore = 8;

Album::Album(std::string folder, int sampleInterval)
    : _folder(std::move(folder)), _sampleInterval(sampleInterval), _window({.hidden = true}) {
  _renderer.AddOverlay(MakeUiPass());
}

Album::~Album() = default;

// An untimed drawing comes before each timed one. It uploads what has come into view since the last, which in play is
// spread over many frames.
void Album::Consider(const Bot& bot, Report& report) {
  if (_sampleInterval > 0) {
    const std::int64_t frame = Runtime::Current().Frame();
    if (frame % _sampleInterval == 0) {
      DrawTimed(bot, report);
    } else if ((frame + 1) % _sampleInterval == 0) {
      Draw();
    }
  }
  if (!WantsPicture(bot)) return;

  Draw();
  if (_sampleInterval == 0) DrawTimed(bot, report);
  std::string name = bot.ChoreName();
  std::ranges::replace(name, ' ', '_');
  _renderer.SavePng(fmt::format("{}/{:04}-{}.png", _folder, ++_pictures, name));
}

bool Album::WantsPicture(const Bot& bot) const {
  const int since = bot.ChoreAge() - (Bot::kLookFrames - 1);
  return !_folder.empty() && since >= 0 && since % kFramesBetweenPictures == 0 &&
         since / kFramesBetweenPictures < kMostPicturesOfAChore;
}

void Album::Draw() {
  Runtime& runtime = Runtime::Current();
  _renderer.Draw(runtime, runtime.ScreenPixelWidth(), runtime.ScreenPixelHeight());
  _renderer.Finish();
}

// The frame and its bare counterpart are each drawn twice, by turns, and the faster of each pair is compared: on a busy
// machine one drawing of either may wait for a processor, and it would be the machine's delay, not the drawing's, that
// the ratio measured.
void Album::DrawTimed(const Bot& bot, Report& report) {
  const Stopwatch stopwatch;
  Draw();
  const double milliseconds = stopwatch.Milliseconds();
  const RenderStatistics statistics = _renderer.Statistics();
  double bareMilliseconds = DrawBare(statistics.triangles);
  const Stopwatch again;
  Draw();
  const double fastest = std::min(milliseconds, again.Milliseconds());
  bareMilliseconds = std::min(bareMilliseconds, DrawBare(statistics.triangles));
  report.drawMs.Add(milliseconds);
  report.fastestDrawMs.Add(fastest);
  report.bareDrawMs.Add(bareMilliseconds);
  report.trianglesMax = std::max(report.trianglesMax, statistics.triangles);
  report.drawCallsMax = std::max(report.drawCallsMax, statistics.drawCalls);
  report.AddDraw({.milliseconds = fastest,
                  .bareMilliseconds = bareMilliseconds,
                  .frame = Runtime::Current().Frame(),
                  .chore = bot.ChoreName(),
                  .statistics = statistics});
}

double Album::DrawBare(int triangles) {
  const Runtime& runtime = Runtime::Current();
  const int width = runtime.ScreenPixelWidth();
  const int height = runtime.ScreenPixelHeight();
  if (!_bare || width != _bareWidth || height != _bareHeight) {
    _bare = std::make_unique<benchmarks::BareBoxes>(width, height);
    _bareWidth = width;
    _bareHeight = height;
    _bare->Draw(triangles);
  }
  const Stopwatch stopwatch;
  _bare->Draw(triangles);
  return stopwatch.Milliseconds();
}

}  // namespace playtest
