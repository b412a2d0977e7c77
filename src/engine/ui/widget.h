#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect.h"

namespace engine {

/// Gives an object under a canvas its rectangle. An object without one fills its parent.
///
/// The anchors are shares of the parent's rectangle, and the object's local x and y are the anchored position: the
/// pivot's distance from the anchors. The object's local scale and its roll apply around the pivot, so local move,
/// scale and rotate tweens all work on widgets. Layout is worked out when asked for and is never stale.
class Widget : public Component {
 public:
  // Set by the scene.
  Vec2 _anchorMin = anchor::kCenter;
  Vec2 _anchorMax = anchor::kCenter;
  Vec2 _pivot = anchor::kCenter;
  Vec2 _size{0, 0};             ///< Added to the distance between the anchors.
  bool _fitWidth = false;       ///< Grows as wide as the label or layout group on this object needs.
  bool _fitHeight = false;      ///< Likewise the height.
  bool _ignoreLayout = false;   ///< Keeps its anchors under a layout group.
  bool _blocksPointer = false;  ///< Hides what lies under it from presses, as controls always do.
  bool _clips = false;          ///< What it holds is drawn and pressed only inside its rectangle.
  float _alpha = 1;             ///< Opacity of this object and all under it.
  Ref<Object> _worldAnchor;     ///< When set, the anchors are replaced by where the camera sees this object.

  /// Sets both anchors and the pivot to `point` and the anchored position to `offset`.
  Widget& Pin(Vec2 point, Vec2 offset = {0, 0});
  /// Fills the parent but for `margins`.
  Widget& Stretch(Insets margins = {});
  Widget& Resize(Vec2 size);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size it is laid out at, in canvas units, before its own scale.
  Vec2 Size() const;

  /// Where it is on the logical screen, shown or not.
  Rect ScreenRect() const;
  /// Moves the pivot onto a point of the logical screen.
  void SetScreenPosition(Vec2 point);
  /// Whether a press at a point of the logical screen would land on this widget or on one that it holds.
  bool IsReachableAt(Vec2 point) const;
  /// The same for a press on its middle.
  bool IsReachable() const { return IsReachableAt(ScreenRect().Center()); }
};

/// Changes the widget's opacity from what it is now.
Tween FadeTo(Widget& widget, float alpha, float seconds);

}  // namespace engine
