#pragma once

#include <cstddef>
#include <vector>

#include "scenes/house/house_piece.h"

namespace scenes {

class LookCatalog;
struct OpeningFamily;

/// What the windows and the doors share. "looks": of their own; exactly two are offered in the two-item popup.
class OpeningsPiece : public HousePiece {
 public:
  void Build(HouseSite& site) const override;
  void AddToMapModel(engine::MeshBuilder& model, const game::Land& land) const override;
  std::vector<PieceOffer> Offers() const override;

 protected:
  OpeningsPiece(const platform::ContentNode& entry, const HouseShape& shape, const OpeningFamily& family);

 private:
  engine::ObjectTemplate FirstLookOf(const Opening& opening) const;

  HouseShape _shape;
  const OpeningFamily& _family;
  std::vector<Opening> _openings;
  std::vector<engine::Ref<game::ItemSelect>> _looks;
};

class WindowsPiece : public OpeningsPiece {
 public:
  WindowsPiece(const platform::ContentNode& entry, const HouseShape& shape);
};

class DoorsPiece : public OpeningsPiece {
 public:
  DoorsPiece(const platform::ContentNode& entry, const HouseShape& shape);
};

void AddOpeningLooks(LookCatalog& catalog);

/// Stands an object of the house's own space where the opening's window or door stands.
engine::Object& StandIn(engine::Object& object, const HouseShape& shape, const Opening& opening);
/// The window or door that an earlier piece has put in the opening.
engine::Object& FittingOf(const HouseSite& site, const Opening& opening);

}  // namespace scenes
