/*
 * Builds windows and doors as cached meshes, each style being a function that adds its trim around
 * a hole of a given size. Windows go through GlazedWindow, which draws a frame and then the
 * painted glass; WindowFrameModel draws the same frame alone. DoorModel draws one of the doors and
 * then the handle and step that they share. Parts that overlap are given slightly different
 * depths, so that the one meant to be seen stands in front and no two faces fight for the same
 * plane.
 */
#include "scenes/models/openings.h"

#include <cmath>
#include <vector>

#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

// The outer face of the wall, at z = -0.175; trim on the outside is placed by going further
// negative from here.
constexpr float kWallFace = -kOpeningDepth / 2;
/// How far a frame stands out from both faces of the wall.
constexpr float kProud = 0.05F;
constexpr float kFrameWidth = 0.09F;
// The outer face of a door's leaf. The leaf is centred in the wall, so it is 0.1 thick.
constexpr float kLeafFace = -0.05F;

/// Lines the sides and the top of a hole, and laps over its edges to hide the joint.
void AddCasing(MeshBuilder& m, Vec2 hole, Color color) {
  constexpr float kLap = 0.04F;
  // Half the depth of the casing: 0.175 of wall and 0.05 beyond it, 0.225 to each side.
  const float x = hole.x / 2, z = kProud - kWallFace;
  m.Span({x - kFrameWidth, 0, -z}, {x + kLap, hole.y - kFrameWidth, z}, color).MirrorX();
  m.Span({-x - kLap, hole.y - kFrameWidth, -z}, {x + kLap, hole.y + kLap, z}, color);
}

void AddSill(MeshBuilder& m, Vec2 hole, Color color) {
  m.BevelBox({hole.x + 0.24F, 0.13F, kOpeningDepth + 0.24F}, 0.03F, color, {.at = {0, 0.02F, -0.05F}});
}

void AddBars(MeshBuilder& m, Vec2 hole, int columns, int rows, Color color) {
  constexpr float kBar = 0.055F;
  // Bars stand on the borders between panes, one fewer than the panes. A hole 1.4 wide with 3
  // columns has panes of 0.467 and bars at x = -0.233 and 0.233.
  const Vec2 pane = hole / Vec2(columns, rows);
  if (columns > 1) {
    m.Block({kBar, hole.y, 0.13F}, color, {.at = {pane.x - hole.x / 2, 0, 0}}).Repeat(columns - 1, {pane.x, 0, 0});
  }
  // Slightly shallower than the upright bars, so the faces do not coincide where they cross.
  if (rows > 1) m.Box({hole.x, kBar, 0.12F}, color, {.at = {0, pane.y, 0}}).Repeat(rows - 1, {0, pane.y, 0});
}

/// Painted glass with two streaks of light, seen from both sides, `z` from the middle of the wall.
void AddGlass(MeshBuilder& m, Vec2 size, float bottom, float z) {
  // The pane is drawn in a unit square and stretched to the size asked for, streaks included. The
  // streaks lie at z = -1, which the depth scale of 0.008 turns into a hair's breadth in front of
  // the glass.
  MeshBuilder pane;
  pane.Quad(kOne, kGlass).Gradient(Lerp(kGlass, kBlue, 0.55F), kGlass);
  const Color streak = Lerp(kGlass, kWhite, 0.55F);
  pane.Face({{-0.42F, -0.5F, -1}, {0.08F, 0.5F, -1}, {0.24F, 0.5F, -1}, {-0.26F, -0.5F, -1}}, streak);
  pane.Face({{-0.19F, -0.5F, -1}, {0.31F, 0.5F, -1}, {0.36F, 0.5F, -1}, {-0.14F, -0.5F, -1}}, streak);
  m.Add(pane, {.at = {0, bottom + size.y / 2, z}, .scale = {size, 0.008F}}).MirrorZ();
}

void AddShutteredFrame(MeshBuilder& m, Vec2 hole) {
  AddCasing(m, hole, kWhite);
  AddSill(m, hole, kWhite);
  AddBars(m, hole, 2, 2, kWhite);
  // For a hole 1.4 wide the shutters are 0.364 wide and centred at 0.932, so they end 0.414 beyond
  // the hole, within the 0.45 allowed to trim.
  const float width = hole.x * 0.26F, x = (hole.x + width) / 2 + 0.05F;
  m.Block({width, hole.y - 0.08F, 0.06F}, kDeepGreen, {.at = {x, 0.1F, kWallFace - 0.03F}}).MirrorX();
  // Six slats spread from 0.24 up to 0.12 below the top of the hole, 0.008 in front of the
  // shutter's face.
  m.Quad({width * 0.66F, 0.06F}, kPine, {.at = {x, 0.24F, kWallFace - 0.068F}})
      .Repeat(6, {0, (hole.y - 0.36F) / 5, 0})
      .MirrorX();
}

void AddFlowerBoxFrame(MeshBuilder& m, Vec2 hole) {
  AddCasing(m, hole, kTimber);
  AddSill(m, hole, kTimber);
  const int columns = hole.x > 1 ? 3 : 2;
  AddBars(m, hole, columns, 3, kPaleWood);
  m.Prism({hole.x + 0.4F, 0.24F, 0.16F}, kDarkWood, {.at = {0, hole.y + 0.04F, kWallFace - 0.06F}});
  m.Block({hole.x, 0.24F, 0.26F}, kDarkWood, {.at = {0, -0.2F, kWallFace - 0.21F}}).ShadeFoot();
  const Color blooms[] = {kRed, kYellow, kPink};
  for (int i = 0; i < columns; ++i) {
    // The middle of column i, so each plant stands under its own pane: for 3 columns in 1.4, at
    // -0.467, 0 and 0.467.
    const Vec3 at{hole.x * ((i + 0.5F) / columns - 0.5F), 0.09F, kWallFace - 0.22F};
    m.Sphere(0.15F, kLeaf, {.at = at, .scale = {1.6F, 0.9F, 1}}, 5).Flat();
    m.Sphere(0.075F, Pick(blooms, i), {.at = at + Vec3(-0.09F, 0.1F, -0.06F)}, 4).Repeat(2, {0.18F, -0.03F, -0.02F});
  }
}

void AddAwningFrame(MeshBuilder& m, Vec2 hole) {
  AddCasing(m, hole, kSlate);
  AddSill(m, hole, kStone);
  m.Block({0.07F, hole.y, 0.13F}, kSlate, {.at = {hole.x * 0.18F, 0, 0}});
  // An odd number puts the accent colour on both outer stripes.
  const int stripes = hole.x > 1 ? 7 : 5;
  const float width = (hole.x + 0.24F) / stripes;
  for (int i = 0; i < stripes; ++i) {
    // The outline is the awning seen from the side, its x being the distance from the wall; the
    // quarter turn points that outward and lays the stripe's width along the window.
    m.Extrude({{0, 0.3F}, {0.42F, 0.02F}, {0.42F, -0.09F}, {0, 0.05F}}, width, i % 2 == 0 ? kAccent : kWhite,
              {.at = {(i - (stripes - 1) / 2.0F) * width, hole.y, kWallFace}, .turn = {0, 90, 0}});
  }
}

void AddFanlightFrame(MeshBuilder& m, Vec2 hole) {
  AddCasing(m, hole, kBlue);
  AddSill(m, hole, kWhite);
  AddBars(m, hole, hole.x > 1 ? 3 : 2, 1, kWhite);
  const auto addArch = [&](Vec2 radii, float depth, Color color) {
    std::vector<Vec2> outline;
    // Nine points along half an ellipse, from right to left; the extrusion closes it along the
    // flat bottom.
    for (int step = 0; step <= 8; ++step)
      outline.push_back(radii * Vec2(std::cos(step * kPi / 8), std::sin(step * kPi / 8)));
    m.Extrude(outline, depth, color, {.at = {0, hole.y + 0.04F, kWallFace - 0.04F}});
  };
  // The arches share a middle plane, so each smaller one must be deeper than the last to show in
  // front of it.
  addArch({hole.x / 2 + 0.04F, 0.4F}, 0.08F, kBlue);
  addArch({hole.x / 2 - 0.08F, 0.3F}, 0.1F, kGlass);
  addArch({hole.x / 7, 0.12F}, 0.13F, kWhite);
  // Puts the front of the spokes at 0.1 from the wall, just ahead of the glass arch at 0.09.
  const Vec3 hub{0, hole.y + 0.06F, kWallFace - 0.085F};
  m.Beam(hub, hub + Vec3(hole.x * 0.2F, 0.25F, 0), Vec2(0.03F), kWhite).MirrorX();
}

void AddCurtainedFrame(MeshBuilder& m, Vec2 hole) {
  AddCasing(m, hole, kCream);
  AddSill(m, hole, kCream);
  AddBars(m, hole, 2, 1, kCream);
  // The curtain's outline is in fractions of the hole, so it fits both window sizes.
  const Place inHole{.scale = {hole, 1}};
  // At 0.07 deep the curtain reaches 0.035 to each side, past the glass and its streaks at 0.028,
  // and so shows from indoors as well.
  m.Extrude({{0.5F, 0}, {0.33F, 0}, {0.38F, 0.35F}, {0.2F, 0.62F}, {0.1F, 1}, {0.5F, 1}}, 0.07F, kCoral, inHole)
      .MirrorX();
  // The tie covers the narrow part of the curtain at 0.35 of its height and is a little deeper
  // than the cloth.
  m.Span({hole.x * 0.36F, hole.y * 0.32F, -0.038F}, {hole.x / 2, hole.y * 0.38F, 0.038F}, kYellow).MirrorX();
  m.BevelBox({hole.x + 0.3F, 0.14F, 0.2F}, 0.03F, kCream, {.at = {0, hole.y + 0.1F, kWallFace - 0.05F}});
}

void AddFrame(MeshBuilder& m, Vec2 hole, int style) {
  constexpr void (*kFrames[])(MeshBuilder&, Vec2) = {AddShutteredFrame, AddFlowerBoxFrame, AddAwningFrame,
                                                     AddFanlightFrame, AddCurtainedFrame};
  // The style's number is a position in this list, and numbers past the end start again from the
  // first.
  Pick(kFrames, style)(m, hole);
}

// The hole's size is not part of the cache key, so a name must go with one size only.
MeshPtr GlazedWindow(const char* name, Vec2 hole, int style) {
  return CachedModel(name, style, [=](MeshBuilder& m) {
    AddFrame(m, hole, style);
    AddGlass(m, hole, 0, -0.02F);
  });
}

void AddLeaf(MeshBuilder& m, Color color) {
  m.Block({kDoorSize, -2 * kLeafFace}, color).ShadeFoot(0.9F);
}

/// A raised panel on both sides of a door.
MeshBuilder& AddPanel(MeshBuilder& m, Vec2 middle, Vec2 size, Color color) {
  // A cone of four sides cut short makes the bevelled square: 0.71 is about half the diagonal of a
  // unit square. The turn points its axis out of the door, so the scale's z becomes the panel's
  // height and its y the 0.04 that it stands out.
  return m
      .Lathe({{0.71F, 0}, {0.56F, 1}, {0, 1}}, color,
             {.at = {middle, kLeafFace}, .turn = {-90, 0, 0}, .scale = {size.x, 0.04F, size.y}}, 4)
      .Flat()
      .MirrorZ();
}

void AddPanelledDoor(MeshBuilder& m) {
  AddCasing(m, kDoorSize, kWhite);
  AddLeaf(m, kRed.Shaded(0.9F));
  AddPanel(m, {0.19F, 0.52F}, {0.28F, 0.58F}, kRed).MirrorX();
  AddPanel(m, {0.19F, 1.5F}, {0.28F, 0.74F}, kRed).MirrorX();
  m.Box({0.3F, 0.07F, 0.13F}, kBrass, {.at = {0, 0.97F, 0}});
  m.BevelBox({kDoorSize.x + 0.3F, 0.14F, 0.18F}, 0.03F, kWhite, {.at = {0, kDoorSize.y + 0.09F, kWallFace - 0.04F}});
}

void AddGlazedDoor(MeshBuilder& m) {
  AddCasing(m, kDoorSize, kCream);
  AddLeaf(m, kTeal);
  AddPanel(m, {0, 0.52F}, {0.62F, 0.56F}, Lerp(kTeal, kMint, 0.3F));
  constexpr Vec2 kLight{0.58F, 0.74F};
  AddGlass(m, kLight, 1.12F, kLeafFace - 0.008F);
  // Three bars at each direction frame the light and divide it in the middle, at x = -0.29, 0 and
  // 0.29.
  m.Block({0.045F, kLight.y, 0.16F}, kWhite, {.at = {-kLight.x / 2, 1.12F, 0}}).Repeat(3, {kLight.x / 2, 0, 0});
  m.Box({kLight.x + 0.045F, 0.045F, 0.17F}, kWhite, {.at = {0, 1.12F, 0}}).Repeat(3, {0, kLight.y / 2, 0});
  m.Beam({0.78F, 2.14F, kWallFace - 0.22F}, {-0.02F, 2.44F, kWallFace - 0.22F}, {0.45F, 0.08F}, kSlate).MirrorX();
  m.Prism({1.3F, 0.26F, 0.3F}, kCream, {.at = {0, 2.15F, kWallFace - 0.15F}});
}

void AddPlankDoor(MeshBuilder& m) {
  constexpr int kPlanks = 5;
  // Planks share the width inside the casing: (1.05 - 0.18) / 5 = 0.174 each. They are drawn 0.02
  // narrower, and the dark leaf behind shows as the gaps.
  constexpr float kPlank = (kDoorSize.x - 2 * kFrameWidth) / kPlanks;
  AddCasing(m, kDoorSize, kDarkWood);
  AddLeaf(m, kDarkWood);
  for (int i = 0; i < kPlanks; ++i) {
    m.Block({kPlank - 0.02F, kDoorSize.y, 0.13F}, Vary(kTimber, i),
            {.at = {(i - (kPlanks - 1) / 2.0F) * kPlank, 0, 0}});
  }
  m.Extrude({{-0.44F, -0.06F}, {0.1F, -0.035F}, {0.2F, 0}, {0.1F, 0.035F}, {-0.44F, 0.06F}}, 0.16F, kInk,
            {.at = {0, 0.45F, 0}})
      .Repeat(2, {0, 0.75F, 0});
  m.Box({0.32F, 0.32F, 0.16F}, kDarkWood, {.at = {0, 1.65F, 0}, .turn = {0, 0, 45}});
  // Smaller but deeper than the dark square, which is left as a border around it.
  m.Box({0.22F, 0.22F, 0.18F}, kYellow, {.at = {0, 1.65F, 0}, .turn = {0, 0, 45}});
}

void AddPortholeDoor(MeshBuilder& m) {
  AddCasing(m, kDoorSize, kWhite);
  AddLeaf(m, kBlue.Shaded(0.8F));
  AddPanel(m, {0.19F, 0.62F}, {0.28F, 0.62F}, kBlue).MirrorX();
  const Place porthole{.at = {0, 1.52F, kLeafFace - 0.01F}, .turn = {-90, 0, 0}};
  m.Disc(0.24F, kGlass, porthole).MirrorZ();
  m.Torus(0.24F, 0.04F, kBrass, porthole);
  m.Block({0.8F, 0.14F, 0.12F}, kBrass, {.at = {0, 0.1F, 0}});
}

void AddSunnyDoor(MeshBuilder& m) {
  AddCasing(m, kDoorSize, kSlate);
  AddLeaf(m, kYellow);
  // Shifted to the left so that the frames end at x = 0.2, clear of the handle at 0.33. The glass
  // is deeper than its frame and so shows on both sides.
  m.Box({0.5F, 0.24F, 0.12F}, kWhite, {.at = {-0.05F, 0.6F, 0}}).Repeat(4, {0, 0.38F, 0});
  m.Box({0.42F, 0.16F, 0.14F}, kGlass, {.at = {-0.05F, 0.6F, 0}}).Repeat(4, {0, 0.38F, 0});
  const Vec3 lantern{0.72F, 1.6F, kWallFace - 0.09F};
  m.Frustum(0.07F, 0.11F, 0.22F, kCream, {.at = lantern}, 4).Flat().MirrorX();
  m.Cone(0.15F, 0.12F, kInk, {.at = lantern + kUp * 0.22F}, 4).Flat().MirrorX();
}

}  // namespace

MeshPtr WindowModel(int style) {
  return GlazedWindow("Window", kWindowSize, style);
}

MeshPtr SmallWindowModel(int style) {
  return GlazedWindow("Small window", kSmallWindowSize, style);
}

MeshPtr WindowFrameModel(int style) {
  return CachedModel("Window frame", style, [style](MeshBuilder& m) { AddFrame(m, kWindowSize, style); });
}

MeshPtr DoorModel(int style) {
  return CachedModel("Door", style, [style](MeshBuilder& m) {
    constexpr void (*kDoors[])(MeshBuilder&) = {AddPanelledDoor, AddGlazedDoor, AddPlankDoor, AddPortholeDoor,
                                                AddSunnyDoor};
    Pick(kDoors, style)(m);
    // Shared by the doors, so a new design has to leave room for a handle here.
    m.Sphere(0.06F, kBrass, {.at = {0.33F, 0.97F, -0.12F}}, 6).MirrorZ();
    // Runs from z = -0.775 to -0.025, which tucks its back under the leaf, and its top is 0.08
    // above the bottom of the hole.
    m.BevelBox({kDoorSize.x + 0.35F, 0.38F, 0.75F}, 0.04F, kStone, {.at = {0, -0.11F, kWallFace - 0.225F}});
  });
}

}  // namespace scenes
