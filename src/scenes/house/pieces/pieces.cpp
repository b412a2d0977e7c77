/*
 * Turns a house's list of phases into pieces and gathers the looks that pieces offer. Each entry
 * is matched by its kind to a row of a constant table, which gives the function that makes the
 * piece and the kind that must precede it. ReadPieces then works in two passes over one shared
 * yard: every piece first claims its ground, and only then is each fitted into the result.
 */
#include "scenes/house/pieces/pieces.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "scenes/house/pieces/bench_piece.h"
#include "scenes/house/pieces/brick_looks.h"
#include "scenes/house/pieces/demolition_piece.h"
#include "scenes/house/pieces/dog_house_piece.h"
#include "scenes/house/pieces/fence_piece.h"
#include "scenes/house/pieces/final_view_piece.h"
#include "scenes/house/pieces/garden_piece.h"
#include "scenes/house/pieces/interior_piece.h"
#include "scenes/house/pieces/lawn_piece.h"
#include "scenes/house/pieces/mortar_piece.h"
#include "scenes/house/pieces/opening_pieces.h"
#include "scenes/house/pieces/roof_looks.h"
#include "scenes/house/pieces/roof_paint_piece.h"
#include "scenes/house/pieces/roof_pieces.h"
#include "scenes/house/pieces/tile_looks.h"
#include "scenes/house/pieces/tile_pieces.h"
#include "scenes/house/pieces/trees_piece.h"
#include "scenes/house/pieces/upper_floor_pieces.h"
#include "scenes/house/pieces/wall_pieces.h"
#include "scenes/house/pieces/window_work_pieces.h"

namespace scenes {

using platform::ContentNode;

namespace {

// Gives every constructor the same function type, so that the table can hold them side by side. A
// piece must be constructible from an entry and a shape.
template <class Piece>
std::shared_ptr<HousePiece> Make(const ContentNode& entry, const HouseShape& shape) {
  return std::make_shared<Piece>(entry, shape);
}

struct PieceKind {
  std::string_view name;
  std::shared_ptr<HousePiece> (*make)(const ContentNode&, const HouseShape&);
  // Empty for a kind that can stand anywhere. Naming the nearest kind is enough, as the rule
  // chains: "roof_paint" needs "roof_covering", which needs "roof_frame", then "walls" and
  // "mortar".
  std::string_view needs = {};  ///< A kind that must come earlier in the house.
};

/// A house holds each kind at most once, since a phase's key is also the name of its stored flag.
constexpr auto kKinds = std::to_array<PieceKind>({
    {"demolition", Make<DemolitionPiece>},
    {"sidewalk", Make<SidewalkPiece>},
    {"foundation", Make<FoundationPiece>},
    {"floor", Make<FloorPiece>, "foundation"},
    {"mortar", Make<MortarPiece>},

    {"walls", Make<WallsPiece>, "mortar"},
    {"ceiling", Make<CeilingPiece>, "walls"},
    {"upper_storey", Make<UpperStoreyPiece>, "walls"},
    {"balcony", Make<BalconyPiece>, "upper_storey"},
    {"roof_frame", Make<RoofFramePiece>, "walls"},
    {"roof_planks", Make<RoofPlanksPiece>, "roof_frame"},
    {"roof_covering", Make<RoofCoveringPiece>, "roof_frame"},
    {"roof_paint", Make<RoofPaintPiece>, "roof_covering"},

    {"bench", Make<BenchPiece>},
    {"windows", Make<WindowsPiece>, "walls"},
    {"doors", Make<DoorsPiece>, "walls"},
    {"window_bolts", Make<WindowBoltsPiece>, "windows"},
    {"window_dust", Make<WindowDustPiece>, "windows"},
    {"interior", Make<InteriorPiece>, "walls"},

    {"dog_house", Make<DogHousePiece>},
    {"lawn", Make<LawnPiece>},
    {"trees", Make<TreesPiece>},
    {"fence", Make<FencePiece>},
    {"garden", Make<GardenPiece>},

    {"final_view", Make<FinalViewPiece>},
});

// The reference points into the constant table and so stays valid. For an unknown kind the error
// lists all the known ones, and Fail must not return, since nothing is returned after it.
const PieceKind& KindOf(const ContentNode& name) {
  const auto* kind = std::ranges::find(kKinds, name.Text(), &PieceKind::name);
  if (kind != kKinds.end()) return *kind;
  std::string known;
  for (const PieceKind& each : kKinds) known += fmt::format("{}{}", known.empty() ? "" : ", ", each.name);
  name.Fail("must be one of " + known);
}

}  // namespace

std::vector<HousePiecePtr> ReadPieces(const ContentNode& phases, const HouseShape& shape) {
  std::vector<std::shared_ptr<HousePiece>> pieces;
  Yard yard;
  std::vector<Yard> yardsSoFar;
  std::vector<std::string_view> earlier;
  const auto cameEarlier = [&](std::string_view name) { return std::ranges::find(earlier, name) != earlier.end(); };
  for (const ContentNode& entry : phases.Items()) {
    const PieceKind& kind = KindOf(entry["kind"]);
    // Checked before the piece is made, so a repeated kind stops the reading here.
    if (cameEarlier(kind.name)) entry["kind"].Fail("is in this house already");
    if (!kind.needs.empty() && !cameEarlier(kind.needs))
      entry["kind"].Fail(fmt::format("must come after \"{}\"", kind.needs));
    earlier.push_back(kind.name);
    pieces.push_back(kind.make(entry, shape));
    // Copied before the piece's own claim: the third piece gets the yard with the claims of the
    // first two. Moving this below ClaimGround would make each piece meet its own claim.
    yardsSoFar.push_back(yard);
    pieces.back()->ClaimGround(yard);
  }
  if (pieces.empty()) phases.Fail("needs at least one phase");
  // Has to wait until all have claimed, so that a piece can also heed those that come after it.
  // The index pairs each piece with its own copy.
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->FitInto(yard, yardsSoFar[i]);
  return {pieces.begin(), pieces.end()};
}

// Pieces read their looks by family while they are constructed, as OpeningsPiece does, so the
// families must be in the catalogue before ReadPieces runs.
void AddAllLooks(LookCatalog& catalog) {
  AddTileLooks(catalog);
  AddBrickLooks(catalog);
  AddRoofLooks(catalog);
  AddTreeLooks(catalog);
  AddOpeningLooks(catalog);
  AddFurnitureLooks(catalog);
}

}  // namespace scenes
