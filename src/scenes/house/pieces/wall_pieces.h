#pragma once

#include <vector>

#include "scenes/house/house_piece.h"
#include "scenes/house/pieces/trowel_rig.h"

namespace scenes {

/// The ground floor's four walls. An entry may set "looks", of the bricks'; "choice", to "house" (the default) or to
/// "wall" for a look on each; "steering", to "drag", "slide", "glide" or "hold"; and "choose_trowel", to offer the
/// second trowel.
class WallsPiece : public HousePiece {
 public:
  WallsPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  /// Up to the roof, however many storeys there are.
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  std::vector<PieceOffer> Offers() const override;

 private:
  void AddWall(HouseSite& site, Side side) const;

  HouseShape _shape;
  std::vector<engine::Ref<game::ItemSelect>> _looks;
  bool _choosesEachWall;
  TrowelSteering _steering;
  bool _offersTrowel;
};

/// The walls of a second storey, which rise by themselves, each in the look of the wall below.
class UpperStoreyPiece : public HousePiece {
 public:
  UpperStoreyPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;

 private:
  HouseShape _shape;
};

}  // namespace scenes
