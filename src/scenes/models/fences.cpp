/*
 * Builds a fence from panels that each carry a post at their start only. FencePanel places the
 * post from FencePost at its left end and adds the filling for the style; the next panel brings
 * the post at the other end, and a last FencePost closes the run. Both functions must know every
 * style. With `distant` set, small parts are left out or become flat.
 */
#include "scenes/models/fences.h"

#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float kHalf = kFencePanelLength / 2;

/// An upright with a pointed top.
void AddPale(MeshBuilder& m, Vec3 foot, float width, float height, Color color, bool distant) {
  const float half = width / 2;
  if (distant) {
    // A flat quad is centred on its place, hence half the height, and shows one side unless told
    // otherwise.
    m.Quad({width, height}, color, {.at = foot + kUp * (height / 2)}).TwoSided();
    return;
  }
  // The point starts 0.7 of the width below the top: a pale 0.17 wide and 0.72 high has its
  // shoulders at 0.601. The height must exceed that share of the width.
  const float shoulder = height - width * 0.7F;
  m.Extrude({{-half, 0}, {-half, shoulder}, {0, height}, {half, shoulder}, {half, 0}}, 0.04F, color, {.at = foot})
      .ShadeFoot(0.88F);
}

void AddRail(MeshBuilder& m, float y, Vec2 section, Color color) {
  m.Beam({-kHalf, y, 0}, {kHalf, y, 0}, section, color);
}

void AddPickets(MeshBuilder& m, Color paint, bool distant) {
  AddRail(m, 0.48F, {0.05F, 0.08F}, paint.Shaded(0.9F));
  if (!distant) AddRail(m, 0.2F, {0.05F, 0.08F}, paint.Shaded(0.9F));
  for (int i = -1; i <= 1; ++i) {
    // The pales stand slightly toward -z, so they cover the rail. The middle one is 0.06 taller.
    AddPale(m, {0.29F * static_cast<float>(i), 0.04F, -0.04F}, 0.17F, i == 0 ? 0.72F : 0.66F, paint, distant);
  }
}

void AddRanchRails(MeshBuilder& m, bool distant) {
  AddRail(m, 0.62F, {0.08F, 0.12F}, kTimber);
  AddRail(m, 0.18F, {0.08F, 0.12F}, Vary(kTimber, 1));
  if (distant) return;
  m.Beam({-kHalf, 0.2F, 0}, {kHalf, 0.6F, 0}, {0.05F, 0.08F}, kPaleWood);
  // This brace is 0.01 thinner than the other, so their faces do not coincide where they cross.
  m.Beam({-kHalf, 0.6F, 0}, {kHalf, 0.2F, 0}, {0.04F, 0.08F}, kPaleWood);
}

void AddRailings(MeshBuilder& m, bool distant) {
  m.Block({kFencePanelLength, 0.24F, 0.2F}, kStone).ShadeFoot();
  if (!distant) {
    AddRail(m, 0.26F, {0.26F, 0.05F}, kMortar);
    AddRail(m, 0.58F, {0.06F, 0.04F}, kSlate);
  }
  // The bars start at 0.24, the top of the stone base, and end at 0.76.
  for (int i = -1; i <= 1; ++i) AddPale(m, {0.25F * static_cast<float>(i), 0.24F, 0}, 0.06F, 0.52F, kSlate, distant);
}

void AddRopes(MeshBuilder& m, bool distant) {
  const auto sling = [&](float y) {
    // The rope sags by 0.12 but has the same height at both ends, so it meets the rope of the next
    // panel at the post.
    m.Tube({{-kHalf, y, 0}, {-0.25F, y - 0.12F, 0}, {0.25F, y - 0.12F, 0}, {kHalf, y, 0}}, 0.035F, kSand,
           distant ? 3 : 4);
  };
  sling(0.62F);
  if (!distant) sling(0.36F);
}

}  // namespace

MeshBuilder FencePost(FenceStyle style, Color paint, bool distant) {
  MeshBuilder m;
  const auto square = [&](float width, float height, Color color, float capWidth, Color cap) {
    // A lathe with four sides is a square whose radius goes to the corner, about 0.7 of the side.
    // A width of 0.15 gives a radius of 0.105. The cap is a pyramid half as high as it is wide.
    m.Lathe({{width * 0.7F, 0}, {width * 0.7F, height}}, color, {}, 4).Flat().ShadeFoot(0.85F);
    m.Lathe({{capWidth * 0.7F, height}, {0, height + capWidth / 2}}, cap, {}, 4).Flat();
  };
  switch (style) {
    case FenceStyle::kPicket: square(0.15F, 0.8F, paint, 0.22F, paint); break;
    case FenceStyle::kRanch: square(0.18F, 0.78F, kDarkWood, 0.18F, kTimber); break;
    case FenceStyle::kStoneAndIron: square(0.3F, 0.74F, kStone, 0.4F, kMortar); break;
    case FenceStyle::kRope:
      m.Lathe({{0.11F, 0}, {0.1F, 0.72F}, {0, 0.76F}}, kTimber, {}, distant ? 4 : 6).Flat().ShadeFoot();
      if (!distant) m.Lathe({{0.125F, 0.55F}, {0.12F, 0.67F}}, kWhite, {}, 6);
      break;
  }
  return m;
}

MeshBuilder FencePanel(FenceStyle style, Color paint, bool distant) {
  MeshBuilder m;
  // Panels set 1.2 apart have posts at -0.6, 0.6, 1.8 and so on; three of them need the closing
  // post at 3.
  m.Add(FencePost(style, paint, distant), {.at = -kRight * kHalf});
  switch (style) {
    case FenceStyle::kPicket: AddPickets(m, paint, distant); break;
    case FenceStyle::kRanch: AddRanchRails(m, distant); break;
    case FenceStyle::kStoneAndIron: AddRailings(m, distant); break;
    case FenceStyle::kRope: AddRopes(m, distant); break;
  }
  return m;
}

}  // namespace scenes
