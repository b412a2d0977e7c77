/*
 * Builds furniture from simple solids, with the floor at y 0 and the front toward -z. Each public
 * function asks CachedModel for a mesh by name and look: tables, beds, shelves and lamps choose
 * among separate design functions through Piece, while seating, rugs and pictures run one function
 * with different colours or measures. Things that rest on a surface are placed by the height of
 * its top, written out as a number, so moving a shelf or table top means moving what stands on it.
 */
#include "scenes/models/furniture.h"

#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr Color kLamplight = Color::Hex(0xFFF0BE);
constexpr Color kBookColors[] = {kRed, kTeal, kAccent, kBlue, kCream, kPlum, kDeepGreen};

using Design = void (*)(MeshBuilder&);

// The array type fixes the number of designs at kFurnitureLooks. A longer list does not compile,
// but a shorter one would be filled up with null pointers, so every piece needs its full set.
MeshPtr Piece(const char* name, const Design (&designs)[kFurnitureLooks], int look) {
  return CachedModel(name, look, Pick(designs, look));
}

MeshBuilder& AddCushion(MeshBuilder& m, Vec3 size, Color color, const Place& place) {
  // The builder is returned so that the caller can repeat or mirror the cushion just added.
  return m.BevelBox(size, 0.07F, color, place).Smooth();
}

/// Four tapered legs; `top` is where one of them meets the piece.
void AddLegs(MeshBuilder& m, Vec3 top, float radius, Color color) {
  // The leg is 0.6 as thick at the floor as at the top. The two mirrors make four legs out of one,
  // so `top` must lie off both axes.
  m.Lathe({{radius * 0.6F, 0}, {radius, top.y}}, color, {.at = {top.x, 0, top.z}}, 5).MirrorX().MirrorZ();
}

// Sets books side by side along x, starting with the left edge of the first at `at`. The seed
// fixes their sizes and colours, so a shelf looks the same each time it is built, and the callers
// use separate ranges of seeds to make rows differ.
void AddBooks(MeshBuilder& m, Vec3 at, int count, int seed) {
  for (int i = seed; i < seed + count; ++i) {
    const float width = 0.11F + 0.025F * Scatter(i);
    // The complement of the index gives the height a scatter value of its own, so that it does not
    // simply follow the width.
    m.Block({width, 0.27F + 0.05F * Scatter(~i), 0.24F}, Pick(kBookColors, i), {.at = at + Vec3(width / 2, 0, 0)});
    // The next book starts after a gap of 0.008. If Scatter gave 0 throughout, seven books would
    // take 0.826.
    at.x += width + 0.008F;
  }
}

void AddPotPlant(MeshBuilder& m, Vec3 at) {
  m.Frustum(0.07F, 0.1F, 0.14F, kBrick, {.at = at}, 6);
  // The leaves start 0.05 below the rim of the pot, so no gap shows.
  m.Blob(0.14F, kLeaf, {.at = at + Vec3(0, 0.23F, 0)});
}

// Measures that set one style of seating apart from another. Both heights count from the floor, so
// the arm itself is armHeight less legHeight: 0.68 - 0.06 = 0.62 for the first style. AddSeating
// unpacks the fields by position, so their order must match the names there and the values in its
// table.
struct Upholstery {
  Color cloth;
  Color frame;
  Color pillow;
  float legHeight;
  float armWidth;
  float armHeight;
};

void AddSeating(MeshBuilder& m, int seats, float width, int look) {
  constexpr Upholstery kLooks[] = {{kCoral, kCoral.Shaded(0.92F), kCream, 0.06F, 0.24F, 0.68F},
                                   {kTeal, kTeal.Shaded(0.88F), kAccent, 0.22F, 0.13F, 0.6F},
                                   {kCream, kTimber, kBlue, 0.14F, 0.09F, 0.72F}};
  const auto& [cloth, frame, pillow, legHeight, armWidth, armHeight] = Pick(kLooks, look);
  // The cushions share the space between the arms, so `seats` must be at least 1. A width of 2
  // with arms of 0.13 leaves 1.74: three seats of 0.58, centred at -0.58, 0 and 0.58.
  const float inside = width - 2 * armWidth, seat = inside / seats, firstSeat = (seat - inside) / 2;
  AddLegs(m, {width / 2 - 0.12F, legHeight, 0.32F}, 0.055F, kDarkWood);
  // The base fills the space from the legs up to 0.33, so a style's legs must be shorter than
  // that. The seat cushions start at 0.31 and sink in a little.
  m.Span({-inside / 2, legHeight, -0.4F}, {inside / 2, 0.33F, 0.4F}, frame);
  m.BevelBox({width - 0.1F, 0.88F - legHeight, 0.16F}, 0.05F, frame, {.at = {0, (0.88F + legHeight) / 2, 0.37F}});
  m.BevelBox({armWidth, armHeight - legHeight, 0.86F}, armWidth / 3, frame,
             {.at = {(width - armWidth) / 2, (armHeight + legHeight) / 2, 0}})
      .MirrorX();
  AddCushion(m, {seat, 0.2F, 0.7F}, cloth, {.at = {firstSeat, 0.41F, -0.1F}}).Repeat(seats, {seat, 0, 0});
  AddCushion(m, {seat, 0.52F, 0.2F}, cloth, {.at = {firstSeat, 0.73F, 0.23F}, .turn = {10, 0, 0}})
      .Repeat(seats, {seat, 0, 0});
  // The pillow is placed from the inner side of the left arm, so it stays in that corner whatever
  // the width.
  AddCushion(m, {0.34F, 0.34F, 0.15F}, pillow, {.at = {0.26F - inside / 2, 0.66F, 0.04F}, .turn = {25, -15, 10}});
}

void AddKitchenTable(MeshBuilder& m) {
  m.Block({0.11F, 0.68F, 0.11F}, kWhite, {.at = {0.56F, 0, 0.33F}}).MirrorX().MirrorZ();
  m.Block({1.16F, 0.12F, 0.7F}, kWhite, {.at = {0, 0.56F, 0}});
  m.BevelBox({1.4F, 0.09F, 0.92F}, 0.03F, kTimber, {.at = {0, 0.72F, 0}});
  // The runner is a block through the table top, 0.01 higher than it and 0.005 longer at the front
  // and back, so only a thin skin shows. The bowl stands on it at 0.775.
  m.Block({0.42F, 0.16F, 0.93F}, kRed, {.at = {0, 0.615F, 0}});
  m.Frustum(0.1F, 0.21F, 0.1F, kWhite, {.at = {0, 0.775F, 0}}, 8);
  m.Blob(0.08F, kAccent, {.at = {0.09F, 0.91F, 0}}).Around(3);
}

void AddRoundTable(MeshBuilder& m) {
  m.Lathe({{0.32F, 0}, {0.07F, 0.1F}, {0.06F, 0.6F}}, kDarkWood, {}, 8);
  m.Lathe({{0, 0.56F}, {0.52F, 0.56F}, {0.5F, 0.74F}, {0, 0.74F}}, kMint, {}, 14);
  m.Disc(0.3F, kWhite, {.at = {0, 0.748F, 0}});
  m.Lathe({{0.06F, 0.74F}, {0.1F, 0.83F}, {0.04F, 0.96F}}, kBlue, {}, 8);
  // The stems and the flowers are copied around the same axis three times each, which keeps a
  // flower at the tip of each stem.
  m.Rod({0, 0.9F, 0}, {0.09F, 1.06F, 0}, 0.012F, kDeepGreen, 3).Around(3);
  m.Blob(0.07F, kPink, {.at = {0.1F, 1.08F, 0}}).Around(3);
}

void AddCoffeeTable(MeshBuilder& m) {
  m.Rod({0.56F, 0, 0.32F}, {0.46F, 0.42F, 0.24F}, 0.04F, kDarkWood, 5).MirrorX().MirrorZ();
  m.Block({1, 0.04F, 0.54F}, kTimber, {.at = {0, 0.17F, 0}});
  m.BevelBox({1.35F, 0.1F, 0.8F}, 0.04F, kAccent, {.at = {0, 0.45F, 0}});
  // The lower book lies on the table top at 0.5, and the upper one on that book at 0.56.
  m.Block({0.3F, 0.06F, 0.4F}, kBlue, {.at = {-0.3F, 0.5F, 0}, .turn = {0, 12, 0}});
  m.Block({0.25F, 0.05F, 0.34F}, kWhite, {.at = {-0.3F, 0.56F, 0}, .turn = {0, -14, 0}});
  m.Sphere(0.13F, kTeal, {.at = {0.3F, 0.61F, 0.08F}}, 8);
  m.Rod({0.22F, 0.6F, 0.08F}, {0.1F, 0.71F, 0.08F}, 0.025F, kTeal, 4);
  m.Frustum(0.045F, 0.065F, 0.09F, kWhite, {.at = {0.14F, 0.5F, -0.2F}}, 6);
}

// The base, mattress, quilt and pillows that all the beds share; each design adds its own ends.
// The pillows are at +z, so the head of the bed belongs there.
void AddBedding(MeshBuilder& m, Color frame, Color quilt) {
  m.Block({1.2F, 0.16F, 1.86F}, frame, {.at = {0, 0.14F, 0}});
  AddCushion(m, {1.16F, 0.24F, 1.7F}, kWhite, {.at = {0, 0.39F, 0.06F}});
  m.BevelBox({1.26F, 0.3F, 1.3F}, 0.07F, quilt, {.at = {0, 0.42F, -0.3F}});
  // The turned-down edge is 0.02 wider than the quilt and 0.01 higher at the top, so it covers the
  // quilt where they overlap.
  m.BevelBox({1.28F, 0.3F, 0.26F}, 0.08F, Lerp(quilt, kWhite, 0.6F), {.at = {0, 0.44F, 0.26F}});
  AddCushion(m, {0.5F, 0.16F, 0.36F}, kCream, {.at = {0.28F, 0.58F, 0.67F}, .turn = {-15, 0, 0}}).MirrorX();
}

void AddTimberBed(MeshBuilder& m) {
  AddBedding(m, kTimber, kBlue);
  m.Extrude({{-0.6F, 0.15F}, {-0.6F, 0.88F}, {-0.3F, 1.05F}, {0.3F, 1.05F}, {0.6F, 0.88F}, {0.6F, 0.15F}}, 0.07F,
            kTimber, {.at = {0, 0, 0.94F}});
  m.Block({1.2F, 0.48F, 0.07F}, kTimber, {.at = {0, 0.15F, -0.94F}});
  m.Block({0.11F, 1, 0.11F}, kDarkWood, {.at = {0.6F, 0, 0.94F}}).MirrorX();
  m.Block({0.11F, 0.72F, 0.11F}, kDarkWood, {.at = {0.6F, 0, -0.94F}}).MirrorX();
}

void AddBrassBed(MeshBuilder& m) {
  AddBedding(m, kIron, kPink);
  // Each pair holds the z of one end and its height: 1.1 for the head, 0.8 for the foot.
  for (const Vec2 end : {Vec2(0.95F, 1.1F), Vec2(-0.95F, 0.8F)}) {
    const float z = end.x, top = end.y;
    m.Tube({{0.6F, 0, z}, {0.6F, top - 0.15F, z}, {0.45F, top, z}, {0, top, z}}, 0.04F, kBrass, 5).MirrorX();
    // Four bars from x -0.36 in steps of 0.24 end at 0.36, which keeps them symmetric.
    m.Beam({-0.36F, 0.2F, z}, {-0.36F, top, z}, {0.035F, 0.035F}, kBrass).Repeat(4, {0.24F, 0, 0});
  }
}

void AddUpholsteredBed(MeshBuilder& m) {
  AddBedding(m, kPlum, kYellow);
  AddLegs(m, {0.5F, 0.15F, 0.8F}, 0.07F, kDarkWood);
  // Three cushions side by side make the headboard, centred at -0.43, 0 and 0.43.
  AddCushion(m, {0.43F, 1, 0.16F}, kPlum, {.at = {-0.43F, 0.62F, 0.92F}}).Repeat(3, {0.43F, 0, 0});
}

void AddBookcase(MeshBuilder& m) {
  m.Block({1.1F, 1.66F, 0.04F}, kDarkWood, {.at = {0, 0, 0.17F}});
  m.Block({0.07F, 1.66F, 0.4F}, kTimber, {.at = {0.54F, 0, 0}}).MirrorX();
  // The shelves are 0.06 thick and 0.4 apart, so their tops are at 0.12, 0.52, 0.92 and 1.32.
  // These are the heights given to the rows of books below.
  m.Block({1.02F, 0.06F, 0.37F}, kTimber, {.at = {0, 0.06F, 0}}).Repeat(4, {0, 0.4F, 0});
  m.BevelBox({1.2F, 0.09F, 0.45F}, 0.025F, kTimber, {.at = {0, 1.69F, 0}});
  AddBooks(m, {-0.49F, 0.12F, -0.03F}, 7, 0);
  AddBooks(m, {-0.1F, 0.52F, -0.03F}, 5, 9);
  AddBooks(m, {-0.49F, 0.92F, -0.03F}, 5, 18);
  AddBooks(m, {-0.3F, 1.32F, -0.03F}, 6, 27);
}

void AddRack(MeshBuilder& m) {
  m.Block({0.05F, 1.45F, 0.05F}, kInk, {.at = {0.55F, 0, 0.17F}}).MirrorX().MirrorZ();
  // Here the tops are at 0.2, 0.61, 1.02 and 1.43. The boxes, books, ball and plant rest on those
  // heights; the ball, with its radius of 0.13, is therefore centred at 1.15.
  m.Block({1.2F, 0.06F, 0.43F}, kPaleWood, {.at = {0, 0.14F, 0}}).Repeat(4, {0, 0.41F, 0});
  m.Block({0.42F, 0.26F, 0.32F}, kCoral, {.at = {-0.25F, 0.2F, 0}});
  m.Block({0.42F, 0.26F, 0.32F}, kTeal, {.at = {0.25F, 0.2F, 0}});
  AddBooks(m, {-0.48F, 0.61F, 0}, 5, 3);
  AddBooks(m, {0, 1.02F, 0}, 4, 12);
  m.Sphere(0.13F, kAccent, {.at = {-0.3F, 1.15F, 0}}, 8);
  AddPotPlant(m, {0.28F, 1.43F, 0});
}

void AddDresser(MeshBuilder& m) {
  m.Block({1.12F, 0.74F, 0.4F}, kMint).ShadeFoot(0.85F);
  // The cabinet's front is at z -0.2. The doors stand out 0.025 from it, and the knobs a little
  // further.
  m.Block({0.46F, 0.52F, 0.03F}, kWhite, {.at = {0.26F, 0.12F, -0.21F}}).MirrorX();
  m.Box(Vec3(0.06F), kBrass, {.at = {0.1F, 0.45F, -0.23F}}).MirrorX();
  m.BevelBox({1.2F, 0.07F, 0.45F}, 0.02F, kTimber, {.at = {0, 0.77F, 0}});
  m.Block({1.06F, 0.9F, 0.04F}, kCream, {.at = {0, 0.8F, 0.17F}});
  m.Block({0.06F, 0.9F, 0.24F}, kMint, {.at = {0.53F, 0.8F, 0.08F}}).MirrorX();
  m.Block({1.16F, 0.06F, 0.27F}, kMint, {.at = {0, 1.22F, 0.08F}}).Repeat(2, {0, 0.46F, 0});
  // The plates lean back by 10 degrees from upright, with their lower edges at 1.28, the top of
  // the shelf. The white centres have the same tilt and lie 0.01 nearer the front.
  m.Disc(0.14F, kBlue, {.at = {-0.32F, 1.42F, 0.1F}, .turn = {-80, 0, 0}}).Repeat(3, {0.32F, 0, 0});
  m.Disc(0.09F, kWhite, {.at = {-0.32F, 1.42F, 0.09F}, .turn = {-80, 0, 0}}, 8).Repeat(3, {0.32F, 0, 0});
  m.Cylinder(0.07F, 0.16F, kCoral, {.at = {-0.34F, 0.8F, 0}}, 6).Repeat(2, {0.2F, 0, 0});
  AddPotPlant(m, {0.28F, 0.8F, -0.04F});
}

/// An open shade that glows inside, with its lower rim at `bottom`.
void AddLampshade(MeshBuilder& m, float bottom, float bottomRadius, float topRadius, Color color) {
  const float top = bottom + 0.42F;
  m.Lathe({{bottomRadius, bottom}, {topRadius, top}}, color, {}, 12).Gradient(Lerp(color, kLamplight, 0.5F), color);
  // The same outline run downward turns its surface inward, so that the lit inside is seen from
  // below and above. The first pass shows only from outside.
  m.Lathe({{topRadius, top}, {bottomRadius, bottom}}, kLamplight, {}, 12);
  m.Sphere(0.11F, kLamplight, {.at = {0, bottom + 0.26F, 0}}, 6);
}

void AddClassicLamp(MeshBuilder& m) {
  m.Lathe({{0.25F, 0}, {0.24F, 0.05F}, {0.035F, 0.13F}, {0.03F, 0.6F}, {0.07F, 0.68F}, {0.03F, 0.76F}, {0.03F, 1.45F}},
          kBrass, {}, 8);
  // The pole ends at 1.45, inside the shade, which spans 1.25 to 1.67. The bulb at 1.51 hides its
  // tip.
  AddLampshade(m, 1.25F, 0.37F, 0.19F, kAccent);
}

void AddTripodLamp(MeshBuilder& m) {
  // One leg from the floor to the axis, copied twice more, so the three meet at 1.35 within the
  // shade.
  m.Rod({0.34F, 0, 0}, {0, 1.35F, 0}, 0.032F, kTimber, 5).Around(3);
  AddLampshade(m, 1.22F, 0.32F, 0.32F, kTeal);
}

void AddGlobeLamp(MeshBuilder& m) {
  m.Cylinder(0.24F, 0.07F, kInk);
  m.Rod(kZero, {0, 1.4F, 0}, 0.028F, kInk);
  m.Sphere(0.18F, kLamplight, {.at = {0, 1.52F, 0}}, 8);
  for (const Vec3 globe : {Vec3(0.24F, 1.2F, 0), Vec3(-0.24F, 0.95F, 0)}) {
    // The arm leaves the pole 0.32 below its globe, at 0.88 and 0.63 for these two. A globe must
    // stay low enough for that point to lie on the pole, which ends at 1.4.
    m.Tube({{0, globe.y - 0.32F, 0}, {globe.x, globe.y - 0.22F, 0}, globe}, 0.022F, kInk, 4);
    m.Sphere(0.135F, kYellow, {.at = globe}, 8);
  }
}

}  // namespace

MeshPtr SofaModel(int look) {
  // Look 1 has legs of 0.22 and narrow arms, and takes three seats where the others take two.
  return CachedModel("Sofa", look, [look](MeshBuilder& m) { AddSeating(m, look == 1 ? 3 : 2, 2, look); });
}

MeshPtr ArmchairModel(int look) {
  return CachedModel("Armchair", look, [look](MeshBuilder& m) { AddSeating(m, 1, 1.05F, look); });
}

MeshPtr TableModel(int look) {
  return Piece("Table", {AddKitchenTable, AddRoundTable, AddCoffeeTable}, look);
}

MeshPtr BedModel(int look) {
  return Piece("Bed", {AddTimberBed, AddBrassBed, AddUpholsteredBed}, look);
}

MeshPtr ShelfModel(int look) {
  return Piece("Shelf", {AddBookcase, AddRack, AddDresser}, look);
}

MeshPtr FloorLampModel(int look) {
  return Piece("Floor lamp", {AddClassicLamp, AddTripodLamp, AddGlobeLamp}, look);
}

MeshPtr RugModel(int look) {
  return CachedModel("Rug", look, [look](MeshBuilder& m) {
    constexpr Color kDyes[] = {kPlum, kBlue, kAccent};
    constexpr float kRings[] = {0.5F, 0.44F, 0.4F, 0.27F, 0.23F};
    for (int ring = 0; ring < 5; ++ring) {
      // The discs lie on one another from the largest to the smallest, each 0.003 higher, so a
      // ring is the part that the next disc leaves uncovered. The first has a diameter of 1, which
      // the scale stretches to the full size of the rug.
      const Place place{.at = kUp * (0.01F + 0.003F * ring), .scale = {kRugSize.x, 1, kRugSize.z}};
      m.Disc(kRings[ring], ring % 2 == 0 ? Pick(kDyes, look) : kCream, place, 24);
    }
  });
}

MeshPtr HousePlantModel() {
  return CachedModel("House plant", [](MeshBuilder& m) {
    m.Frustum(0.15F, 0.21F, 0.34F, kWhite, {}, 8).ShadeFoot();
    // The soil lies 0.005 above the rim, clear of the top of the pot.
    m.Disc(0.17F, kDarkWood, {.at = kUp * 0.345F}, 8);
    m.Blob(0.3F, kDeepGreen, {.at = {0, 0.58F, 0.17F}, .turn = {32, 0, 0}, .scale = {0.4F, 1, 0.18F}}).Around(5);
    m.Blob(0.38F, kLeaf, {.at = {0, 0.72F, -0.08F}, .turn = {-12, 0, 0}, .scale = {0.32F, 1, 0.15F}}).Around(3);
  });
}

MeshPtr PictureModel(int look) {
  return CachedModel("Picture", look, [look](MeshBuilder& m) {
    constexpr Color kFrames[] = {kWhite, kDarkWood, kBrass};
    constexpr Color kSkies[] = {kSky, kPink, kCream};
    constexpr Color kHills[] = {kDeepGreen, kPlum, kTeal};
    m.Block(kPictureSize, Pick(kFrames, look));
    m.Quad({0.58F, 0.44F}, Pick(kSkies, look), {.at = {0, 0.28F, -0.034F}});
    m.Disc(0.07F, kAccent, {.at = {0.15F, 0.38F, -0.038F}, .turn = {-90, 0, 0}}, 8);
    // The hills fill the lower part of the sky exactly: both are 0.58 wide, and the sky's lower
    // edge is at 0.28 - 0.22 = 0.06, where the hills begin.
    m.Extrude({{-0.29F, 0}, {-0.29F, 0.12F}, {-0.1F, 0.3F}, {0.08F, 0.12F}, {0.18F, 0.19F}, {0.29F, 0.1F}, {0.29F, 0}},
              0.01F, Pick(kHills, look), {.at = {0, 0.06F, -0.038F}});
  });
}

}  // namespace scenes
