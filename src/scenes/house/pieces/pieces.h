#pragma once

#include <vector>

#include "scenes/house/house_piece.h"

namespace scenes {

class LookCatalog;

/// Reads a house's "phases".
std::vector<HousePiecePtr> ReadPieces(const platform::ContentNode& phases, const HouseShape& shape);
/// Fills the catalogue with the looks of every kind of piece.
void AddAllLooks(LookCatalog& catalog);

}  // namespace scenes
