/*
 * Adds the roof paints and the drill skins to the catalogue as selectable items. Each item carries
 * the value that the choice stands for, a colour or a skin number, and a portrait built from a
 * model of that same value, so icon and effect agree.
 */
#include "scenes/house/pieces/roof_looks.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/portrait.h"
#include "game/core/events/events.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/phase_rig.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

/// An open tin, full to the brim, with a run of paint down its label.
MeshPtr PaintTinModel(Color paint) {
  // The label is 0.01 wider than the tin and the paint's surface lies 0.02 above its top, so
  // neither shares a face with the steel.
  MeshBuilder tin;
  tin.Cylinder(0.5F, 0.8F, palette::kSteel, {}, 16).Torus(0.5F, 0.04F, palette::kSteel, {.at = kUp * 0.8F}, 16);
  tin.Cylinder(0.51F, 0.5F, paint, {.at = kUp * 0.12F}, 16).Disc(0.48F, paint, {.at = kUp * 0.82F}, 16);
  tin.Sphere(0.12F, paint, {.at = {-0.2F, 0.72F, -0.45F}, .scale = {1.3F, 1.5F, 0.8F}});
  return tin.Build("Paint tin");
}

void AddPaint(LookCatalog& catalog, std::string_view name, Color color) {
  auto& item = catalog.Add<ItemSelectColor>(kRoofPaintFamily, name, events::kSelectedColor);
  item._color = color;
  // The builder holds its own copy of the colour, since the parameter is gone once this function
  // returns.
  item._iconPreview = MakePortrait(
      {item.ItemID(), [color](Object& root) { AddModel(root, "Tin", PaintTinModel(color)); }}, {.yaw = 0, .pitch = 35});
}

void AddDrillSkin(LookCatalog& catalog, std::string_view name, int skin) {
  auto& item = catalog.Add<ItemSelectInt>(kDrillFamily, name, events::kSelectedScrewdriver);
  // The same number selects the model for the icon below.
  item._value = skin;
  const auto build = [skin](Object& root) {
    AddModel(root, "Body", DrillModel(skin));
    AddModel(root, "Bit", DrillBitModel());
  };
  item._iconPreview = MakePortrait({item.ItemID(), build}, {.yaw = -105, .pitch = 15});
}

}  // namespace

void AddRoofLooks(LookCatalog& catalog) {
  AddPaint(catalog, "cherry", palette::kRed);
  AddPaint(catalog, "harbour", palette::kBlue);
  AddPaint(catalog, "lagoon", palette::kTeal);
  AddPaint(catalog, "marigold", palette::kAccent);
  AddPaint(catalog, "plum", palette::kPlum);
  AddPaint(catalog, "forest", palette::kDeepGreen);
  AddPaint(catalog, "slate", palette::kSlate.Shaded(1.15F));

  AddDrillSkin(catalog, "cordless", 0);
  AddDrillSkin(catalog, "stout", 1);
}

}  // namespace scenes
