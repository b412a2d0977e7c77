#pragma once

#include <vector>

#include "scenes/house/house_piece.h"
#include "scenes/house/roof/roof_layout.h"

namespace scenes {

/// Paints the roof's covering. "looks": of the paints.
class RoofPaintPiece : public HousePiece {
 public:
  RoofPaintPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  std::vector<PieceOffer> Offers() const override;

 private:
  RoofLayout _roof;
  std::vector<engine::Ref<game::ItemSelect>> _looks;
};

}  // namespace scenes
