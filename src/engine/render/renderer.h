#pragma once

#include <memory>
#include <string>

#include "engine/render/overlay_pass.h"
#include "engine/render/texture.h"

namespace engine {

class Runtime;

/// What a picture took. The main camera's view of the world is counted apart from the sun's; the overlays are not
/// counted.
struct RenderStatistics {
  int triangles = 0;
  int drawCalls = 0;
  int shadowTriangles = 0;
  int shadowDrawCalls = 0;
  int programChanges = 0;  ///< Over both views.
  int uploads = 0;         ///< Meshes and textures copied to GL for it, the overlays' included.
  int portraits = 0;       ///< Items' pictures taken for it, each of which had the world drawn once more.
};

/// Draws what the main camera sees, and the overlays on top, into a picture of its own. Drawing never changes a run.
/// A GL ES 3 context must be current for as long as the renderer lives.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Overlays are drawn in the order in which they were added.
  void AddOverlay(std::unique_ptr<OverlayPass> overlay);

  /// Without a main camera the world is only sky.
  void Draw(Runtime& runtime, int pixelWidth, int pixelHeight);

  // These concern the picture that was drawn last.
  const RenderStatistics& Statistics() const;
  /// Copies it to the window's back buffer.
  void CopyToWindow() const;
  /// Returns once GL has really drawn it, for those who time a frame.
  void Finish() const;
  Texture ReadPixels() const;
  /// Makes the file's folder if need be. Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
