/*
 * Walks the object tree of every listed canvas and paints an object before its children. The state
 * goes down by value, so the scale, alpha, grey and clip that an object adds reach its descendants
 * but not its siblings.
 */
#include "engine/ui/draw/paint_canvases.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/entrance.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kGreyedOut = 0.85F;
/// Pictures are stretched up to this much before they are rasterised again at twice the size.
constexpr float kLongestStretch = 1.3F;

/// `state` with what the object's own components add to it.
PaintState Dressed(const Object& object, PaintState state) {
  if (const Ref<Button> button = object.Find<Button>()) {
    state.placement = state.placement.Scaled(button->DipScale());
    if (button->_greysOut && !button->Interactable()) state.grey = kGreyedOut;
  }
  if (const Ref<Entrance> entrance = object.Find<Entrance>()) {
    state.placement = state.placement.Scaled(entrance->Scale());
    // The offset is in the object's own units, so it is mapped through the placement that was just
    // scaled and becomes the new origin.
    state.placement.origin = state.placement.ToScreen(entrance->Offset());
    state.alpha *= entrance->Alpha();
  }
  if (const Ref<Widget> widget = object.Find<Widget>()) {
    state.alpha *= widget->_alpha;
    // Intersecting means that a nested clip can narrow the inherited one but not widen it.
    if (widget->_clips) state.clip = state.clip.Intersected(state.placement.ScreenRect());
  }
  const float stretch = glm::length(state.placement.axes[1]) / Canvas::Scale() / kLongestStretch;
  // Rounded up to a power of two, so a scale that is animated asks the atlas for few sizes. A
  // stretch of 2 divided by 1.3 is about 1.54 and gives a detail of 2; up to 1.3 it stays 1.
  state.detail = std::exp2(std::ceil(std::log2(std::max(stretch, 1.0F))));
  return state;
}

void PaintTree(Painter& painter, const Object& object, PaintState state) {
  state = Dressed(object, state);
  // Descendants go too: alpha is multiplied down the tree, and the painter divides by the lengths
  // of the axes, which a collapsed placement may have as zero.
  if (state.alpha <= 0 || glm::determinant(state.placement.axes) == 0) return;
  if (const Ref<Graphic> graphic = object.Find<Graphic>(); graphic && graphic->IsEnabled()) {
    painter.SetState(state);
    painter.SetTint(graphic->_tint);
    graphic->Paint(painter, state.placement.rect);
  }
  // Kept aside because `state.placement` is overwritten for each child.
  const Placement placement = state.placement;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.Child(i);
    if (!IsShownWithParent(child)) continue;
    state.placement = Place(child, placement);
    PaintTree(painter, child, state);
  }
}

}  // namespace

Painter PaintCanvases(Atlas& atlas, int pixelHeight) {
  Painter painter(atlas, static_cast<float>(pixelHeight) / kScreenHeight);
  for (const Ref<Canvas>& canvas : Slot<UiSystem>().Canvases()) {
    PaintTree(painter, canvas->GetObject(), {CanvasPlacement(), {{0, 0}, ScreenSize()}});
  }
  return painter;
}

}  // namespace engine
