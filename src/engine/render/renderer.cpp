/*
 * Draws a frame into an offscreen target that can then be shown, read back or saved. `Draw` fits
 * the target to the size asked for, paints the world and then the overlays, and develops the
 * portraits found to be blank on the way. If there were any, it draws the whole picture a second
 * time. The painter, its textures and the targets are shared by all these steps through `State`.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/gl/world_painter.h"
#include "engine/render/png.h"

namespace engine {
namespace {

constexpr int kPortraitSize = 256;

}  // namespace

struct Renderer::State {
  void DrawPicture(Runtime& runtime) {
    const int width = picture.Width();
    const int height = picture.Height();
    const OverlayFrame frame{runtime, width, height, painter.Textures()};
    CoveredRows covered;
    // Every overlay prepares before the world is painted, because the painter is told which rows
    // they cover. Each edge keeps its largest value: bottom 40, top 0 and bottom 10, top 25 give
    // 40 and 25.
    for (const std::unique_ptr<OverlayPass>& overlay : overlays) {
      const CoveredRows rows = overlay->Prepare(frame);
      covered = {std::max(covered.bottom, rows.bottom), std::max(covered.top, rows.top)};
    }
    statistics = painter.Paint(ShootWorld(picture.Aspect()), picture, covered);
    for (const std::unique_ptr<OverlayPass>& overlay : overlays) {
      overlay->Draw(frame);
      // Keeps GL state that one overlay has changed from reaching the next.
      ResetGlState();
    }
  }

  /// Returns how many portraits were waiting.
  int DevelopPortraits() {
    const auto portraits = painter.Textures().TakeBlankPortraits();
    // All portraits share one studio target, so each is read back before the next is painted.
    for (const std::shared_ptr<Portrait>& portrait : portraits) {
      painter.Paint(ShootPortrait(*portrait), portraitStudio);
      portrait->Develop(portraitStudio.ReadPixels());
    }
    return static_cast<int>(portraits.size());
  }

  // Members are destroyed in reverse order, so the overlays go before the painter whose textures
  // they are handed.
  WorldPainter painter;
  RenderTarget picture{1, 1};
  RenderTarget portraitStudio{kPortraitSize, kPortraitSize};
  std::vector<std::unique_ptr<OverlayPass>> overlays;
  RenderStatistics statistics;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}

// Defined here because the unique pointer can delete `State` only where it is complete.
Renderer::~Renderer() = default;

void Renderer::AddOverlay(std::unique_ptr<OverlayPass> overlay) {
  _state->overlays.push_back(std::move(overlay));
}

void Renderer::Draw(Runtime& runtime, int pixelWidth, int pixelHeight) {
  // A size of 0 is raised to 1, as a texture read back from the picture needs at least one pixel.
  const int width = std::max(pixelWidth, 1);
  const int height = std::max(pixelHeight, 1);
  if (width != _state->picture.Width() || height != _state->picture.Height()) {
    _state->picture = RenderTarget(width, height);
  }
  _state->painter.ForgetUnused();
  // Discards the count from before, so that the one taken at the end covers this call alone.
  _state->painter.TakeUploads();
  _state->DrawPicture(runtime);
  // Only drawing tells which portraits are needed. Drawing again keeps them from popping in a frame late.
  const int portraits = _state->DevelopPortraits();
  // Drawn again once at most; portraits first needed by this second pass wait for the next `Draw`.
  if (portraits > 0) _state->DrawPicture(runtime);
  // These two are set last, because `DrawPicture` replaces the whole statistics.
  _state->statistics.portraits = portraits;
  _state->statistics.uploads = _state->painter.TakeUploads();
}

const RenderStatistics& Renderer::Statistics() const {
  return _state->statistics;
}

void Renderer::CopyToWindow() const {
  _state->picture.CopyToWindow();
}

void Renderer::Finish() const {
  glFinish();
}

Texture Renderer::ReadPixels() const {
  const Texture drawn = _state->picture.ReadPixels();
  std::vector<Pixel> opaque(drawn.Pixels().begin(), drawn.Pixels().end());
  // Whatever alpha the drawing left behind, the copy is opaque.
  for (Pixel& pixel : opaque) pixel.a = UINT8_MAX;
  return {drawn.Width(), drawn.Height(), std::move(opaque)};
}

void Renderer::SavePng(const std::string& path) const {
  // Unqualified, the name would find this member instead of the free function.
  engine::SavePng(ReadPixels(), path);
}

}  // namespace engine
