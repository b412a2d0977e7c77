#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "scenes/city/themes/landscape.h"

namespace scenes {

/// Marks the ground under its object as covered for good while the object is active, so that the lawn leaves it
/// undrawn: software GL pays nearly in full for every hidden pixel.
class GroundCover : public engine::Component {
 public:
  // Set by the scene.
  Area _area;  ///< In the object's own x and z; the object stands unturned.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A plot's lawn, drawn in stripes, and only where nothing covers it.
class Lawn : public engine::Component {
 public:
  /// Shows `stripes` on the object's `MeshRenderer`, less what stands on them now and later.
  void Lay(std::vector<LawnStripe> stripes);
  /// Remakes the mesh without what `covers` hold.
  void Recut(const std::vector<Area>& covers);

 private:
  void OnEnable() override;

  std::vector<LawnStripe> _stripes;
};

/// What is left of `area` with `hole` cut out of it, in at most four rectangles.
std::vector<Area> CutOut(const Area& area, const Area& hole);

}  // namespace scenes
