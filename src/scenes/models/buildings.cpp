/*
 * Builds background houses and landmarks from simple solids, each in a function handed to
 * CachedModel under a name and, for the houses and the hut, a look. The houses and the chapel
 * start with AddShell, then place chimney, door and windows by numbers that repeat half the size
 * of the shell, so a change of size must be carried through to them. Flat details lie a few
 * hundredths in front of the wall, and of one another, so that their surfaces do not coincide.
 */
#include "scenes/models/buildings.h"

#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr Color kButter = Color::Hex(0xFBE3A0);
constexpr Color kBlush = Color::Hex(0xF6C9B5);
// The height from one row of windows to the next; the harbour house also takes its wall height
// from it, and the chalet the height of its plaster and balcony.
constexpr float kStorey = 2.3F;

/// A plain window on a wall that faces -z.
MeshBuilder Window(Color shutters) {
  MeshBuilder window;
  // The layers step toward -z, 0.02 at a time: shutters, frame, glass. The frame covers the middle
  // 0.9 of the 1.45, which leaves 0.275 of shutter on each side.
  window.Quad({1.45F, 0.95F}, shutters, {.at = {0, 0, -0.02F}});
  window.Quad({0.9F, 1.05F}, kWhite, {.at = {0, 0, -0.04F}});
  // One pane runs from x 0.035 to 0.355. Its mirror image leaves a white bar of 0.07 between the
  // two.
  window.Quad({0.32F, 0.85F}, kGlass, {.at = {0.195F, 0, -0.06F}})
      .MirrorX()
      .Gradient(Lerp(kGlass, kBlue, 0.7F), kGlass);
  return window;
}

void AddDoor(MeshBuilder& m, Vec3 foot, Color color) {
  m.Quad({1.1F, 1.85F}, kWhite, {.at = foot + Vec3(0, 0.92F, -0.1F)});
  m.Quad({0.85F, 1.72F}, color, {.at = foot + Vec3(0, 0.86F, -0.12F)});
  // The step rises 0.15 above the foot of the door and goes 0.45 below it, to meet ground that
  // falls away.
  m.Block({1.4F, 0.6F, 0.7F}, kStone, {.at = foot - Vec3(0, 0.45F, 0.3F)});
}

/// Walls with their gables toward -z and +z, under a roof of lapped courses that overhangs them.
void AddShell(MeshBuilder& m, Vec3 size, float rise, float overhang, Color wall, Color roof) {
  constexpr int kCourses = 3;
  const float x = size.x / 2, depth = size.z + 2 * overhang;
  // The footing runs from 1.5 below the ground to 0.3 above it and stands out 0.06 from each wall.
  m.Block({size.x + 0.12F, 1.8F, size.z + 0.12F}, kStone, {.at = {0, -1.5F, 0}});
  m.Extrude({{-x, 0}, {-x, size.y}, {0, size.y + rise}, {x, size.y}, {x, 0}}, size.z, wall);
  const Vec3 ridge{0, size.y + rise + 0.1F, 0};
  // One course is a third of the way from the ridge to the edge of the overhang, along the slope
  // of the gable. For the cottage, with x 2.2, rise 2 and overhang 0.4, it is 0.867 out and 0.788
  // down, so three courses end at 2.6.
  const Vec3 course = Vec3(x, -rise, 0) * ((x + overhang) / x / kCourses);
  for (int i = 0; i < kCourses; ++i) {
    const Vec3 top = ridge + course * static_cast<float>(i);
    // Each course is 6 percent too long and its lower end is lifted by 0.12, so it lies over the
    // start of the next. The small growth in depth keeps the ends of the courses out of one plane.
    m.Beam(top, top + course * 1.06F + Vec3(0, 0.12F, 0), {depth + 0.02F * i, 0.16F}, roof.Shaded(1 - 0.04F * i))
        .MirrorX();
  }
  m.Box({0.26F, 0.26F, depth + 0.12F}, roof.Shaded(0.85F), {.at = ridge + Vec3(0, 0.06F, 0), .turn = {0, 0, 45}});
}

void AddChimney(MeshBuilder& m, Vec3 top, Color color) {
  m.Block({0.6F, 2, 0.6F}, color, {.at = top - Vec3(0, 2, 0)});
  m.Box({0.76F, 0.16F, 0.76F}, kCream, {.at = top});
  m.Plane({0.4F, 0.4F}, kInk, {.at = top + Vec3(0, 0.1F, 0)});
}

/// Windows in the middle of both walls that face along x.
void AddSideWindows(MeshBuilder& m, float x, int storeys, Color shutters) {
  // The turn makes the window face along x, and the mirror serves the opposite wall. Pass the x of
  // the wall's outer surface.
  m.Add(Window(shutters), {.at = {x, 1.45F, 0}, .turn = {0, -90, 0}}).Repeat(storeys, {0, kStorey, 0}).MirrorX();
}

}  // namespace

MeshPtr CottageModel(int look) {
  return CachedModel("Cottage", look, [look](MeshBuilder& m) {
    // Paint, walls and roof are picked from lists of 3, 4 and 5 colours with the same look, so
    // Pick has to accept a look beyond the end of a list.
    const Color paint = Pick({kDeepGreen, kBlue, kRed}, look);
    AddShell(m, {4.4F, 2.6F, 6.2F}, 2, 0.4F, Pick({kCream, kButter, kWhite, kBlush}, look),
             Pick({kBrick, kSlate, kCoral.Shaded(0.9F), kDarkWood, kRed.Shaded(0.9F)}, look));
    // Turns the shell so that its long side faces front: the width becomes 6.2 and the depth 4.4,
    // which puts the front wall at z -2.2 and the side walls at x 3.1. It must come before the
    // details, which are placed for the turned house and would turn with it.
    m.All().Move({.turn = {0, 90, 0}});
    AddChimney(m, {1.7F, 5.3F, 0.7F}, kBrick);
    AddDoor(m, {0, 0, -2.2F}, paint);
    m.Add(Window(paint), {.at = {1.85F, 1.45F, -2.2F}}).MirrorX().MirrorZ();
    AddSideWindows(m, 3.1F, 1, paint);
  });
}

MeshPtr HarbourHouseModel(int look) {
  return CachedModel("Harbour house", look, [look](MeshBuilder& m) {
    const Color paint = Pick({kBlue, kTeal, kCoral}, look);
    AddShell(m, {4.6F, 2 * kStorey, 5}, 1.9F, 0.3F, Pick({kWhite, kSky, kButter, kBlush, kMint}, look),
             Pick({kBlue.Shaded(0.9F), kBrick, kSlate, kOrange.Shaded(0.92F)}, look));
    AddChimney(m, {-1, 7, 1}, kWhite);
    AddDoor(m, {-1.1F, 0, -2.5F}, paint);
    // No MirrorX here, since the door takes the other half of the ground floor. The upper floor
    // has room for both windows.
    m.Add(Window(paint), {.at = {1.1F, 1.45F, -2.5F}}).MirrorZ();
    m.Add(Window(paint), {.at = {1.1F, 1.45F + kStorey, -2.5F}}).MirrorX().MirrorZ();
    AddSideWindows(m, 2.3F, 2, paint);
  });
}

MeshPtr ChaletModel(int look) {
  return CachedModel("Chalet", look, [look](MeshBuilder& m) {
    const Color paint = Pick({kRed, kDeepGreen}, look);
    AddShell(m, {5.4F, 3.7F, 5}, 1.7F, 0.8F, Vary(kTimber, look, 0.12F),
             Pick({kDarkWood, kSlate, kBrick.Shaded(0.85F)}, look));
    // Plaster over the lower storey, 0.02 proud of the timber at the sides and 0.01 at the front.
    // The lower windows at z -2.52 and the side windows at x 2.73 are moved out to clear it.
    m.Block({5.44F, kStorey, 5.02F}, kCream);
    AddChimney(m, {1.3F, 6, 0.8F}, kStone);
    AddDoor(m, {-1.3F, 0, -2.5F}, kDarkWood);
    m.Add(Window(paint), {.at = {1.2F, 1.35F, -2.52F}}).MirrorZ();
    m.Add(Window(paint), {.at = {0.9F, 3.5F, -2.5F}}).MirrorX().MirrorZ();
    AddSideWindows(m, 2.73F, 1, paint);
    // The balcony reaches z -3.2, just inside the roof, which ends at -3.3.
    m.Block({4.6F, 0.6F, 0.7F}, kDarkWood, {.at = {0, kStorey - 0.1F, -2.85F}});
    m.Block({1, 0.2F, 0.25F}, kRed, {.at = {-1.5F, kStorey + 0.45F, -3.15F}}).Repeat(3, {1.5F, 0, 0});
  });
}

MeshPtr BeachHutModel(int look) {
  return CachedModel("Beach hut", look, [look](MeshBuilder& m) {
    const Color paint = Pick({kRed, kBlue, kAccent, kTeal}, look);
    m.Extrude({{-0.9F, 0}, {-0.9F, 1.9F}, {0, 2.55F}, {0.9F, 1.9F}, {0.9F, 0}}, 1.8F, kWhite);
    // Three stripes on one wall, copied to all four. This works because the hut is 1.8 both wide
    // and deep.
    m.Quad({0.26F, 1.9F}, paint, {.at = {-0.6F, 0.95F, -0.92F}}).Repeat(3, {0.6F, 0, 0}).Around(4);
    m.Quad({0.7F, 1.55F}, paint.Shaded(0.85F), {.at = {0, 0.8F, -0.94F}}).MirrorZ();
    m.Beam({-0.04F, 2.64F, 0}, {1.1F, 1.82F, 0}, {2.2F, 0.12F}, paint).MirrorX();
  });
}

MeshPtr LighthouseModel() {
  return CachedModel("Lighthouse", [](MeshBuilder& m) {
    constexpr int kBands = 5;
    constexpr float kBand = 1.25F, kTaper = 0.11F, kGallery = kBands * kBand;
    m.Cylinder(1.75F, 1.5F, kStone, {.at = {0, -1.2F, 0}}, 12);
    for (int i = 0; i < kBands; ++i) {
      // The radius shrinks by 0.11 with each band, from 1.45 at the ground to 0.9 under the
      // gallery. The odd number of bands makes both the first and the last white.
      m.Lathe({{1.45F - kTaper * i, kBand * i}, {1.45F - kTaper * (i + 1), kBand * (i + 1)}},
              i % 2 == 0 ? kWhite : kRed, {}, 12);
    }
    m.Frustum(0.95F, 1.4F, 0.4F, kSlate, {.at = {0, kGallery, 0}}, 12);
    // The parapet is a single surface without thickness, so it needs both sides to be seen across
    // the gallery.
    m.Lathe({{1.35F, kGallery + 0.4F}, {1.35F, kGallery + 0.75F}}, kWhite, {}, 12).TwoSided();
    m.Cylinder(0.7F, 1.2F, kYellow, {.at = {0, kGallery + 0.4F, 0}}, 8).Gradient(kAccent, kCream);
    m.Cone(1.05F, 1, kRed, {.at = {0, kGallery + 1.6F, 0}}, 8).Flat();
    m.Block({0.6F, 1, 0.3F}, kSlate, {.at = {0, 0.2F, -1.3F}});
    // The upper window moves in by 0.22 because the wall does: 0.11 for every 1.25 of height gives
    // 0.22 over 2.5. A change of taper or band height changes this step too.
    m.Box({0.3F, 0.45F, 0.3F}, kSlate, {.at = {0, 3.1F, -1.04F}}).Repeat(2, {0, 2.5F, 0.22F});
  });
}

MeshPtr WindmillModel() {
  return CachedModel("Windmill", [](MeshBuilder& m) {
    m.Lathe({{2.2F, -1.5F}, {1.25F, 5.4F}}, kCream, {}, 8).Flat();
    m.Lathe({{0, 5.4F}, {1.6F, 5.4F}, {1.15F, 6.5F}, {0, 7.2F}}, kBrick, {}, 8).Flat();
    AddDoor(m, {0, 0, -1.78F}, kDeepGreen);
    MeshBuilder sails;
    sails.Box({3.7F, 0.12F, 0.14F}, kDarkWood, {.at = {1.85F, 0, 0}});
    // The sails are built lying flat, where Around can copy them about the upright axis. All takes
    // in the arm as well as the cloth; the hub is added afterwards so that it is not copied.
    sails.Box({2.8F, 0.06F, 0.85F}, kWhite, {.at = {2.25F, 0, 0.45F}}).All().Around(4);
    sails.Cylinder(0.28F, 1, kDarkWood, {.at = {0, -0.2F, 0}}, 6).All().Move({.turn = {0, 35, 0}});
    // Stands the finished wheel upright, facing -z. With its axle at 5.8 and arms of 3.7, the arms
    // stay between 2.1 and 9.5.
    m.Add(sails, {.at = {0, 5.8F, -2}, .turn = {90, 0, 0}});
  });
}

MeshPtr ChapelModel() {
  return CachedModel("Chapel", [](MeshBuilder& m) {
    AddShell(m, {3.8F, 3, 5}, 2.2F, 0.3F, kWhite, kSlate);
    AddSideWindows(m, 1.9F, 1, kWhite);
    m.Block({1.9F, 7.5F, 1.9F}, kWhite, {.at = {0, -1.5F, -2.9F}});
    m.Lathe({{0, 6}, {1.65F, 6}, {0.75F, 7}, {0, 9.5F}}, kRed.Shaded(0.9F), {.at = {0, 0, -2.9F}}, 4).Flat();
    // The four clock faces are first set around the origin and only then moved to the tower's
    // axis; the other order would swing them around the chapel. The front one ends up at z -3.87,
    // with its hands 0.02 ahead of it.
    m.Disc(0.5F, kBrass, {.at = {0, 5.1F, -0.97F}, .turn = {-90, 0, 0}}, 10).Around(4).Move({.at = {0, 0, -2.9F}});
    m.Quad({0.08F, 0.4F}, kInk, {.at = {0, 5.26F, -3.89F}});
    m.Quad({0.3F, 0.08F}, kInk, {.at = {0.11F, 5.1F, -3.89F}});
    AddDoor(m, {0, 0, -3.8F}, kDarkWood);
  });
}

}  // namespace scenes
