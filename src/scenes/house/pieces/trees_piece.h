#pragma once

#include <vector>

#include "scenes/house/house_piece.h"

namespace scenes {

class LookCatalog;

/// Trees that the player chooses and plants. "at": one or two spots in the yard. "looks": of the tree's.
class TreesPiece : public HousePiece {
 public:
  TreesPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  std::vector<PieceOffer> Offers() const override;
  void ClaimGround(Yard& yard) const override;

 private:
  struct Planting {
    game::TypePhaseKey key;
    engine::Vec3 spot;
    platform::ContentNode field;
  };

  std::vector<engine::Ref<game::ItemSelect>> _looks;
  std::vector<Planting> _plantings;
};

void AddTreeLooks(LookCatalog& catalog);

}  // namespace scenes
