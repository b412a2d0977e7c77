#pragma once

#include <vector>

#include "scenes/house/house_piece.h"
#include "scenes/models/garden.h"

namespace scenes {

/// One thing in a garden.
struct Ornament {
  engine::Place place;
  engine::MeshPtr model;
  engine::MeshPtr distantModel;  ///< For the map.
};

/// Flower borders, shrubs, a mailbox and a lamp, which spring up by themselves wherever the yard has room.
/// "style": "cottage", "seaside" or "alpine".
class GardenPiece : public HousePiece {
 public:
  GardenPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  void FitInto(const Yard& finished, const Yard& /*soFar*/) override { _yard = finished; }

 private:
  std::vector<Ornament> Ornaments() const;

  HouseShape _shape;
  GardenStyle _style;
  Yard _yard;
};

}  // namespace scenes
