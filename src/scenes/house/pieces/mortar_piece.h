#pragma once

#include "platform/content_node.h"
#include "scenes/house/house_piece.h"
#include "scenes/house/house_shape.h"

namespace scenes {

/// The trough in the front yard, in which water and cement are mixed. It stays there, full, for the walls.
class MortarPiece : public HousePiece {
 public:
  MortarPiece(const platform::ContentNode& entry, const HouseShape& shape);
  void Build(HouseSite& site) const override;

 private:
  engine::Vec3 _place;
};

}  // namespace scenes
