#pragma once

#include "scenes/house/house_piece.h"

namespace scenes {

/// A kennel that the drill puts together, and its dog. "at": its spot in the yard; "color": its roof's.
class DogHousePiece : public HousePiece {
 public:
  DogHousePiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  void ClaimGround(Yard& yard) const override;

 private:
  platform::ContentNode _field;
  engine::Vec3 _spot;
  engine::Color _roofColor;
};

}  // namespace scenes
