#include "scenes/house/pieces/tile_looks.h"

#include <array>

#include "engine/render/portrait.h"
#include "scenes/house/look_catalog.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float kBedHeight = 0.03F;
constexpr float kJoint = 0.015F;
constexpr PortraitAngle kFromAbove{.yaw = 20, .pitch = 55};

/// A chamfered stone over a part of the tile, given in shares from its near left corner.
void AddStone(MeshBuilder& tile, Vec2 from, Vec2 to, Color color, float chamfer = 0.025F) {
  const auto ring = [&](float inset, float y) {
    const Vec2 low = from - 0.5F + inset;
    const Vec2 high = to - 0.5F - inset;
    return std::array<Vec3, 4>{{{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}}};
  };
  const auto foot = ring(kJoint, kBedHeight);
  const auto top = ring(kJoint + chamfer, kTileHeight);
  const Color stone = Vary(color, tile.TriangleCount());
  tile.Face({top.begin(), top.end()}, stone);
  for (std::size_t i = 0; i < 4; ++i)
    tile.Face({foot[i], foot[(i + 1) % 4], top[(i + 1) % 4], top[i]}, stone.Shaded(0.92F));
}

void AddBed(MeshBuilder& tile, Color color) {
  tile.Block({1, kBedHeight, 1}, color);
}

/// Stones in `columns` by `rows`, in two colours like a chessboard.
void AddGrid(MeshBuilder& tile, int columns, int rows, Color even, Color odd, float chamfer = 0.025F) {
  const Vec2 size = 1.0F / Vec2(columns, rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 corner = Vec2(column, row) * size;
      AddStone(tile, corner, corner + size, (row + column) % 2 == 0 ? even : odd, chamfer);
    }
  }
}

/// Four oblong stones that chase one another around a square one.
void AddPinwheel(MeshBuilder& tile, Color outer, Color middle) {
  constexpr float kNear = 0.36F;
  constexpr float kFar = 1 - kNear;
  AddStone(tile, {0, 0}, {kFar, kNear}, outer);
  AddStone(tile, {kFar, 0}, {1, kFar}, outer);
  AddStone(tile, {kNear, kFar}, {1, 1}, outer);
  AddStone(tile, {0, kNear}, {kNear, 1}, outer);
  AddStone(tile, {kNear, kNear}, {kFar, kFar}, middle);
}

void AddInlay(MeshBuilder& tile, Color ground, Color inlay) {
  AddStone(tile, {0, 0}, {1, 1}, ground, 0.015F);
  tile.Disc(0.44F, inlay, {.at = kUp * (kTileHeight + 0.003F), .turn = {0, 0, 0}}, 8);
  tile.Plane({0.4F, 0.4F}, ground, {.at = kUp * (kTileHeight + 0.006F), .turn = {0, 45, 0}});
}

void AddLook(LookCatalog& catalog, const TileFamily& family, std::string_view name, Color joints,
             const ModelRecipe& stones) {
  auto& item = catalog.Add<game::ItemSelectedSideWalk>(family.name, name, family.event);
  item.prefSideWalk = catalog.AddSaveableModel(item.ItemID(), [id = item.ItemID(), joints, stones] {
    return CachedModel(id, [&](MeshBuilder& tile) {
      AddBed(tile, joints);
      stones(tile);
    });
  });
  item.prefSmallSideWalk = item.prefSideWalk;
  item.material = DefaultMaterial();
  item._iconPreview = MakePortrait(item.prefSideWalk, kFromAbove);
}

}  // namespace

void AddTileLooks(LookCatalog& catalog) {
  const Color dark = kStone.Shaded(0.72F);
  AddLook(catalog, kSidewalkTiles, "flagstone", kSoil,
          [](auto& tile) { AddPinwheel(tile, kSand, kSand.Shaded(0.86F)); });
  AddLook(catalog, kSidewalkTiles, "brick", kMortar, [](auto& tile) { AddGrid(tile, 2, 3, kBrick, kClay); });
  AddLook(catalog, kSidewalkTiles, "slate", dark,
          [](auto& tile) { AddGrid(tile, 2, 2, kSlate.Shaded(1.25F), kSteel, 0.05F); });
  AddLook(catalog, kSidewalkTiles, "boards", kDarkWood, [](auto& tile) { AddGrid(tile, 1, 3, kTimber, kPaleWood); });
  AddLook(catalog, kSidewalkTiles, "granite", dark, [](auto& tile) { AddPinwheel(tile, kStone, kCoral); });

  AddLook(catalog, kFloorTiles, "oak", kDarkWood, [](auto& tile) { AddGrid(tile, 4, 1, kTimber, kPaleWood, 0.01F); });
  AddLook(catalog, kFloorTiles, "checker", kMortar, [](auto& tile) { AddGrid(tile, 2, 2, kWhite, kTeal, 0.01F); });
  AddLook(catalog, kFloorTiles, "terracotta", kCream, [](auto& tile) { AddPinwheel(tile, kClay, kCream); });
  AddLook(catalog, kFloorTiles, "harbour", kMortar, [](auto& tile) { AddInlay(tile, kWhite, kBlue); });
  AddLook(catalog, kFloorTiles, "rose", kMortar, [](auto& tile) { AddInlay(tile, kCream, kCoral); });
}

MeshPtr PlainTileModel() {
  return CachedModel("Plain tile", [](MeshBuilder& tile) {
    tile.BevelBox({0.98F, kTileHeight, 0.98F}, 0.012F, Color{}, {.at = kUp * (kTileHeight / 2)});
  });
}

}  // namespace scenes
