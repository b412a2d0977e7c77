#pragma once

#include "platform/content_node.h"
#include "scenes/house/house_piece.h"
#include "scenes/house/house_shape.h"

namespace scenes {

/// The trough in the front yard, in which water and cement are mixed. It stays there, full, for the walls. An entry may
/// set "mixing" to "hold" (the default: each tool works while it is held) or to "tap_and_pour" (each tool is tapped to
/// bring it and held to pour, the mixer is stirred by dragging, and a knife takes the first mortar with one tap).
class MortarPiece : public HousePiece {
 public:
  MortarPiece(const platform::ContentNode& entry, const HouseShape& shape);
  void Build(HouseSite& site) const override;

 private:
  void BuildTapAndPour(HouseSite& site) const;

  engine::Vec3 _place;
  bool _tapAndPour;
};

}  // namespace scenes
