#pragma once

#include "scenes/house/house_piece.h"

namespace scenes {

/// The beams and boards between the storeys of a house that has two.
class CeilingPiece : public HousePiece {
 public:
  CeilingPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;

 private:
  engine::Bounds _room;
};

/// A balcony at the upper storey's first door: its brackets grow from the wall, then the drill adds deck and railing.
class BalconyPiece : public HousePiece {
 public:
  BalconyPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;

 private:
  engine::Place _place;  ///< The door's sill at the outside of the wall; the balcony reaches toward its -z.
  float _doorHeight;
  engine::Color _trim;
};

}  // namespace scenes
