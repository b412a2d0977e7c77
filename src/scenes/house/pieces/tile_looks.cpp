#include "scenes/house/pieces/tile_looks.h"

#include <array>
#include <functional>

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

/// A tile in the making. Its stones lie on a bed whose top shows only in the joints between them: under a stone it
/// would cost as much to draw as the stone.
struct Bed {
  MeshBuilder& tile;
  Color joints;
  /// Varies each stone's colour. It counts the triangles laid before the stone, the bed's as those of a whole box, so
  /// that every look keeps the colours that players chose it by.
  int seed = 12;
};

/// The sides of the bed, which show along the edges of a tiled area.
void AddBedSides(MeshBuilder& tile, Color color) {
  constexpr float kHalf = 0.5F;
  tile.Face({{-kHalf, 0, -kHalf}, {-kHalf, kBedHeight, -kHalf}, {kHalf, kBedHeight, -kHalf}, {kHalf, 0, -kHalf}},
            color);
  tile.Face({{kHalf, 0, kHalf}, {kHalf, kBedHeight, kHalf}, {-kHalf, kBedHeight, kHalf}, {-kHalf, 0, kHalf}}, color);
  tile.Face({{-kHalf, 0, kHalf}, {-kHalf, kBedHeight, kHalf}, {-kHalf, kBedHeight, -kHalf}, {-kHalf, 0, -kHalf}},
            color);
  tile.Face({{kHalf, 0, -kHalf}, {kHalf, kBedHeight, -kHalf}, {kHalf, kBedHeight, kHalf}, {kHalf, 0, kHalf}}, color);
}

/// A chamfered stone over a part of the tile, given in shares from its near left corner, and the bed's top in the
/// joint around it.
void AddStone(Bed& bed, Vec2 from, Vec2 to, Color color, float chamfer = 0.025F) {
  constexpr int kStoneTriangles = 10;
  const auto ring = [&](float inset, float y) {
    const Vec2 low = from - 0.5F + inset;
    const Vec2 high = to - 0.5F - inset;
    return std::array<Vec3, 4>{{{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}}};
  };
  const auto foot = ring(kJoint, kBedHeight);
  const auto top = ring(kJoint + chamfer, kTileHeight);
  const Color stone = Vary(color, bed.seed);
  bed.seed += kStoneTriangles;
  bed.tile.Face({top.begin(), top.end()}, stone);
  for (std::size_t i = 0; i < 4; ++i)
    bed.tile.Face({foot[i], foot[(i + 1) % 4], top[(i + 1) % 4], top[i]}, stone.Shaded(0.92F));
  const auto edge = ring(0, kBedHeight);
  for (std::size_t i = 0; i < 4; ++i)
    bed.tile.Face({edge[i], edge[(i + 1) % 4], foot[(i + 1) % 4], foot[i]}, bed.joints);
}

/// Stones in `columns` by `rows`, in two colours like a chessboard.
void AddGrid(Bed& bed, int columns, int rows, Color even, Color odd, float chamfer = 0.025F) {
  const Vec2 size = 1.0F / Vec2(columns, rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 corner = Vec2(column, row) * size;
      AddStone(bed, corner, corner + size, (row + column) % 2 == 0 ? even : odd, chamfer);
    }
  }
}

/// Four oblong stones that chase one another around a square one.
void AddPinwheel(Bed& bed, Color outer, Color middle) {
  constexpr float kNear = 0.36F;
  constexpr float kFar = 1 - kNear;
  AddStone(bed, {0, 0}, {kFar, kNear}, outer);
  AddStone(bed, {kFar, 0}, {1, kFar}, outer);
  AddStone(bed, {kNear, kFar}, {1, 1}, outer);
  AddStone(bed, {0, kNear}, {kNear, 1}, outer);
  AddStone(bed, {kNear, kNear}, {kFar, kFar}, middle);
}

void AddInlay(Bed& bed, Color ground, Color inlay) {
  AddStone(bed, {0, 0}, {1, 1}, ground, 0.015F);
  bed.tile.Disc(0.44F, inlay, {.at = kUp * (kTileHeight + 0.003F), .turn = {0, 0, 0}}, 8);
  bed.tile.Plane({0.4F, 0.4F}, ground, {.at = kUp * (kTileHeight + 0.006F), .turn = {0, 45, 0}});
}

void AddLook(LookCatalog& catalog, const TileFamily& family, std::string_view name, Color joints,
             const std::function<void(Bed&)>& stones) {
  auto& item = catalog.Add<game::ItemSelectedSideWalk>(family.name, name, family.event);
  item.prefSideWalk = catalog.AddSaveableModel(item.ItemID(), [id = item.ItemID(), joints, stones] {
    return CachedModel(id, [&](MeshBuilder& tile) {
      AddBedSides(tile, joints);
      Bed bed{.tile = tile, .joints = joints};
      stones(bed);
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

MeshPtr TileTopsModel(const Mesh& tile) {
  const auto up = [&](std::size_t first) { return tile.vertices[tile.indices[first]].normal.y > 0.99F; };
  const auto low = [&](std::size_t first) {
    return tile.vertices[tile.indices[first]].position.y < kBedHeight + 0.001F;
  };
  // The bed's top lies whole under the stones, since a ghost of the house shows it through them.
  MeshBuilder tops;
  for (std::size_t i = 0; i < tile.indices.size(); i += 3) {
    if (up(i) && low(i)) {
      tops.Plane({1, 1}, tile.vertices[tile.indices[i]].color, {.at = kUp * kBedHeight});
      break;
    }
  }
  for (std::size_t i = 0; i < tile.indices.size(); i += 3) {
    if (!up(i) || low(i)) continue;
    const auto corner = [&](std::size_t offset) -> const Vertex& { return tile.vertices[tile.indices[i + offset]]; };
    tops.Face({corner(0).position, corner(1).position, corner(2).position}, corner(0).color);
  }
  return tops.Build(tile.name);
}

MeshPtr PlainTileModel() {
  return CachedModel("Plain tile", [](MeshBuilder& tile) {
    tile.BevelBox({0.98F, kTileHeight, 0.98F}, 0.012F, Color{}, {.at = kUp * (kTileHeight / 2)});
  });
}

}  // namespace scenes
