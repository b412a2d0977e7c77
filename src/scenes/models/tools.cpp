/*
 * Assembles the hand tools and building gear from simple solids, each inside a function handed to
 * CachedModel under a name. Long parts are drawn along y and laid along x or z by the shared
 * turns, and two helpers supply the grips and the wooden shafts. Models that work as a pair, such
 * as mixer and whisk or drill and bit, are separate meshes drawn around one common origin, so a
 * part moved in one has to be matched in the other.
 */
#include "scenes/models/tools.h"

#include <cmath>
#include <vector>

#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

// Turns that lay a shape's y axis along another.
constexpr Vec3 kAlongZ{90, 0, 0};
// Takes +y to +x: the roller's core, 0.94 long and placed at x = -0.47, ends at +0.47.
constexpr Vec3 kAlongX{0, 0, -90};
/// Turns an outline's x toward +z, so that it is drawn as seen from the side.
constexpr Vec3 kSideOn{0, -90, 0};

/// A rounded grip with a steel collar, rising from its place.
void AddGrip(MeshBuilder& m, float length, float radius, Color color, const Place& place) {
  // Built apart, so that `place` moves collar and handle as one piece.
  MeshBuilder grip;
  grip.Cylinder(radius * 0.8F, length * 0.14F, kSteel, {}, 8);
  // The profile is in shares of radius and length. With a radius of 0.13 and a length of 0.6, the
  // widest point is 1.1 * 0.13 = 0.143, at 0.75 * 0.6 = 0.45 up.
  grip.Lathe({{0.7F, 0.14F}, {0.95F, 0.3F}, {1.1F, 0.75F}, {0.8F, 0.95F}, {0, 1}}, color,
             {.scale = {radius, length, radius}}, 8);
  m.Add(grip, place);
}

/// A wooden shaft along y with a coloured sleeve around the origin.
void AddShaft(MeshBuilder& m, float length, float radius, Color sleeve) {
  m.Cylinder(radius, length, kPaleWood, {}, 8).Gradient(kTimber, kPaleWood);
  // Radii are multiples of the shaft's, heights shares of 0.45 of its length. On the claw hammer,
  // 0.9 long, the sleeve runs from y = -0.12 to 0.3, closing over the butt and ending flush with
  // the wood at a factor of 1.
  m.Lathe({{0, -0.3F}, {1.5F, -0.27F}, {1.25F, -0.1F}, {1.3F, 0.7F}, {1, 0.75F}}, sleeve,
          {.scale = {radius, length * 0.45F, radius}}, 8);
}

void AddCordlessDrill(MeshBuilder& m) {
  // The chuck's nose reaches z = -0.42 + 0.18 = -0.24. The bit is a mesh of its own that starts at
  // -0.28, so it stays 0.04 inside the chuck while it spins.
  m.Frustum(0.11F, 0.06F, 0.18F, kInk, {.at = {0, 0, -0.42F}, .turn = kAlongZ});
  m.Cylinder(0.125F, 0.05F, kSteel, {.at = {0, 0, -0.46F}, .turn = kAlongZ});
  m.BevelBox({0.28F, 0.3F, 0.56F}, 0.08F, kAccent, {.at = {0, 0, -0.73F}});
  m.BevelBox({0.24F, 0.26F, 0.12F}, 0.05F, kInk, {.at = {0, 0, -1.02F}});
  m.Box({0.29F, 0.12F, 0.025F}, kInk, {.at = {0, 0, -0.9F}}).Repeat(3, {0, 0, 0.06F});
  m.BevelBox({0.17F, 0.45F, 0.19F}, 0.05F, kInk, {.at = {0, -0.32F, -0.85F}, .turn = {12, 0, 0}});
  m.Box({0.07F, 0.11F, 0.1F}, kRed, {.at = {0, -0.21F, -0.71F}});
  m.BevelBox({0.28F, 0.16F, 0.38F}, 0.04F, kAccent, {.at = {0, -0.58F, -0.84F}});
}

void AddScrewdriver(MeshBuilder& m) {
  m.Rod({0, 0, -0.2F}, {0, 0, -0.5F}, 0.035F, kSteel);
  AddGrip(m, 0.6F, 0.13F, kRed, {.at = {0, 0, -0.46F}, .turn = -kAlongZ});
  // Around copies about y, so the five ribs are made upright and turned afterwards to lie along
  // the grip.
  m.Rod({0.115F, 0.68F, 0}, {0.125F, 0.94F, 0}, 0.03F, kInk, 4).Around(5).Move({.turn = -kAlongZ});
}

}  // namespace

MeshPtr TrowelModel(int skin) {
  return CachedModel("Trowel", skin, [skin](MeshBuilder& m) {
    const std::vector<Vec2> pointed{{0, 0.42F}, {0.25F, -0.16F}, {0.14F, -0.3F}, {-0.14F, -0.3F}, {-0.25F, -0.16F}};
    const std::vector<Vec2> square{{0.15F, 0.38F}, {0.25F, -0.3F}, {-0.25F, -0.3F}, {-0.15F, 0.38F}};
    const Color metal = skin == 0 ? kSteel : kBrass;
    // Laid flat, the outline's y becomes z, so the pointed tip at y = 0.42 ends at z = 0.42. Each
    // skin but 0 gets the square blade.
    m.Extrude(skin == 0 ? pointed : square, 0.03F, metal, {.turn = kAlongZ});
    m.Beam({0, 0.01F, -0.25F}, {0, 0, 0.12F}, {0.05F, 0.035F}, metal.Shaded(0.88F));
    m.Tube({{0, 0, -0.2F}, {0, 0.15F, -0.23F}, {0, 0.2F, -0.29F}, {0, 0.21F, -0.38F}}, 0.028F, kIron);
    // Stops 8 degrees short of level, so the grip climbs a little toward its end. It starts at z =
    // -0.35, where the neck still has 0.03 to go, which hides the joint.
    AddGrip(m, 0.45F, 0.075F, skin == 0 ? kOrange : kTeal, {.at = {0, 0.21F, -0.35F}, .turn = {-82, 0, 0}});
  });
}

MeshPtr BucketModel() {
  return CachedModel("Bucket", [](MeshBuilder& m) {
    constexpr int kSides = 14;
    m.Lathe({{0, 0}, {0.31F, 0}, {0.41F, 0.78F}}, kRed, {}, kSides).ShadeFoot(0.85F);
    // Listed from the rim down, the reverse of the outer wall, so that its faces look inward. The
    // torus below covers the gap between the two rims, 0.38 and 0.41.
    m.Lathe({{0.38F, 0.78F}, {0.28F, 0.05F}, {0, 0.05F}}, kRed.Shaded(0.85F), {}, kSides).ShadeFoot();
    // Follows the wall's slope just outside it: at y = 0.28 the wall's radius is about 0.346, the
    // band's 0.35.
    m.Lathe({{0.35F, 0.28F}, {0.378F, 0.48F}}, kCream, {}, kSides);
    m.Torus(0.405F, 0.04F, kCoral, {.at = {0, 0.77F, 0}}, kSides);
    m.Sphere(0.055F, kSteel, {.at = {0, 0.68F, 0.42F}}, 6).MirrorZ();
    m.Tube({{0, 0.68F, 0.44F}, {0.14F, 0.88F, 0.41F}, {0.25F, 1.04F, 0.26F}, {0.29F, 1.1F, 0}}, 0.018F, kSteel, 5)
        .MirrorZ();
    m.Rod({0.285F, 1.09F, -0.13F}, {0.285F, 1.09F, 0.13F}, 0.045F, kTimber);
  });
}

MeshPtr CementSackModel() {
  return CachedModel("Cement sack", [](MeshBuilder& m) {
    m.BevelBox({0.75F, 0.85F, 0.48F}, 0.13F, kPaleWood, {.at = {0, 0.425F, 0}}).Smooth().ShadeFoot(0.85F);
    m.BevelBox({0.765F, 0.46F, 0.495F}, 0.13F, kBlue, {.at = {0, 0.4F, 0}}).Smooth();
    m.Cone(0.09F, 0.18F, kTimber, {.at = {0.28F, 0.12F, 0}, .turn = {0, 0, -120}}, 5).MirrorX();
    m.Lathe({{0.27F, 0.8F}, {0.22F, 0.9F}, {0.3F, 1}, {0.2F, 0.9F}}, kPaleWood, {.scale = {1.1F, 1, 0.8F}})
        .Jitter(0.018F);
    // Wider than the mouth's inner radius of 0.2, so the cement closes the sack without a gap.
    m.Cone(0.22F, 0.05F, kCement, {.at = {0, 0.89F, 0}, .scale = {1.1F, 1, 0.8F}});
    MeshBuilder label;
    label.Disc(0.19F, kWhite, {.turn = -kAlongZ});
    label.Quad({0.12F, 0.07F}, kBrick, {.at = {0.068F, -0.035F, -0.005F}}).MirrorX();
    label.Quad({0.12F, 0.07F}, kBrick, {.at = {0, 0.05F, -0.005F}});
    // The blue band's front is at z = -0.2475, so the label floats 0.0075 before it. The mirror
    // puts another on the back.
    m.Add(label, {.at = {0, 0.42F, -0.255F}}).MirrorZ();
  });
}

MeshPtr MixerModel() {
  return CachedModel("Mixer", [](MeshBuilder& m) {
    m.Frustum(0.06F, 0.15F, 0.2F, kSteel);
    m.BevelBox({0.38F, 0.42F, 0.34F}, 0.08F, kTeal, {.at = {0, 0.39F, 0}});
    m.BevelBox({0.3F, 0.14F, 0.27F}, 0.05F, kInk, {.at = {0, 0.62F, 0}});
    m.Box({0.18F, 0.025F, 0.35F}, kInk, {.at = {0, 0.32F, 0}}).Repeat(3, {0, 0.065F, 0});
    m.Cylinder(0.05F, 0.04F, kAccent, {.at = {0, 0.68F, 0}}, 8);
    m.Tube({{0.1F, 0.26F, 0.08F}, {0.4F, 0.36F, 0.18F}, {0.5F, 0.48F, 0.17F}}, 0.032F, kIron).MirrorX().MirrorZ();
    m.Rod({0.5F, 0.48F, -0.21F}, {0.5F, 0.48F, 0.21F}, 0.06F, kAccent, 8).MirrorX();
  });
}

MeshPtr WhiskModel() {
  return CachedModel("Whisk", [](MeshBuilder& m) {
    m.Rod(kZero, {0, -1, 0}, 0.032F, kSteel);
    std::vector<Vec3> blade{{0, -0.55F, 0}};
    for (const float step : {0.0F, 1.0F, 2.0F, 3.0F, 4.0F}) {
      // Each step turns 0.55 radians about the rod and drops 0.09. Step 0 is at (0.22, -0.62, 0)
      // and step 4 at y = -0.98, where the blade meets the ring of the same radius.
      blade.emplace_back(0.22F * std::cos(step * 0.55F), -0.62F - step * 0.09F, 0.22F * std::sin(step * 0.55F));
    }
    m.Tube(blade, 0.026F, kAccent, 4).Around(3);
    m.Torus(0.22F, 0.025F, kSteel, {.at = {0, -0.98F, 0}}, 10);
  });
}

MeshPtr TroughModel() {
  return CachedModel("Trough", [](MeshBuilder& m) {
    // Walls and floor are measured outward from the room for the contents, so they follow when it
    // changes. Only its max is used for x and z, so the room must stay symmetric about the origin.
    const Vec3 in = kTroughInside.max;
    m.Span({-in.x, 0, -in.z}, {in.x, kTroughInside.min.y, in.z}, kSlate.Shaded(0.85F));
    // Longer than the room by both end walls, 2 * 0.08, so that the corners are filled.
    m.Block({2 * in.x + 0.16F, in.y, 0.08F}, kSlate, {.at = {0, 0, in.z + 0.04F}}).MirrorZ().ShadeFoot();
    m.Block({0.08F, in.y, 2 * in.z}, kSlate, {.at = {in.x + 0.04F, 0, 0}}).MirrorX().ShadeFoot();
    m.Wedge({0.1F, in.y, 0.07F}, kSlate, {.at = {-0.75F, in.y, in.z + 0.11F}, .turn = {180, 0, 0}})
        .Repeat(4, {0.5F, 0, 0})
        .MirrorZ();
    m.BevelBox({2 * in.x + 0.3F, 0.11F, 0.17F}, 0.035F, kAccent, {.at = {0, in.y, in.z + 0.07F}}).MirrorZ();
    // A height of 0.108 against 0.11 keeps the tops of the crossing rims out of one plane, where
    // they would flicker at the corners.
    m.BevelBox({0.17F, 0.108F, 2 * in.z + 0.2F}, 0.035F, kAccent, {.at = {in.x + 0.07F, in.y, 0}}).MirrorX();
    m.Tube({{1.08F, 0.42F, 0.22F}, {1.24F, 0.38F, 0.18F}, {1.26F, 0.38F, 0}}, 0.035F, kSteel).MirrorZ().MirrorX();
  });
}

MeshPtr PaintRollerModel() {
  return CachedModel("Paint roller", [](MeshBuilder& m) {
    m.Tube({{-0.48F, 0, 0},
            {0.5F, 0, 0},
            {0.56F, 0.06F, 0},
            {0.56F, 0.27F, 0},
            {0.5F, 0.33F, 0},
            {0.07F, 0.38F, 0},
            {0, 0.45F, 0},
            {0, 0.7F, 0}},
           0.028F, kSteel);
    AddGrip(m, 0.55F, 0.075F, kAccent, {.at = {0, 0.65F, 0}});
    m.Cylinder(0.08F, 0.94F, kInk, {.at = {-0.47F, 0, 0}, .turn = kAlongX}, 8);
    // Leans the upright handle back toward -z. The axle lies on the x axis, so it stays where the
    // sleeve expects it.
    m.All().Move({.turn = {-50, 0, 0}});
  });
}

MeshPtr RollerSleeveModel() {
  return CachedModel("Roller sleeve", [](MeshBuilder& m) {
    m.Lathe({{0, -0.45F}, {0.12F, -0.45F}, {0.16F, -0.4F}, {0.16F, 0.4F}, {0.12F, 0.45F}, {0, 0.45F}}, {},
            {.turn = kAlongX})
        .Flat();
  });
}

MeshPtr DrillModel(int skin) {
  // Both builders are plain functions of one type, which lets the conditional choose between them.
  return CachedModel("Drill", skin, skin == 0 ? AddCordlessDrill : AddScrewdriver);
}

MeshPtr DrillBitModel() {
  return CachedModel("Drill bit", [](MeshBuilder& m) {
    m.Rod({0, 0, -0.28F}, {0, 0, -0.08F}, 0.03F, kSteel);
    m.Extrude({{-0.02F, 0}, {-0.045F, -0.08F}, {0, -0.14F}, {0.045F, -0.08F}, {0.02F, 0}}, 0.02F, kIron,
              {.turn = kAlongZ});
  });
}

MeshPtr BoltModel() {
  return CachedModel("Bolt", [](MeshBuilder& m) {
    m.Frustum(0.065F, 0.08F, 0.05F, kSteel, {.turn = kAlongZ}, 6).Flat();
    m.Rod({0, 0, 0.05F}, {0, 0, 0.22F}, 0.032F, kIron);
    m.Quad({0.09F, 0.02F}, kInk, {.at = {0, 0, -0.003F}});
    m.Quad({0.02F, 0.09F}, kInk, {.at = {0, 0, -0.003F}});
  });
}

MeshPtr ClawHammerModel() {
  return CachedModel("Claw hammer", [](MeshBuilder& m) {
    AddShaft(m, 0.9F, 0.048F, kRed);
    m.BevelBox({0.15F, 0.17F, 0.2F}, 0.03F, kIron, {.at = {0, 0.8F, 0}});
    // Starts inside the head block, which reaches z = 0.1, and ends at 0.26, the striking face.
    m.Lathe({{0.06F, 0.08F}, {0.055F, 0.15F}, {0.095F, 0.18F}, {0.095F, 0.26F}, {0, 0.26F}}, kSteel,
            {.at = {0, 0.8F, 0}, .turn = kAlongZ}, 8);
    // One prong, 0.045 thick with its middle at x = 0.04; mirrored, the pair leaves a slot of
    // 0.035.
    m.Extrude({{-0.08F, 0.08F}, {-0.24F, 0.03F}, {-0.36F, -0.13F}, {-0.21F, -0.05F}, {-0.08F, -0.04F}}, 0.045F, kSteel,
              {.at = {0.04F, 0.8F, 0}, .turn = kSideOn})
        .MirrorX();
  });
}

MeshPtr SledgeHammerModel() {
  return CachedModel("Sledge hammer", [](MeshBuilder& m) {
    AddShaft(m, 1.74F, 0.06F, kAccent);
    m.BevelBox({0.36F, 0.38F, 0.56F}, 0.05F, kRed, {.at = {0, 1.5F, 0}});
    m.BevelBox({0.4F, 0.42F, 0.18F}, 0.06F, kSteel, {.at = {0, 1.5F, 0.31F}}).MirrorZ();
    m.Cylinder(0.085F, 0.16F, kInk, {.at = {0, 1.16F, 0}}, 8);
  });
}

MeshPtr AxeModel() {
  return CachedModel("Axe", [](MeshBuilder& m) {
    AddShaft(m, 1, 0.045F, kDarkWood);
    const Place head{.at = {0, 0.85F, 0}, .turn = kSideOn};
    m.Extrude({{-0.12F, 0.09F}, {0.08F, 0.09F}, {0.26F, 0.16F}, {0.26F, -0.19F}, {0.08F, -0.08F}, {-0.12F, -0.08F}},
              0.1F, kRed, head);
    // Shares `head` and the points at x = 0.26 with the red part, so the steel edge joins it
    // exactly.
    m.Extrude({{0.26F, 0.16F}, {0.33F, 0.19F}, {0.37F, 0}, {0.32F, -0.23F}, {0.26F, -0.19F}}, 0.05F, kSteel, head);
  });
}

MeshPtr NailModel() {
  return CachedModel("Nail", [](MeshBuilder& m) {
    m.Lathe({{0, 0}, {0.025F, 0.06F}, {0.025F, 0.32F}, {0.075F, 0.32F}, {0.075F, 0.35F}, {0, 0.35F}}, kSteel, {}, 8);
  });
}

MeshPtr ShovelModel() {
  return CachedModel("Shovel", [](MeshBuilder& m) {
    // Half a blade with its seam on x = 0. Turning about y leaves the seam in place and brings the
    // outer side toward +z, so the mirrored halves form a hollow.
    m.Extrude({{0, 0}, {0.15F, 0.08F}, {0.23F, 0.24F}, {0.23F, 0.55F}, {0, 0.55F}}, 0.03F, kSteel,
              {.turn = {0, -16, 0}})
        .MirrorX()
        .Gradient(kSteel, kSteel.Shaded(0.8F));
    m.Lathe({{0, 0.28F}, {0.06F, 0.5F}, {0.055F, 0.75F}, {0, 0.75F}}, kIron, {}, 8);
    m.Rod({0, 0.7F, 0}, {0, 1.42F, 0}, 0.042F, kTimber, 8);
    m.Tube({{0, 1.36F, 0}, {0.13F, 1.5F, 0}, {0.14F, 1.7F, 0}}, 0.035F, kRed).MirrorX();
    m.Rod({-0.14F, 1.66F, 0}, {0.14F, 1.66F, 0}, 0.042F, kPaleWood);
  });
}

MeshPtr WateringCanModel() {
  return CachedModel("Watering can", [](MeshBuilder& m) {
    m.Lathe({{0, 0}, {0.33F, 0}, {0.29F, 0.56F}, {0.18F, 0.63F}}, kTeal, {}, 12).ShadeFoot(0.85F);
    m.Disc(0.18F, kWater, {.at = {0, 0.62F, 0}});
    m.Torus(0.18F, 0.025F, kMint, {.at = {0, 0.63F, 0}}, 10);
    m.Lathe({{0.322F, 0.2F}, {0.312F, 0.34F}}, kCream, {}, 12);
    m.Rod({0, 0.14F, 0.25F}, {0, 0.64F, 0.77F}, 0.055F, kTeal, 8);
    // Tilted by 52 degrees, its wide end comes to about (0, 0.70, 0.85), close to
    // kWateringCanRose. Move both together, or the water will leave from beside the can.
    m.Frustum(0.05F, 0.14F, 0.13F, kAccent, {.at = {0, 0.62F, 0.75F}, .turn = {52, 0, 0}});
    m.Tube({{0, 0.56F, 0.2F},
            {0, 0.8F, 0.08F},
            {0, 0.85F, -0.16F},
            {0, 0.7F, -0.44F},
            {0, 0.4F, -0.5F},
            {0, 0.16F, -0.3F}},
           0.038F, kAccent);
  });
}

MeshPtr LawnMowerModel() {
  return CachedModel("Lawn mower", [](MeshBuilder& m) {
    m.BevelBox({0.9F, 0.26F, 1.2F}, 0.1F, kRed, {.at = {0, 0.25F, 0}});
    m.BevelBox({0.52F, 0.26F, 0.54F}, 0.07F, kSteel, {.at = {0, 0.46F, 0.12F}});
    m.Frustum(0.24F, 0.18F, 0.1F, kInk, {.at = {0, 0.58F, 0.12F}});
    m.Cylinder(0.06F, 0.04F, kAccent, {.at = {0, 0.68F, 0.12F}}, 8);
    m.BevelBox({0.6F, 0.4F, 0.5F}, 0.09F, kCream, {.at = {0, 0.42F, -0.62F}, .turn = {10, 0, 0}});
    m.Box({0.16F, 0.07F, 0.04F}, kYellow, {.at = {0.2F, 0.26F, 0.6F}}).MirrorX();
    MeshBuilder wheel;
    wheel.Cylinder(0.18F, 0.12F, kInk, {.turn = kAlongX});
    wheel.Cylinder(0.09F, 0.135F, kAccent, {.turn = kAlongX}, 6);
    // With a radius of 0.18 at y = 0.18 the wheels touch the ground. Mirroring, unlike plain
    // copying, keeps each hub cap on the outer side.
    m.Add(wheel, {.at = {0.43F, 0.18F, 0.38F}}).MirrorX().MirrorZ();
    m.Tube({{0.36F, 0.32F, -0.35F}, {0.36F, 1.05F, -1.1F}, {0.28F, 1.14F, -1.19F}}, 0.03F, kSteel).MirrorX();
    m.Rod({-0.3F, 1.14F, -1.19F}, {0.3F, 1.14F, -1.19F}, 0.05F, kInk);
  });
}

}  // namespace scenes
