#pragma once

#include <string>

#include "platform/window.h"
#include "engine/render/renderer.h"

namespace playtest {

class Bot;
struct Report;

/// Draws some of the frames of a run, to keep them as pictures or to time the drawing.
class Album {
 public:
  /// With a `folder` it takes pictures of every chore: one as the bot looks at it, and more while it works. With a
  /// `sampleInterval` it times one frame in that many, whatever is going on; without, it times the pictures.
  Album(std::string folder, int sampleInterval);

  /// At the point of a frame at which it can be drawn.
  void Consider(const Bot& bot, Report& report);

 private:
  bool WantsPicture(const Bot& bot) const;
  void Draw();
  void DrawTimed(Report& report);

  std::string _folder;
  int _sampleInterval;
  platform::Window _window;
  engine::Renderer _renderer;
  int _pictures = 0;
};

}  // namespace playtest
