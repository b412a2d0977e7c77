#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/window.h"
#include "engine/render/renderer.h"

namespace benchmarks {
class BareBoxes;
}

namespace playtest {

class Bot;
struct Report;

/// Draws some of the frames of a run, to keep them as pictures or to time the drawing.
class Album {
 public:
  /// With a `folder` it takes pictures of every chore: one as the bot looks at it, and more while it works. With a
  /// `sampleInterval` it times one frame in that many, whatever is going on; without, it times the pictures. Each
  /// timed frame is followed by a bare drawing of as many triangles, timed too, to measure it against. With a
  /// `blockCounts` file it writes there what each timed frame and its bare twin give the rasteriser to shade.
  Album(std::string folder, int sampleInterval, const std::string& blockCounts = {});
  Album(const Album&) = delete;
  Album& operator=(const Album&) = delete;
  ~Album();

  /// At the point of a frame at which it can be drawn.
  void Consider(const Bot& bot, Report& report);

 private:
  bool WantsPicture(const Bot& bot) const;
  void Draw();
  void DrawTimed(const Bot& bot, Report& report);
  double DrawBare(int triangles);
  void CountBlocks(const Bot& bot, int triangles, double milliseconds, double bareMilliseconds);

  std::string _folder;
  int _sampleInterval;
  platform::Window _window;
  engine::Renderer _renderer;
  std::unique_ptr<benchmarks::BareBoxes> _bare;
  int _bareWidth = 0;
  int _bareHeight = 0;
  int _pictures = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _blockCounts{nullptr, &std::fclose};
};

}  // namespace playtest
