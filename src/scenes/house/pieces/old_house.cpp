/*
 * Builds a run-down cottage that can be knocked apart, together with its overgrown yard.
 * AddOldHouse places one object at ground level under the middle of the walls and hangs everything
 * from it, so all other places are measured from there. The yard is a single solid mesh, while the
 * roof, the wall blocks and the glazed windows are separate Destructibles whose child pieces carry
 * the models. The OldHouse that comes back refers to those three kinds, so that the caller can
 * break them. Irregular colours, tilts and gaps come from integer seeds given to Scatter and Vary,
 * and no state is kept between calls.
 */
#include "scenes/house/pieces/old_house.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/destruction/destructible.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "scenes/city/covered_ground.h"
#include "scenes/house/phase_rig.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/props.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float kWidth = kOldHouseWalls.max.x - kOldHouseWalls.min.x;
constexpr float kDepth = kOldHouseWalls.max.z - kOldHouseWalls.min.z;
constexpr float kHeight = kOldHouseWalls.max.y;
constexpr float kThickness = 0.24F;
// Negative because the outside faces -z: kOutside - d lies d in front of the wall, and -kOutside
// is the inner face. With a thickness of 0.24 the faces are at -0.12 and 0.12.
constexpr float kOutside = -kThickness / 2;
constexpr float kBoard = 0.25F;
constexpr float kSillLevel = 1;
constexpr float kRoofRise = 1.6F;
// AddWalls centres the blocks with column - 1, which gives -1, 0 and 1 and so fits a count of
// three only. The door goes to the middle one and the windows to the other two.
constexpr int kBlocksPerWall = 3;
constexpr int kPanesAcross = 5;

/// The yard's soil is a disc of this many sides, stretched to these radii.
constexpr int kYardSides = 14;
constexpr Vec2 kYardRadii{3.9F, 3.5F};

constexpr Color kFadedPaint = Color::Hex(0x9DBDB5);
constexpr Color kBareWood = Color::Hex(0xB39B7D);
constexpr Color kWallpaper = Color::Hex(0xC9AE8E);
constexpr Color kWallpaperStripe = Color::Hex(0xC2937F);
constexpr Color kOldTrim = Color::Hex(0xE4DAC2);
constexpr Color kOldRed = Color::Hex(0xB9695A);
constexpr Color kShingle = Color::Hex(0xA3928C);
constexpr Color kMoss = Color::Hex(0x8CA465);
constexpr Color kRust = Color::Hex(0xC4824F);

/// Walls are modelled in the xy plane with their outside toward -z.
struct Patch {
  // In a wall block, x is measured from the block's middle and y from the ground. The level
  // matters to Clapboards, which turns boards near 0 into a stone footing.
  Vec2 min;
  Vec2 max;
};

Color Weathered(Color sound, Color worn, int seed) {
  return Vary(Scatter(seed * 7) > 0.55F ? worn : sound, seed);
}

// The plank's middle runs 0.13 in front of the wall, farther out than the door's boards at 0.1 and
// the gable's hatch at 0.07, so it crosses over them.
void AddPlank(MeshBuilder& model, Vec2 from, Vec2 to, int seed) {
  model.Beam({from, kOutside - 0.13F}, {to, kOutside - 0.13F}, {0.05F, 0.19F}, Vary(kTimber, seed, 0.1F));
}

// One solid slab in wallpaper colour gives the patch its inside and its core; the stripes and the
// boards are laid over its two faces.
MeshBuilder Clapboards(const Patch& patch, int seed) {
  MeshBuilder model;
  model.Span({patch.min, kOutside}, {patch.max, -kOutside}, kWallpaper);
  const Vec2 size = patch.max - patch.min;
  for (const float share : {0.25F, 0.75F}) {
    // The stripes float 0.005 off the inner face, since in the same plane they would flicker
    // against it. The half turn makes them face into the room.
    const Vec3 stripe{patch.min + size * Vec2(share, 0.5F), 0.005F - kOutside};
    model.Quad(size * Vec2(0.2F, 1), kWallpaperStripe, {.at = stripe, .turn = {0, 180, 0}});
  }
  // The boards are stretched to fill the patch exactly instead of being cut: a patch 1.1 high
  // gives 4.4, so 4 boards of 0.275. The lower limit keeps a very low patch from getting none and
  // from a division by zero below.
  const float rows = std::max(std::round(size.y / kBoard), 1.0F);
  for (int row = 0; row < static_cast<int>(rows); ++row) {
    const int board = seed * 11 + row;
    const Vec2 middle = patch.min + size * Vec2(0.5F, (static_cast<float>(row) + 0.5F) / rows);
    // This holds for the lowest row of a patch that starts on the ground: for boards 0.25 high,
    // the first middle is at 0.125 and the second already at 0.375. Patches that start higher get
    // no footing.
    const bool isFooting = middle.y < kBoard;
    const float sag = Scatter(board * 3) > 0.7F ? 4 : 0.6F;
    model.Box({size.x, size.y / rows, isFooting ? 0.12F : 0.04F},
              isFooting ? Vary(kStone, board) : Weathered(kFadedPaint, kBareWood, board),
              {.at = {middle, kOutside - 0.03F}, .turn = {isFooting ? 0 : 11, 0, sag * Scatter(board)}});
  }
  return model;
}

void AddPiece(Object& whole, const MeshBuilder& model) {
  AddModel(whole, "Piece", model.Build("Old house"));
}

/// Its collider leaves out what sticks out, so that the roof rests level.
void AddWallPiece(Object& block, const Patch& patch, const MeshBuilder& model) {
  AddPiece(block, model);
  // This takes the last child to be the piece that AddPiece has just appended, so nothing else may
  // be added to the block in between.
  block.Child(block.ChildCount() - 1).Add<BoxCollider>(Bounds{{patch.min, kOutside}, {patch.max, -kOutside}});
}

/// The lawn under the yard's soil, which hides it while the old house stands: three rectangles inside the ellipse
/// that touches the sides of the soil.
void CoverTheLawn(Object& yard) {
  // A regular polygon's sides come as near to the centre as cos(pi / sides) of its radius, here
  // about 0.975, and the 0.99 leaves a small margin. That makes an ellipse of about 3.76 by 3.38.
  const Vec2 inner = kYardRadii * std::cos(kPi / kYardSides) * 0.99F;
  for (const float angle : {30.0F, 45.0F, 60.0F}) {
    // The corner of each rectangle lies on that ellipse. At 30 degrees the half size is about 3.26
    // by 1.69, wide and shallow; at 60 it is 1.88 by 2.93. Together they cover more of the ellipse
    // than one rectangle could.
    const Vec2 half = inner * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    yard.AddChild("Cover").Add<GroundCover>()._area = {-half, half};
  }
}

// The object comes back without pieces. The caller hangs them under it as children, and how the
// model is divided among them decides what comes off separately.
Destructible& AddBreakable(Object& parent, const char* name, Vec3 at, int fragmentsPerPiece) {
  auto& breakable = parent.AddChild(name, at).Add<Destructible>();
  breakable._breaks = Destructible::Breaks::kPieceByPiece;
  breakable._fragmentsPerPiece = fragmentsPerPiece;
  return breakable;
}

void AddIvy(MeshBuilder& model, float x, int seed) {
  for (int leaf = 0; leaf < 4; ++leaf) {
    const Vec3 at{x + 0.2F * Scatter(seed + leaf), 0.2F + 0.28F * static_cast<float>(leaf), kOutside - 0.05F};
    model.Blob(0.3F - 0.04F * static_cast<float>(leaf), Vary(kDeepGreen, leaf, 0.12F),
               {.at = at, .scale = {1, 1, 0.4F}});
  }
}

// Block seeds run from 0 to 11, so the 40 added for the upper half, like the 60 for the window
// jambs, keeps its boards from repeating those of a lower part. Ivy grows on the odd blocks.
void FillPlain(Object& block, float half, int seed) {
  const Patch lower{{-half, 0}, {half, kHeight / 2}};
  const Patch upper{{-half, kHeight / 2}, {half, kHeight}};
  MeshBuilder foot = Clapboards(lower, seed);
  if (seed % 2 == 1) AddIvy(foot, 0.3F * Scatter(seed), seed);
  AddWallPiece(block, lower, foot);
  AddWallPiece(block, upper, Clapboards(upper, seed + 40));
}

void FillWithDoor(Object& block, float half, int seed) {
  constexpr float kDoorTop = 2;
  const Patch doorway{{-half, 0}, {half, kDoorTop}};
  MeshBuilder door = Clapboards(doorway, seed);
  door.Block({1.16F, kDoorTop, 0.18F}, kOldTrim, {.at = {0, 0, kOutside - 0.01F}});
  for (int plank = 0; plank < 4; ++plank) {
    const Vec3 at{0.235F * (static_cast<float>(plank) - 1.5F), 0.06F, kOutside - 0.1F};
    door.Block({0.22F, 1.84F, 0.04F}, Vary(kOldRed, plank, 0.08F), {.at = at});
  }
  door.Blob(0.06F, kBrass, {.at = {0.33F, 0.95F, kOutside - 0.16F}});
  AddPlank(door, {-0.66F, 0.5F}, {0.66F, 0.72F}, 1);
  AddPlank(door, {-0.66F, 1.56F}, {0.66F, 1.26F}, 2);
  AddWallPiece(block, doorway, door);

  const Patch lintel{{-half, kDoorTop}, {half, kHeight}};
  MeshBuilder canopy = Clapboards(lintel, seed + 40);
  canopy.Box({1.4F, 0.06F, 0.5F}, kRust, {.at = {0, kDoorTop + 0.17F, kOutside - 0.24F}, .turn = {-22, 0, -6}});
  AddWallPiece(block, lintel, canopy);
}

/// `side` is the side on which a last shutter dangles.
void FillAroundWindow(Object& block, float half, float side, int seed) {
  // Four wall pieces, below, above and one jamb on each side, leave a square hole from -kEdge to
  // kEdge and from kSillLevel to kHead. Glaze or BoardUp has to fill exactly that hole.
  constexpr float kEdge = kOldWindowSize / 2;
  constexpr float kHead = kSillLevel + kOldWindowSize;
  constexpr float kTrim = kOutside - 0.04F;
  const Patch below{{-half, 0}, {half, kSillLevel}};
  AddWallPiece(block, below,
               Clapboards(below, seed).Box({1.4F, 0.1F, 0.3F}, kOldTrim, {.at = {0, kSillLevel - 0.04F, kTrim}}));
  const Patch above{{-half, kHead}, {half, kHeight}};
  AddWallPiece(block, above,
               Clapboards(above, seed + 40).Box({1.36F, 0.12F, 0.16F}, kOldTrim, {.at = {0, kHead + 0.05F, kTrim}}));
  for (const float jambSide : {-1.0F, 1.0F}) {
    const Patch jamb{{jambSide < 0 ? -half : kEdge, kSillLevel}, {jambSide < 0 ? -kEdge : half, kHead}};
    MeshBuilder model = Clapboards(jamb, seed + 60);
    model.Block({0.1F, kOldWindowSize, 0.14F}, kOldTrim, {.at = {jambSide * (kEdge + 0.04F), kSillLevel, kTrim}});
    // Comparing floats for equality works here because both are exactly -1 or 1. The shutter thus
    // hangs on the jamb away from the door.
    if (jambSide == side) {
      MeshBuilder shutter;
      shutter.Box({0.34F, 1.05F, 0.04F}, kOldRed);
      shutter.Box({0.36F, 0.09F, 0.07F}, kOldRed.Shaded(0.85F), {.at = {0, -0.3F, 0}}).Repeat(2, {0, 0.6F, 0});
      model.Add(shutter,
                {.at = {side * (kEdge + 0.27F), kSillLevel + 0.46F, kTrim - 0.12F}, .turn = {0, 0, side * 11}});
    }
    AddWallPiece(block, jamb, model);
  }
}

// The boards become one more piece of the wall block itself and break with it, unlike the glass,
// which is a Destructible of its own. This piece gets no collider here.
void BoardUp(Object& block) {
  MeshBuilder boards;
  boards.Block({kOldWindowSize, kOldWindowSize, 0.06F}, kInk, {.at = kUp * kSillLevel});
  for (int plank = 0; plank < 3; ++plank) {
    const float level = kSillLevel + 0.22F + 0.33F * static_cast<float>(plank);
    const float slant = plank % 2 == 0 ? 0.07F : -0.05F;
    AddPlank(boards, {-0.68F, level - slant}, {0.68F, level + slant}, plank);
  }
  AddPiece(block, boards);
}

/// The corners of the shards lie on a grid that is uneven everywhere but at the frame.
Vec2 ShardCorner(int column, int row) {
  const auto offset = [](int line, int seed) { return line % kPanesAcross == 0 ? 0 : 0.33F * Scatter(seed); };
  // Each corner owns two neighbouring seeds, an even one for x and an odd one for y. They depend
  // on the corner alone, so the shards that meet there compute the same point and leave no gap.
  const int seed = 2 * (row * (kPanesAcross + 1) + column);
  const Vec2 corner = Vec2(column, row) + Vec2(offset(column, seed), offset(row, seed + 1));
  return (corner / static_cast<float>(kPanesAcross) - 0.5F) * kOldWindowSize;
}

Destructible& Glaze(Object& block) {
  Destructible& window = AddBreakable(block, "Window", {0, kSillLevel + kOldWindowSize / 2, kOutside}, 2);
  const MaterialPtr glass = GlassMaterial(kGlass);
  for (int row = 0; row < kPanesAcross; ++row) {
    for (int column = 0; column < kPanesAcross; ++column) {
      MeshBuilder shard;
      shard.Extrude({ShardCorner(column, row), ShardCorner(column + 1, row), ShardCorner(column + 1, row + 1),
                     ShardCorner(column, row + 1)},
                    0.025F, {});
      ShowMesh(window.GetObject().AddChild("Shard"), shard.Build("Shard"), glass);
    }
  }
  AddPiece(window.GetObject(), MeshBuilder().Box({kOldWindowSize, 0.05F, 0.06F}, kOldTrim));
  AddPiece(window.GetObject(), MeshBuilder().Box({0.05F, kOldWindowSize, 0.065F}, kOldTrim));
  return window;
}

void AddWalls(OldHouse& house, Object& parent, int glazed) {
  for (int side = 0; side < 4; ++side) {
    const bool isEnd = side % 2 == 0;
    // The end walls take the full width, and the side walls are shortened by one thickness at each
    // end to fit between them, so the corners do not overlap.
    const float half = (isEnd ? kWidth : kDepth - 2 * kThickness) / (2 * kBlocksPerWall);
    Object& wall = parent.AddChild("Wall");
    wall.SetLocalRotation(AngleAxis(-90 * static_cast<float>(side), kUp));
    for (int column = 0; column < kBlocksPerWall; ++column) {
      const auto fromMiddle = static_cast<float>(column - 1);
      // Moving the wall's middle inward by half its thickness puts its outer face on the house's
      // outline. Every wall is laid out as the front one and then turned into place by its parent.
      const Vec3 at{2 * half * fromMiddle, 0, -(isEnd ? kDepth : kWidth) / 2 - kOutside};
      Object& block = house.blocks.emplace_back(AddBreakable(wall, "Block", at, 3))->GetObject();
      const int seed = side * kBlocksPerWall + column;
      if (side != 0) {
        FillPlain(block, half, seed);
      } else if (fromMiddle == 0) {
        FillWithDoor(block, half, seed);
      } else {
        FillAroundWindow(block, half, fromMiddle, seed);
        // The front wall has two window blocks, filled from column 0 on. With `glazed` at 1 the
        // first gets glass and the second boards; values above 2 act like 2, and 0 boards up both.
        if (std::ssize(house.windows) < glazed) {
          house.windows.emplace_back(Glaze(block));
        } else {
          BoardUp(block);
        }
      }
    }
  }
}

MeshBuilder Gable(float yaw) {
  constexpr int kBoards = 6;
  MeshBuilder model;
  model.Prism({kWidth, kRoofRise, kThickness}, kWallpaper);
  const auto edge = [](int board, float side) {
    const float share = static_cast<float>(board) / kBoards;
    return Vec2(side * (1 - share) * kWidth / 2, share * kRoofRise);
  };
  // The loop stops one board short of the ridge, where the two upper corners would fall together
  // in a point, and the prism behind shows there.
  for (int board = 0; board < kBoards - 1; ++board) {
    const Color color = Weathered(kOldTrim.Shaded(0.93F), kBareWood, board + 3);
    model
        .Face({{edge(board, -1), kOutside - 0.06F},
               {edge(board + 1, -1), kOutside - 0.01F},
               {edge(board + 1, 1), kOutside - 0.01F},
               {edge(board, 1), kOutside - 0.06F}},
              color)
        .Gradient(color, color.Shaded(0.88F));
  }
  const Vec3 hatch{0, 0.66F, kOutside - 0.07F};
  model.Disc(0.36F, kOldRed, {.at = hatch, .turn = {-90, 0, 0}}, 10);
  model.Disc(0.27F, kInk, {.at = hatch - kForward * 0.01F, .turn = {-90, 0, 0}}, 10);
  AddPlank(model, {-0.42F, 0.52F}, {0.42F, 0.78F}, 5);
  // The gable must move out before it turns about the house's middle. In the reverse order both
  // gables would end up at the front.
  model.All().Move({.at = {0, 0, -kDepth / 2 - kOutside}}).Move({.turn = {0, yaw, 0}});
  return model;
}

/// One of the three strips of a slope, from the ridge to the eaves.
MeshBuilder RoofStrip(float side, int strip) {
  constexpr float kStripWidth = (kDepth + 0.6F) / 3;
  constexpr int kCourses = 6;
  // The slope from ridge to wall, plus 0.4 of eaves. The strip is modelled flat along +x from the
  // ridge, then tilted down and, for the other slope, mirrored.
  const float length = std::hypot(kWidth / 2, kRoofRise) + 0.4F;
  const float course = length / kCourses;
  MeshBuilder model;
  model.Block({length, 0.1F, kStripWidth}, kDarkWood, {.at = {length / 2, 0, 0}});
  for (int row = 0; row < kCourses; ++row) {
    for (int column = 0; column < 3; ++column) {
      const int seed = (strip * kCourses + row) * 3 + column + static_cast<int>(side) * 100;
      // A skipped shingle leaves a gap through which the dark wood shows.
      if (Scatter(seed * 5) > 0.82F) continue;
      const Vec3 at{(static_cast<float>(row) + 0.5F) * course, 0.15F, static_cast<float>(column - 1) * kStripWidth / 3};
      // Strip and row add multiples of 3 to the seed, so the column decides between rust and moss:
      // worn shingles are rusty in column 2 on the +x slope (2 + 100 = 102) and in column 1 on the
      // other (1 - 100 = -99).
      const Color color = Weathered(kShingle, seed % 3 == 0 ? kRust : kMoss, seed);
      model.Plane({course * 1.1F, kStripWidth / 3.1F}, color, {.at = at, .turn = {0, 5 * Scatter(seed), 7}})
          .Gradient(color.Shaded(0.85F), color);
    }
  }
  const float pitch = glm::degrees(std::atan2(kRoofRise, kWidth / 2));
  const Vec3 ridge{0, kRoofRise + 0.03F, static_cast<float>(strip - 1) * kStripWidth};
  model.All().Move({.at = ridge, .turn = {0, 0, -pitch}}).Move({.scale = {side, 1, 1}});
  // Added after the moves because it is already placed in the roof's own space, and for one side
  // only because both slopes share the ridge.
  if (side > 0) model.Box({0.26F, 0.26F, kStripWidth}, kOldRed, {.at = ridge + kUp * 0.06F, .turn = {0, 0, 45}});
  return model;
}

MeshBuilder Chimney() {
  MeshBuilder model;
  for (int course = 0; course < 6; ++course) {
    model.Block({0.56F, 0.21F, 0.56F}, Vary(kBrick.Shaded(0.9F), course, 0.12F),
                {.at = kUp * (0.21F * static_cast<float>(course)), .turn = {0, 9 * Scatter(course), 0}});
  }
  model.Cylinder(0.14F, 0.34F, kIron, {.at = {0, 1.24F, 0}, .turn = {0, 0, -14}}, 6);
  model.All().Move({.at = {1.05F, 0.65F, 0.6F}, .turn = {0, 0, -6}});
  return model;
}

/// Breaks the roof up once it has lost its walls and come down.
class RoofFall : public Component {
  void OnUpdate() override {
    // The roof starts at kHeight with its body frozen, so this does not hold until the body has
    // been released and has dropped by half the wall's height.
    if (GetObject().LocalPosition().y < kHeight / 2) GetObject().Get<Destructible>().StartCollapse();
  }
};

Destructible& AddRoof(Object& parent) {
  Destructible& roof = AddBreakable(parent, "Roof", kUp * kHeight, 3);
  Object& object = roof.GetObject();
  auto& body = object.Add<RigidBody>(RigidBody::Motion::kSimulated);
  body._constraints = RigidBody::Constraints::kFreezeAll;
  body._mass = 30;
  object.Add<RoofFall>();
  for (const float side : {-1.0F, 1.0F}) {
    AddPiece(object, Gable(side < 0 ? 0 : 180));
    for (int strip = 0; strip < 3; ++strip) AddPiece(object, RoofStrip(side, strip));
  }
  AddPiece(object, Chimney());
  object.SetLayer(kRoofColliderLayer);
  // The layer is set part by part, so this has to come after the last AddPiece; a piece added
  // later would keep its own layer.
  for (const auto& part : object.Children()) part->SetLayer(kRoofColliderLayer);
  return roof;
}

/// The yard's soil, a low disc. Its top leaves out the middle, where the old house's floor lies over it: there it
/// would cost as much to draw as the floor. `floor` is half the floor's size.
void AddSoil(MeshBuilder& model, Vec2 floor) {
  const Color soil = Lerp(kSoil, kSand, 0.35F);
  const MeshPtr disc =
      MeshBuilder().Cylinder(1, 0.02F, soil, {.scale = {kYardRadii.x, 1, kYardRadii.y}}, kYardSides).Build("Soil");
  Mesh sides;
  std::vector<Vec3> rim;
  for (std::size_t i = 0; i < disc->indices.size(); i += 3) {
    const std::array<std::uint32_t, 3> corners{disc->indices[i], disc->indices[i + 1], disc->indices[i + 2]};
    // Triangles that do not face up are copied unchanged, each with its own three vertices. The
    // index is pushed first, while the vertex count still equals the place that the new vertex
    // will take.
    if (disc->vertices[corners[0]].normal.y < 0.99F) {
      for (const std::uint32_t corner : corners) {
        sides.indices.push_back(static_cast<std::uint32_t>(sides.vertices.size()));
        sides.vertices.push_back(disc->vertices[corner]);
      }
      continue;
    }
    for (const std::uint32_t corner : corners) {
      const Vec3 at = disc->vertices[corner].position;
      // The distance test drops vertices near the axis, such as the hub of a fan, and keeps the
      // rim, which lies at least 3.4 out.
      if (at.y > 0.01F && glm::length(Vec2(at.x, at.z)) > 1) rim.push_back(at);
    }
  }
  model.Add(sides);
  const auto angle = [](Vec3 at) { return std::atan2(at.z / kYardRadii.y, at.x / kYardRadii.x); };
  std::ranges::sort(rim, {}, angle);
  // Neighbouring triangles share rim points, which are therefore collected more than once. Sorting
  // by angle has to come first, because unique drops only neighbours that are equal.
  rim.erase(std::ranges::unique(rim, [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 0.001F; }).begin(), rim.end());
  // Along each spoke, the point where it meets the floor's edge.
  const auto inner = [&](Vec3 at) {
    // The nearer of the two edges limits the spoke. For a half size of (2, 1.5) and a rim point at
    // x 3, z 1, the factors are 0.67 and 1.5, so the point lands at x 2, z 0.67. The lower limit
    // of 0.001 avoids a division by zero on the axes.
    return at * std::min(floor.x / std::max(std::abs(at.x), 0.001F), floor.y / std::max(std::abs(at.z), 0.001F)) *
               Vec3(1, 0, 1) +
           kUp * at.y;
  };
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const Vec3 a = rim[i], b = rim[(i + 1) % rim.size()];
    std::vector<Vec3> quad{a, b, inner(b), inner(a)};
    // Reversing the corners where needed makes every quad face up.
    if (glm::cross(quad[1] - quad[0], quad[2] - quad[0]).y < 0) std::ranges::reverse(quad);
    model.Face(quad, soil);
  }
}

MeshPtr NeglectedYard() {
  // The floor ends 0.15 inside the walls' outer faces, within their thickness of 0.24, so its edge
  // is hidden while they stand.
  const Vec2 floor{kWidth - 0.3F, kDepth - 0.3F};
  MeshBuilder model;
  // A little inside the floor's edge.
  AddSoil(model, floor / 2.0F - 0.01F);
  model.Block({floor.x, 0.04F, floor.y}, kDarkWood);
  model.BevelBox({1.2F, 0.16F, 0.5F}, 0.04F, kStone, {.at = {0, 0.07F, -2.4F}, .turn = {0, 7, 2}});
  model.Add(BarrelModel(), {.at = {3, 0, -1.1F}});
  model.Add(CrateModel(), {.at = {-2.9F, 0, -2.3F}, .turn = {0, 25, 0}, .scale = Vec3(0.75F)});
  model.Add(StumpModel(), {.at = {3.6F, 0, -2.6F}});
  model.Add(MailboxModel(), {.at = {-1.5F, 0, -5.9F}, .turn = {8, -20, 16}});
  for (int weed = 0; weed < 22; ++weed) {
    // 22 steps of 0.2856 make one full turn of 6.283, so the tufts ring the yard evenly near the
    // soil's edge; a different count needs a different step.
    const float angle = 0.2856F * static_cast<float>(weed);
    const Vec3 at = Vec3(std::cos(angle) * 3.6F, 0, std::sin(angle) * 3.3F) * (1 + 0.14F * Scatter(weed));
    model.Add(TuftModel(), {.at = at, .scale = Vec3(1.5F + 0.5F * Scatter(weed + 50))});
  }
  return model.Build("Neglected yard");
}

}  // namespace

OldHouse AddOldHouse(Object& parent, int glazed) {
  Object& object = AddModel(parent, "Cottage", NeglectedYard(), kOldHouseWalls.Center() * Vec3(1, 0, 1));
  CoverTheLawn(object);
  // The box is 2 high with its middle 1 below the ground, so its top is level with the yard and
  // catches what falls.
  object.AddChild("Ground", -kUp).Add<BoxCollider>(Vec3(60, 2, 60));
  OldHouse house{.roof = AddRoof(object)};
  AddWalls(house, object, glazed);
  return house;
}

}  // namespace scenes
