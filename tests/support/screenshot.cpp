/*
 * Renders the current Runtime through a hidden window and reads the pixels back, either with a
 * Photographer kept for many pictures or with a temporary one made for a single shot.
 */
#include "support/screenshot.h"

#include "engine/core/runtime.h"
#include "engine/render/png.h"
#include "engine/ui/draw/ui_pass.h"

namespace test {

using namespace engine;

Photographer::Photographer(int width, int height) : _width(width), _height(height), _window({.hidden = true}) {
  Runtime::Current().SetScreenPixels(width, height);
  _renderer.AddOverlay(MakeUiPass());
}

Texture Photographer::Take() {
  _renderer.Draw(Runtime::Current(), _width, _height);
  return _renderer.ReadPixels();
}

void Photographer::Save(const std::string& pngPath) {
  SavePng(Take(), pngPath);
}

Texture Screenshot() {
  const Runtime& runtime = Runtime::Current();
  // Builds and drops a whole window and renderer for this one picture.
  return Photographer(runtime.ScreenPixelWidth(), runtime.ScreenPixelHeight()).Take();
}

void SaveScreenshot(const std::string& pngPath) {
  SavePng(Screenshot(), pngPath);
}

}  // namespace test
