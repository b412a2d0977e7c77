#pragma once

#include <string>

#include "platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace test {

/// Draws the running launch, widgets included, without a display. Keep one for a series of pictures: it holds the GL
/// context and the compiled shaders. Only one may exist at a time.
class Photographer {
 public:
  /// Also sets the launch's screen to this size. Widgets take their new places with the next step.
  explicit Photographer(int width = 540, int height = 960);

  /// (0, 0) is the bottom left pixel.
  engine::Texture Take();
  void Save(const std::string& pngPath);
  /// Of the last picture.
  const engine::RenderStatistics& Statistics() const { return _renderer.Statistics(); }

 private:
  int _width;
  int _height;
  platform::Window _window;
  engine::Renderer _renderer;
};

/// One picture of the running launch, at the size of its screen (see `Runtime::SetScreenPixels`).
engine::Texture Screenshot();
void SaveScreenshot(const std::string& pngPath);

}  // namespace test
