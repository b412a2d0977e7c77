#include "playtest/album.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/render/shot.h"
#include "engine/ui/draw/ui_pass.h"
#include "benchmarks/bare/bare_boxes.h"
#include "playtest/block_count.h"
#include "playtest/bot.h"
#include "playtest/report.h"
#include "playtest/stopwatch.h"

namespace playtest {

using namespace engine;

constexpr int kFramesBetweenPictures = 150;
constexpr int kMostPicturesOfAChore = 8;
constexpr std::size_t kKindsCounted = 8;  ///< The kinds of mesh that shade the most blocks, of each frame.

Album::Album(std::string folder, int sampleInterval, const std::string& blockCounts)
    : _folder(std::move(folder)), _sampleInterval(sampleInterval), _window({.hidden = true}) {
  _renderer.AddOverlay(MakeUiPass());
  if (!blockCounts.empty()) {
    _blockCounts.reset(std::fopen(blockCounts.c_str(), "w"));
    if (!_blockCounts) throw std::runtime_error("Cannot write " + blockCounts);
  }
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
  if (_blockCounts) CountBlocks(bot, statistics.triangles, fastest, bareMilliseconds);
}

// One line a frame: the frame's tally, its bare twin's, and the kinds of mesh that shade the most blocks. A tally is
// triangles, then blocks and pixels touched, then blocks, 4x2 strips and pixels shaded, then the pixels that the
// shaded strips hold for each pixel shaded.
void Album::CountBlocks(const Bot& bot, int triangles, double milliseconds, double bareMilliseconds) {
  const Runtime& runtime = Runtime::Current();
  const int width = runtime.ScreenPixelWidth();
  const int height = runtime.ScreenPixelHeight();
  const auto tally = [](const BlockCount::Tally& t) {
    return fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", t.triangles, t.blocks, t.pixels, t.shadedBlocks,
                       t.shadedStrips, t.shadedPixels, t.shadedPixels > 0 ? t.shadedStrips * 8 / t.shadedPixels : 0);
  };
  BlockCount game(width, height);
  game.AddShot(ShootWorld(static_cast<float>(width) / static_cast<float>(height)));
  BlockCount bare(width, height);
  bare.Add("bare", _bare->ClipCorners(triangles), DrawnFaces::kCounterClockwise);
  std::vector<std::pair<std::string, BlockCount::Tally>> kinds(game.Kinds().begin(), game.Kinds().end());
  std::ranges::sort(kinds, [](const auto& a, const auto& b) { return a.second.shadedBlocks > b.second.shadedBlocks; });
  if (kinds.size() > kKindsCounted) kinds.resize(kKindsCounted);
  std::string line = fmt::format("{} {} {:.2f} {:.2f} {} | game {} | bare {} |", runtime.Frame(), bot.ChoreName(),
                                 milliseconds, bareMilliseconds, triangles, tally(game.Total()), tally(bare.Total()));
  for (const auto& [kind, count] : kinds) line += fmt::format(" {}: {}", kind, tally(count));
  fmt::print(_blockCounts.get(), "{}\n", line);
  std::fflush(_blockCounts.get());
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
