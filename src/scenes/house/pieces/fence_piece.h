#pragma once

#include <vector>

#include "scenes/house/house_piece.h"
#include "scenes/models/fences.h"

namespace scenes {

/// A low fence around the front yard, open at the path. "style": "picket", "ranch", "stone_and_iron" or "rope".
/// "steering": "drag" or "joystick".
class FencePiece : public HousePiece {
 public:
  FencePiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  void FitInto(const Yard& finished, const Yard& soFar) override;

 private:
  /// Panels that join one another.
  using Run = std::vector<engine::Place>;

  /// Leaves a gap wherever something stands on the line.
  void LayOut(const std::vector<engine::Vec3>& corners, const Yard& yard);
  engine::MeshBuilder Panel(bool closesRun, bool distant) const;
  void AddWhole(engine::MeshBuilder& model, bool distant) const;

  HouseShape _shape;
  FenceStyle _style;
  bool _joystick;
  engine::Bounds _yard;
  std::vector<Run> _runs;
};

}  // namespace scenes
