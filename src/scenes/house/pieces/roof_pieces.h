#pragma once

#include <vector>

#include "scenes/house/house_piece.h"
#include "scenes/house/roof/cladding.h"
#include "scenes/house/roof/roof_parts.h"

namespace scenes {

/// Wall plates, gable walls and main beams, then the rafters. "choose_drill": true first offers the drill's two looks.
class RoofFramePiece : public HousePiece {
 public:
  RoofFramePiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  std::vector<PieceOffer> Offers() const override;

 private:
  RoofLayout _roof;
  std::vector<engine::Ref<game::ItemSelect>> _drills;  ///< Empty when there is no choice.
  /// Made with the plan, since the map's model of a house is made in the frame in which it is finished.
  RoofParts _forMap;
};

/// Boards over the rafters.
class RoofPlanksPiece : public HousePiece {
 public:
  RoofPlanksPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;

 private:
  RoofLayout _roof;
};

/// The covering, then its ridge, fascias and chimney. "covering": "metal", "tiles" or "shingles".
class RoofCoveringPiece : public HousePiece {
 public:
  RoofCoveringPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  /// In the plot's paint, once it has been painted.
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;

 private:
  RoofLayout _roof;
  Covering _covering;
  RoofParts _forMap;  ///< The far covering and the trim, which all the looks share.
};

}  // namespace scenes
