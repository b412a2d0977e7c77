#pragma once

#include <vector>

#include "scenes/house/house_piece.h"
#include "scenes/house/phase_rig.h"

namespace scenes {

struct Area;

/// The foundation's blocks, lip and all, from the ground to the floor.
engine::Bounds FoundationSlab(const HouseShape& shape);
/// The ground that a standing foundation hides from every view.
Area FoundationFootprint(const HouseShape& shape);

/// What the three tiled pieces share. An entry may set "steering" to "drag", "joystick", "hold" or "walled".
class TiledPiece : public HousePiece {
 protected:
  TiledPiece(const platform::ContentNode& entry, const HouseShape& shape);

  HouseShape _shape;
  Steering _steering;
};

/// The path to the front door and along the front wall. "looks": of the sidewalk's.
class SidewalkPiece : public TiledPiece {
 public:
  SidewalkPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  std::vector<PieceOffer> Offers() const override;

 private:
  std::vector<engine::Ref<game::ItemSelect>> _looks;
};

/// The slab of stone blocks on which the house stands.
class FoundationPiece : public TiledPiece {
 public:
  FoundationPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
};

/// The ground floor's tiles. "looks": of the floor's.
class FloorPiece : public TiledPiece {
 public:
  FloorPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  std::vector<PieceOffer> Offers() const override;

 private:
  std::vector<engine::Ref<game::ItemSelect>> _looks;
};

}  // namespace scenes
