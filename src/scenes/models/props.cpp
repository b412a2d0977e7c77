/*
 * Assembles each prop from simple solids inside a lambda handed to CachedModel under a name, with
 * `look` beside it where the model has variants. One helper makes the timber of log and stump,
 * another the hull of both boats. Calls chained to a shape copy, move or colour it, while All()
 * takes in what has been added so far, so the order of statements matters around it.
 */
#include "scenes/models/props.h"

#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

// Mailboxes, cars, boats and parasols share this list, so a new order recolours them together. A
// sail picks at look + 2 and the towel at look + 1, away from the main paint.
constexpr Color kPaints[] = {kRed, kBlue, kAccent, kTeal, kCoral};

/// A piece of trunk that rises from the origin, with pale sawn ends.
void AddTimber(MeshBuilder& m, float bottomRadius, float radius, float length) {
  constexpr int kSides = 8;
  // The foot narrows over the first 40% of the length: the stump goes from 0.38 to 0.27 by y =
  // 0.16. The log passes equal radii and stays straight.
  m.Lathe({{bottomRadius, 0}, {radius, length * 0.4F}, {radius, length}}, kDarkWood, {}, kSides).Flat();
  m.Lathe({{0, 0}, {bottomRadius, 0}}, kPaleWood, {}, kSides);
  m.Disc(radius, kPaleWood, {.at = {0, length, 0}}, kSides).Paint([](const Vertex& vertex) {
    return vertex.uv.y > 0 ? kTimber : kPaleWood;
  });
}

/// An open hull, 3 long.
MeshBuilder Hull(Color paint) {
  constexpr int kSides = 8;
  // Half of a side's 45 degrees. The three shells share this turn and the profile points where
  // they meet, so no gap opens between them.
  const Place shape{.turn = {0, 180.0F / kSides, 0}};
  MeshBuilder hull;
  hull.Lathe({{0.65F, -0.1F}, {0.96F, 0.34F}}, paint, shape, kSides);
  hull.Lathe({{0.96F, 0.34F}, {1, 0.46F}, {0.86F, 0.46F}}, kWhite, shape, kSides);
  hull.Lathe({{0.86F, 0.46F}, {0.7F, 0.14F}, {0, 0.14F}}, kTimber, shape, kSides);
  // Stretches the round shells to 3 by 1.24. The seats are added afterwards, or they would be
  // stretched too.
  hull.All().Move({.scale = {1.5F, 1, 0.62F}}).Flat();
  hull.Box({0.26F, 0.05F, 0.9F}, kPaleWood, {.at = {0.45F, 0.36F, 0}}).MirrorX();
  return hull;
}

}  // namespace

MeshPtr RockModel(int look) {
  return CachedModel("Rock", look, [look](MeshBuilder& m) {
    // The top ends near (0.2 + 0.55) * 0.8 = 0.6 and the underside sinks below the ground. The
    // turn repeats after nine looks, but tint and jitter also take the look.
    m.Blob(0.55F, Vary(kStone, look), {.at = {0, 0.2F, 0}, .turn = {25, 40.0F * look, 10}})
        .Move({.scale = {1, 0.8F, 0.85F}})
        .Jitter(0.08F, look)
        .ShadeFoot();
  });
}

MeshPtr LogModel() {
  return CachedModel("Log", [](MeshBuilder& m) {
    AddTimber(m, 0.2F, 0.2F, 1.4F);
    // Once turned, the timber runs from x = 0 to 1.4, and the shift centres it.
    m.All().Move({.at = {-0.7F, 0, 0}, .turn = {0, 0, -90}});
  });
}

MeshPtr StumpModel() {
  return CachedModel("Stump", [](MeshBuilder& m) { AddTimber(m, 0.38F, 0.27F, 0.4F); });
}

MeshPtr CrateModel() {
  return CachedModel("Crate", [](MeshBuilder& m) {
    m.Block({0.72F, 0.78F, 0.72F}, kPaleWood).ShadeFoot(0.85F);
    m.Block({0.12F, 0.8F, 0.12F}, kTimber, {.at = {0.34F, 0, 0.34F}}).Around(4);
    m.Beam({-0.3F, 0.08F, 0.36F}, {0.3F, 0.72F, 0.36F}, {0.05F, 0.11F}, kTimber).Around(4);
  });
}

MeshPtr BarrelModel() {
  return CachedModel("Barrel", [](MeshBuilder& m) {
    m.Lathe({{0.28F, 0}, {0.35F, 0.3F}, {0.35F, 0.6F}, {0.28F, 0.9F}, {0, 0.87F}}, kTimber, {}, 8).Flat().ShadeFoot();
    m.Lathe({{0.36F, 0.25F}, {0.36F, 0.33F}}, kIron, {}, 8).Repeat(2, {0, 0.32F, 0});
  });
}

MeshPtr LampPostModel() {
  return CachedModel("Lamp post", [](MeshBuilder& m) {
    m.Lathe({{0.17F, 0}, {0.14F, 0.4F}, {0.06F, 0.55F}, {0.05F, 2.65F}, {0.16F, 2.75F}}, kSlate, {}, 6);
    m.Lathe({{0.17F, 2.75F}, {0.28F, 3.15F}}, kYellow, {}, 4).Flat().Gradient(kYellow, kCream);
    m.Cone(0.38F, 0.27F, kSlate, {.at = {0, 3.15F, 0}}, 4).Flat();
  });
}

MeshPtr ParkBenchModel() {
  return CachedModel("Park bench", [](MeshBuilder& m) {
    // The outline is a side view; the turn sends its x to +z, which puts the backrest behind a
    // seat that faces -z.
    m.Extrude({{-0.22F, 0}, {-0.22F, 0.4F}, {0.18F, 0.4F}, {0.26F, 0.88F}, {0.32F, 0.88F}, {0.28F, 0}}, 0.08F, kSlate,
              {.at = {0.62F, 0, 0}, .turn = {0, -90, 0}})
        .MirrorX();
    m.Box({1.6F, 0.06F, 0.2F}, kTimber, {.at = {0, 0.43F, -0.16F}}).Repeat(2, {0, 0, 0.23F});
    m.Box({1.6F, 0.15F, 0.05F}, kTimber, {.at = {0, 0.61F, 0.19F}, .turn = {10, 0, 0}}).Repeat(2, {0, 0.2F, 0.035F});
  });
}

MeshPtr HydrantModel() {
  return CachedModel("Hydrant", [](MeshBuilder& m) {
    m.Lathe({{0.21F, 0}, {0.14F, 0.1F}, {0.14F, 0.56F}, {0.2F, 0.6F}, {0.11F, 0.75F}, {0, 0.8F}}, kRed, {}, 6);
    m.Rod({-0.23F, 0.42F, 0}, {0.23F, 0.42F, 0}, 0.07F, kCream, 5);
  });
}

MeshPtr MailboxModel(int look) {
  return CachedModel("Mailbox", look, [look](MeshBuilder& m) {
    m.Block({0.1F, 0.8F, 0.1F}, kTimber);
    m.Extrude({{-0.17F, 0}, {-0.17F, 0.2F}, {-0.08F, 0.3F}, {0.08F, 0.3F}, {0.17F, 0.2F}, {0.17F, 0}}, 0.5F,
              Pick(kPaints, look), {.at = {0, 0.8F, 0}});
    // Lies 0.01 in front of the box, whose end is at z = -0.25; in the same plane the two would
    // flicker.
    m.Quad({0.2F, 0.05F}, kWhite, {.at = {0, 0.97F, -0.26F}});
    m.Block({0.03F, 0.22F, 0.1F}, kWhite, {.at = {0.185F, 0.93F, -0.1F}});
  });
}

MeshPtr CarModel(int look) {
  return CachedModel("Car", look, [look](MeshBuilder& m) {
    const Color paint = Pick(kPaints, look);
    m.BevelBox({2.6F, 0.55F, 1.3F}, 0.15F, paint, {.at = {0, 0.47F, 0}});
    m.Extrude({{-1.05F, 0.7F}, {-0.85F, 1.12F}, {0.25F, 1.12F}, {0.65F, 0.7F}}, 1.04F, kGlass)
        .Gradient(Lerp(kGlass, kBlue, 0.6F), kGlass);
    m.BevelBox({1.3F, 0.1F, 1.14F}, 0.04F, kWhite, {.at = {-0.3F, 1.15F, 0}});
    m.Block({0.1F, 0.42F, 1.07F}, paint, {.at = {-0.3F, 0.7F, 0}});
    m.Box({0.06F, 0.15F, 0.22F}, kCream, {.at = {1.29F, 0.52F, 0.36F}}).MirrorZ();
    m.Box({2.72F, 0.1F, 1.1F}, kSteel, {.at = {0, 0.3F, 0}});
    // One rod makes the wheels of both sides, its ends 0.04 outside the body; the mirror adds the
    // other axle.
    m.Rod({0.78F, 0.27F, -0.69F}, {0.78F, 0.27F, 0.69F}, 0.29F, kInk, 10).MirrorX();
    m.Disc(0.14F, kCream, {.at = {0.78F, 0.27F, 0.7F}, .turn = {90, 0, 0}}, 6).MirrorX().MirrorZ();
  });
}

MeshPtr RowingBoatModel(int look) {
  return CachedModel("Rowing boat", look, [look](MeshBuilder& m) { m.Add(Hull(Pick(kPaints, look))); });
}

MeshPtr SailingBoatModel(int look) {
  return CachedModel("Sailing boat", look, [look](MeshBuilder& m) {
    m.Add(Hull(Pick(kPaints, look)), {.scale = Vec3(1.5F)});
    m.Rod({0.4F, 0, 0}, {0.4F, 5.5F, 0}, 0.06F, kDarkWood, 4);
    m.Face({{0.3F, 1.2F, 0}, {0.3F, 5.3F, 0}, {-2, 1.3F, 0.5F}}, kWhite).TwoSided();
    m.Face({{0.55F, 1.1F, 0.3F}, {0.5F, 4.7F, 0}, {2.1F, 0.9F, 0}}, Pick(kPaints, look + 2)).TwoSided();
  });
}

MeshPtr ParasolModel(int look) {
  return CachedModel("Parasol", look, [look](MeshBuilder& m) {
    // A gore is 36 degrees wide, since atan(0.37 / 1.14) is about 18. Five of them at steps of 72
    // leave gaps that five white ones fill, turned by 36. The colour is left blank here and given
    // by Add.
    const MeshBuilder gore =
        MeshBuilder().Face({{0, 2.3F, 0}, {1.14F, 1.8F, 0.37F}, {1.14F, 1.8F, -0.37F}}, {}).TwoSided();
    m.Add(gore, {}, Pick(kPaints, look)).Around(5);
    m.Add(gore, {.turn = {0, 36, 0}}, kWhite).Around(5);
    m.Rod(kZero, {0, 2.36F, 0}, 0.04F, kWhite, 4);
    // Tilts canopy and pole together; the towel is added later and so stays flat on the ground.
    m.All().Move({.turn = {0, 0, 7}});
    m.Block({0.9F, 0.04F, 1.8F}, Pick(kPaints, look + 1), {.at = {0.9F, 0, -0.5F}, .turn = {0, 15, 0}});
  });
}

}  // namespace scenes
