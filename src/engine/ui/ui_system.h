#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace engine {

/// Knows the shown canvases and hands the pointer to their controls. Reached through `Slot<UiSystem>()`.
class UiSystem : public FrameSystem {
 public:
  void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
  void Remove(Canvas& canvas);
  /// Back to front; of equal sort orders the older canvas is behind.
  std::vector<Ref<Canvas>> Canvases() const;

  /// The topmost control or blocking widget at a point of the logical screen. None where a press reaches the world.
  Ref<Object> ObjectAt(Vec2 point) const;

  void OnWidgetInput() override;

 private:
  void Press(Vec2 point);
  void Drag(Vec2 point);
  void Release(bool inside);

  std::vector<Ref<Canvas>> _canvases;
  Ref<Control> _pressed;
  Vec2 _pressPoint{0, 0};
};

}  // namespace engine
