#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"

namespace game {

class Tutor;

/// A dusty pane, with a mesh collider on the same object. It paints the finger's path into the dust's mask, marks that
/// path on a coarse grid, and switches its object off once enough of the grid is marked.
class DirtCleaner : public engine::Component {
 public:
  static constexpr engine::ShaderProperty FirstLinePosition = engine::kFirstLinePosition;
  static constexpr engine::ShaderProperty SecondLinePosition = engine::kSecondLinePosition;
  static constexpr engine::ShaderProperty PaintMap{"_CRT"};

  // Set by the scene.
  engine::RenderTexturePtr _texture;  ///< The mask, painted by `_paintableMaterial`.
  engine::RenderTexturePtr _cleanMask;
  engine::MaterialPtr _paintableMaterial;
  engine::MaterialPtr _cleanableMaterial;  ///< The pane's.
  float _desiredFillPercentage = 25;
  engine::Ref<Tutor> _tutor;
  float _brushSize = 0.045F;  ///< A cell of the grid, in texture coordinates.

  engine::Signal<> OnCleaningComplete;

  /// The marked cells at the latest count.
  float FilledPixels() const { return _filledPixels; }
  /// Ignored while cleaning is forbidden. Enough of them make the pane clean.
  void SetFilledPixels(float value);
  /// The texture coordinate that the stroke in progress has reached.
  std::optional<engine::Vec2> StrokeEnd() const;

  void AllowCleaning();
  void ForbidCleaning() { _isCleaningAllowed = false; }
  bool IsCleaningAllowed() const { return _isCleaningAllowed; }
  void SetCleanTexture();
  void SetDirtyTexture();
  /// Marks the cells of the current segment.
  void ArrayFilling();
  /// Counts the marked cells every second, until a second has begun with no stroke in progress.
  void CheckWinCondition() { StartRoutine(CountWhilePainting()); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::optional<engine::Vec2> PointerOnPane() const;
  void BeginStroke(engine::Vec2 at);
  void ExtendStroke(engine::Vec2 to);
  void EndStroke();
  void SetSegment(engine::Vec2 from, engine::Vec2 to);
  glm::ivec2 CellOf(engine::Vec2 coordinate) const;
  engine::Task CountWhilePainting();

  std::vector<engine::Vec2> _touchPosition;  ///< The previous and the current point; empty between strokes.
  int _sizeArray = 0;
  std::vector<bool> _fillData;
  float _availablePixels = 0;
  float _filledPixels = 0;
  bool _isStartPainting = false;
  bool _isCleaningAllowed = false;
  bool _allowedOnce = false;
};

}  // namespace game
