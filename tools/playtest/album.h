#pragma once

#include <string>

#include "platform/window.h"
#include "engine/render/renderer.h"

namespace playtest {

class Bot;
struct Report;

/// Takes pictures of every chore: one as the bot looks at it, and more while it works.
class Album {
 public:
  explicit Album(std::string folder);

  /// At the point of a frame at which it can be drawn.
  void Consider(const Bot& bot, Report& report);

 private:
  std::string _folder;
  platform::Window _window;
  engine::Renderer _renderer;
  int _pictures = 0;
};

}  // namespace playtest
