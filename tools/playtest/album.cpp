#include "playtest/album.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/draw/ui_pass.h"
#include "playtest/bot.h"
#include "playtest/report.h"

namespace playtest {

using namespace engine;

constexpr int kFramesBetweenPictures = 150;
constexpr int kMostPicturesOfAChore = 8;

Album::Album(std::string folder) : _folder(std::move(folder)), _window({.hidden = true}) {
  _renderer.AddOverlay(MakeUiPass());
}

void Album::Consider(const Bot& bot, Report& report) {
  const int since = bot.ChoreAge() - (Bot::kLookFrames - 1);
  if (since < 0 || since % kFramesBetweenPictures != 0 || since / kFramesBetweenPictures >= kMostPicturesOfAChore)
    return;

  Runtime& runtime = Runtime::Current();
  const auto draw = [&] {
    _renderer.Draw(runtime, runtime.ScreenPixelWidth(), runtime.ScreenPixelHeight());
    _renderer.Finish();
  };
  // The first drawing uploads what has come into view since the last picture, which in play is spread over many frames.
  draw();
  const platform::SystemClock stopwatch;
  draw();
  report.drawMs.Add(stopwatch.Seconds() * 1000);
  report.trianglesMax = std::max(report.trianglesMax, _renderer.Statistics().triangles);
  report.drawCallsMax = std::max(report.drawCallsMax, _renderer.Statistics().drawCalls);

  std::string name = bot.ChoreName();
  std::ranges::replace(name, ' ', '_');
  _renderer.SavePng(fmt::format("{}/{:04}-{}.png", _folder, ++_pictures, name));
}

}  // namespace playtest
