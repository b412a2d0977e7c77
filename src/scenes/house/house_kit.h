#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"
#include "scenes/house/house_piece.h"

namespace scenes {

/// A house as its description in content/houses gives it.
struct HousePlan {
  std::string id;  ///< The plot's id.
  int reward = 0;  ///< Coins for finishing it.
  HouseShape shape;
  std::vector<HousePiecePtr> pieces;

  /// Reads a resource such as "content/houses/cottage.json". A mistake throws `platform::ContentError`.
  static HousePlan Load(std::string_view resource);
  static HousePlan Read(const platform::ContentNode& house);
};

/// The house to be played, around its own origin.
engine::ObjectTemplate HouseTemplate(const HousePlan& plan);

// The house on the map: a new child of `parent` with one renderer, whose mesh is made whenever it is switched on.
/// It keeps whatever material it is given.
engine::Object& AddHouseGhost(engine::Object& parent, const HousePlan& plan);
/// In the looks that were chosen for its plot.
engine::Object& AddFinishedHouse(engine::Object& parent, const HousePlan& plan);

}  // namespace scenes
