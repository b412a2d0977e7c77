#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content_node.h"
#include "engine/render/mesh_builder.h"
#include "game/building/framework/phase_keys.h"
#include "game/ui/choice/item_select.h"
#include "scenes/house/house_shape.h"
#include "scenes/house/yard.h"

namespace game {
class Land;
}

namespace scenes {

class HouseSite;

/// A choice that the default remote document lists for a plot. Tiles and walls ask only when theirs is listed.
struct PieceOffer {
  game::TypePhaseKey phase;
  std::vector<engine::Ref<game::ItemSelect>> looks;
  std::string selection = {};  ///< For a phase with several choices: the selection id, which then stands for the phase.
};

/// One entry of a house's "phases": a part of the house and the work that makes it. Its constructor takes the entry and
/// the house's shape and reads all that it needs, so that a mistake shows at launch with its file and field.
class HousePiece {
 public:
  virtual ~HousePiece() = default;

  /// Adds its phases, their tools and its finished look to a house that is about to be played.
  virtual void Build(HouseSite& site) const = 0;
  /// Adds what it leaves standing to the one simple mesh that shows the house on the map, in the looks that the plot
  /// has stored. Nothing that is out of sight belongs there, and a whole house has some 4,000 triangles.
  virtual void AddToMapModel(engine::MeshBuilder& /*model*/, const game::Land& /*land*/) const {}
  virtual std::vector<PieceOffer> Offers() const { return {}; }

  /// Takes the ground on which it stands, if that is in the yard. Called once, when it has been read.
  virtual void ClaimGround(Yard& /*yard*/) const {}
  /// For a piece that fills what the others leave free. Called once, with the yard as it is when the house is
  /// finished and as it is when this piece's turn comes.
  virtual void FitInto(const Yard& /*finished*/, const Yard& /*soFar*/) {}
};

using HousePiecePtr = std::shared_ptr<const HousePiece>;

}  // namespace scenes
