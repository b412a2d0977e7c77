#pragma once

#include "scenes/house/house_piece.h"

namespace scenes {

/// A garden bench, carried together part by part and then nailed. "at": its spot in the yard; "color": its frame's.
class BenchPiece : public HousePiece {
 public:
  BenchPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  void ClaimGround(Yard& yard) const override;

 private:
  void AddAssembly(HouseSite& site) const;
  void AddNailing(HouseSite& site) const;
  /// The whole bench, but for its nails.
  engine::MeshBuilder Assembled() const;

  platform::ContentNode _field;
  engine::Vec3 _spot;
  engine::Color _frameColor;
};

}  // namespace scenes
