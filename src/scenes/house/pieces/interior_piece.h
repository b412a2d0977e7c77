#pragma once

#include <string>
#include <vector>

#include "scenes/house/house_piece.h"

namespace game {
class Interior;
}

namespace scenes {

class LookCatalog;

/// The ground floor's furniture, placed while the house stands open like a doll's house. "sets": one to four lists, a
/// phase each, of "sofa", "table", "armchair", "bed", "shelf" and "lamp"; each of these at most once.
class InteriorPiece : public HousePiece {
 public:
  InteriorPiece(const platform::ContentNode& entry, const HouseShape& shape);

  void Build(HouseSite& site) const override;
  std::vector<PieceOffer> Offers() const override;

 private:
  struct Furnishing {
    std::string name;
    std::size_t set;
    engine::Place place;
    game::DataSelect choice;  ///< Its selection id is also the save id of the look.
  };

  void AddSet(HouseSite& site, game::Interior& phase, std::size_t set) const;

  std::size_t _sets = 0;
  std::vector<Furnishing> _furniture;  ///< In the order in which it is placed.
  engine::MeshPtr _decor;
};

void AddFurnitureLooks(LookCatalog& catalog);

}  // namespace scenes
