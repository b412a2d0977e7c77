#pragma once

#include <vector>

#include "scenes/house/house_piece.h"

namespace scenes {

/// The overgrown front yard, to be mown. It is best placed before the other yard pieces, and spares those that
/// already stand.
class LawnPiece : public HousePiece {
 public:
  LawnPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void FitInto(const Yard& finished, const Yard& soFar) override;

 private:
  HouseShape _shape;
  engine::Bounds _lawn;
  std::vector<engine::Bounds> _bare;
};

}  // namespace scenes
