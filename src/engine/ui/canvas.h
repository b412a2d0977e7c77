#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The root of a tree of widgets. It covers the screen wherever its object stands, so it may sit under anything: a
/// canvas under another is a root of its own. Widgets are drawn depth-first, later ones on top.
///
/// A canvas unit is a unit of the logical screen, except on screens narrower than `kDesignWidth`, where the canvas
/// shrinks until that width fits.
class Canvas : public Component {
 public:
  static constexpr float kDesignWidth = 1080;

  // Set by the scene.
  int _sortOrder = 0;  ///< Higher is drawn later and pressed first. May be changed at any time.

  /// Screen units to a canvas unit.
  static float Scale();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
