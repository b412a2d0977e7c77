#pragma once

#include "scenes/house/house_piece.h"

namespace scenes {

/// The closing glide past the finished house, under confetti.
class FinalViewPiece : public HousePiece {
 public:
  FinalViewPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
};

}  // namespace scenes
