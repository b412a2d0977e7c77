#include "playtest/album.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/ui/draw/ui_pass.h"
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

// An untimed drawing comes before each timed one. It uploads what has come into view since the last, which in play is
// spread over many frames.
void Album::Consider(const Bot& bot, Report& report) {
  if (_sampleInterval > 0) {
    const std::int64_t frame = Runtime::Current().Frame();
    if (frame % _sampleInterval == 0) {
      DrawTimed(report);
    } else if ((frame + 1) % _sampleInterval == 0) {
      Draw();
    }
  }
  if (!WantsPicture(bot)) return;

  Draw();
  if (_sampleInterval == 0) DrawTimed(report);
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

void Album::DrawTimed(Report& report) {
  const Stopwatch stopwatch;
  Draw();
  report.drawMs.Add(stopwatch.Milliseconds());
  report.trianglesMax = std::max(report.trianglesMax, _renderer.Statistics().triangles);
  report.drawCallsMax = std::max(report.drawCallsMax, _renderer.Statistics().drawCalls);
}

}  // namespace playtest
