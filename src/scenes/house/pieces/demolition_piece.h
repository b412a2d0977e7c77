#pragma once

#include "platform/content_node.h"
#include "scenes/house/house_piece.h"
#include "scenes/house/house_shape.h"

namespace scenes {

/// An old house that has to go before anything is built. "windows": how many are smashed first, from 0 to 2.
class DemolitionPiece : public HousePiece {
 public:
  DemolitionPiece(const platform::ContentNode& entry, const HouseShape& shape);
  void Build(HouseSite& site) const override;

 private:
  int _windows;
};

}  // namespace scenes
