/*
 * Turns a fixed table of colours and chamfer widths into brick meshes and registers them, along
 * with the trowel's skins, as selectable items with portrait icons. Each mesh goes through a cache
 * keyed by the look's name, so the catalog, the sample walls and the list of models ask for the
 * same entry instead of modelling the brick again.
 */
#include "scenes/house/pieces/brick_looks.h"

#include <array>
#include <string>

#include "engine/render/portrait.h"
#include "game/core/events/events.h"
#include "scenes/house/look_catalog.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

struct BrickLook {
  // Must be unique, as it is both the cache key and the catalog item's name; "plain" is taken by
  // PlainBrickModel.
  std::string_view name;
  Color color;
  float chamfer = 0.025F;  ///< A wide one makes a dressed stone.
};

constexpr std::array kBrickLooks{
    BrickLook{"red", Color::Hex(0xDC6E4D)},         BrickLook{"sandstone", Color::Hex(0xF3CB85), 0.04F},
    BrickLook{"whitewash", Color::Hex(0xFFFDF8)},   BrickLook{"stone", Color::Hex(0xAFB5BA), 0.06F},
    BrickLook{"blue", Color::Hex(0x7F9FC6)},        BrickLook{"rose", Color::Hex(0xF0A19A)},
    BrickLook{"sage", Color::Hex(0x8DBE9F), 0.04F},
};
// Less than the mortar's set-back, 0.026 in Brickwork and 0.025 in SampleWall, so a chamfer ends
// before the mortar begins.
constexpr float kChamferDepth = 0.022F;

/// Chamfered around both faces. There are hundreds in a house, so the underside, which nobody sees, is left out.
void ModelBrick(MeshBuilder& model, const BrickLook& look) {
  // Corners run bottom left, top left, top right, bottom right; the loops below rely on this
  // order.
  const auto ring = [](float inset, float z) {
    const Vec2 half = Vec2(kBrickSize) * 0.5F - inset;
    return std::array<Vec3, 4>{
        {{-half.x, -half.y, z}, {-half.x, half.y, z}, {half.x, half.y, z}, {half.x, -half.y, z}}};
  };
  const float outside = -kBrickSize.z / 2;
  const auto face = ring(look.chamfer, outside);
  const auto near = ring(0, outside + kChamferDepth);
  const auto far = ring(0, -outside - kChamferDepth);
  model.Face({face.begin(), face.end()}, look.color);
  for (std::size_t i = 0; i < 4; ++i) model.Face({near[i], near[(i + 1) % 4], face[(i + 1) % 4], face[i]}, look.color);
  // Has to come before the sides are added: they already span from front to back, and mirroring
  // would double them.
  model.All().MirrorZ();
  // Three edges only, left, top and right; the fourth, from corner 3 back to 0, is the underside.
  for (std::size_t i = 0; i < 3; ++i) model.Face({far[i], far[i + 1], near[i + 1], near[i]}, look.color);
}

MeshPtr BrickModel(const BrickLook& look) {
  return CachedModel("Brick " + std::string(look.name), [&](MeshBuilder& model) { ModelBrick(model, look); });
}

/// Three bonded courses, for the menu.
MeshPtr SampleWall(const BrickLook& look) {
  constexpr int kCourses = 3;
  MeshBuilder model;
  for (int course = 0; course < kCourses; ++course) {
    const int count = course == 1 ? 1 : 2;
    for (int brick = 0; brick < count; ++brick) {
      // A brick spans two cells, so two of them centre on -1 and 1 cells, and the middle course's
      // single one on 0.
      const Vec3 at = Vec3(2 * brick + 1 - count, course, 0) * Vec3(kCell, kCourse, 0);
      model.Add(BrickModel(look), {.at = at}, Vary(Color().Shaded(0.95F), 2 * course + brick));
    }
  }
  // Half bricks fill the middle course out to the same four cells.
  model.Add(BrickModel(look), {.at = {1.5F * kCell, kCourse, 0}, .scale = {0.47F, 1, 1}}).MirrorX();
  model.Box({4 * kCell - 0.09F, kCourses * kCourse - 0.09F, kCell - 0.05F}, kSetMortar, {.at = kUp * kCourse});
  return model.Build("Sample wall");
}

}  // namespace

void AddBrickLooks(LookCatalog& catalog) {
  for (const BrickLook& look : kBrickLooks) {
    auto& item = catalog.Add<ItemSelectBrick>(kBrickFamily, look.name, events::kSelectedWallBrick);
    // The captured reference stays valid however late this is called, because it refers to an
    // element of the static table.
    item.prefBrick = catalog.AddSaveableModel(item.ItemID(), [&look] { return BrickModel(look); });
    // The same mesh serves, since Brickwork::AddBrick scales a brick to its stretch's length.
    item.prefSmallBrick = item.prefBrick;
    item.material = DefaultMaterial();
    item._iconPreview = MakePortrait(SampleWall(look), nullptr, {.yaw = 24, .pitch = 18});
  }
  for (int skin = 0; skin < kTrowelSkins; ++skin) {
    auto& item = catalog.Add<ItemSelectInt>(kTrowelFamily, skin == 0 ? "steel" : "golden", events::kSelectedPuttyKnife);
    item._value = skin;
    item._iconPreview = MakePortrait(TrowelModel(skin), nullptr, {.yaw = 130, .pitch = 45});
  }
}

// In the table's order.
std::vector<MeshPtr> BrickModels() {
  std::vector<MeshPtr> models;
  models.reserve(kBrickLooks.size());
  for (const BrickLook& look : kBrickLooks) models.push_back(BrickModel(look));
  return models;
}

MeshPtr PlainBrickModel() {
  return BrickModel({.name = "plain"});
}

}  // namespace scenes
