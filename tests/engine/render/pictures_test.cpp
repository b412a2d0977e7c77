/*
 * Renders small pictures of simple scenes and checks the colour of single pixels. The fixture lays
 * a wide lawn under a camera, Put adds an object, and Seen takes a new picture and reads the pixel
 * where the camera projects a world point, so a change made to a material or object shows in the
 * next call. Draw calls and triangles come from the statistics of the latest picture.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/resources.h"
#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object_template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "support/runtime_fixture.h"
#include "support/screenshot.h"

namespace test {
namespace {

using namespace engine;

constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr Color kGrass = Color::Hex(0x8FCB6B);
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

testing::AssertionResult Looks(Color actual, Color expected, float tolerance = 0.025F) {
  // Alpha is left out; the default tolerance is about 6 of 255 steps.
  return Near({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, tolerance);
}

MeshPtr Cube(Color color = {}) {
  return MeshBuilder().Box(kOne, color).Build();
}

/// A lawn seen from above and in front.
class PicturesTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    _photographer.emplace(kWidth, kHeight);
    _camera = SceneRoot().AddChild("Eye", {0, 8, -8}).Add<Camera>();
    _camera->GetObject().LookAt(kZero);
    Put(MeshBuilder().Plane({900, 900}, kGrass).Build(), kZero);
  }

  static MeshRenderer& Put(MeshPtr mesh, Vec3 position, MaterialPtr material = nullptr) {
    return *ShowMesh(SceneRoot().AddChild("Thing", position), std::move(mesh), std::move(material));
  }

  /// The colour of a new picture where the camera says that `point` is.
  Color Seen(Vec3 point) {
    // One factor serves both axes, so the screen must have the picture's 9 to 16 shape; the depth
    // is dropped and fractions are cut off.
    const glm::ivec2 pixel(Vec2(_camera->WorldToScreenPoint(point)) * (kHeight / kScreenHeight));
    return _photographer->Take().GetPixel(pixel.x, pixel.y);
  }

  static Vec3 ShadowOf(Vec3 point) {
    const Vec3 toSun = Lighting::Current().toSun;
    // Follows the sun's ray down to height 0, so the sun must stand above the horizon. With toSun
    // (1, 2, 0), the point (0, 2, 0) moves by one whole toSun to (-1, 0, 0).
    return point - toSun * (point.y / toSun.y);
  }

  std::optional<Photographer> _photographer;
  Ref<Camera> _camera;
};

TEST_F(PicturesTest, SunlitFacesShowTheirOwnColourWhereTheCameraSaysTheyAre) {
  const Color brick = Color::Hex(0xD2694A);
  Put(Cube(brick), {2, 0.5F, 1});
  EXPECT_TRUE(Looks(Seen({2, 1, 1}), brick));
  EXPECT_TRUE(Looks(Seen({-2, 0, 1}), kGrass));

  const Color front = Seen({2, 0.7F, 0.5F});
  EXPECT_LT(front.r, brick.r - 0.02F);
  EXPECT_LT(Seen({2, 0.08F, 0.5F}).r, front.r - 0.03F) << "darker towards the ground";
}

// Water below a vessel's brim is shaded as a level surface, even on a side of the vessel that is turned from the sun
// and would take less of the sky's light.
TEST_F(PicturesTest, ASurfaceThatTurnsItsNormalIsLitAsTurned) {
  const Color cream = Color::Hex(0xF6EBD5);
  Put(Cube(cream), {-2, 0.5F, 1});
  MeshRenderer& water = Put(Cube(cream), {-2, 0.5F, 3}, MakeMaterial("bucket_water"));
  water.OwnMaterial().SetFloat({"_High"}, 3);
  // At x -1.5 lies the side face of either cube, so the two readings differ in material and not in
  // direction.
  const Color plain = Seen({-1.5F, 0.6F, 1});
  const Color level = Seen({-1.5F, 0.6F, 3});
  EXPECT_GT(level.b, plain.b + 0.05F) << "as much blue sky as a level surface takes";
}

TEST_F(PicturesTest, ShadowsFallAwayFromTheSunEvenFromOutOfView) {
  const Vec3 aloft(-6, 9, -5);
  MeshRenderer& cloud = Put(Cube(), aloft);
  // Dividing by the lawn's own green leaves the share of light that reaches the shaded spot.
  const float shade = Seen(ShadowOf(aloft)).g / kGrass.g;
  EXPECT_EQ(_photographer->Statistics().drawCalls, 1) << "the caster itself is out of view";
  EXPECT_NEAR(shade, 0.73F, 0.1F);

  cloud._castsShadow = false;
  EXPECT_TRUE(Looks(Seen(ShadowOf(aloft)), kGrass));
}

TEST_F(PicturesTest, TheGroundMeltsIntoTheSkyWithoutAnEdge) {
  _camera->GetObject().SetRotation(kNoRotation);
  const Color horizon = LightingSettings{}.horizon;
  EXPECT_TRUE(Looks(Seen({0, 0, 300}), horizon));
  // The eye is 8 high and looks level, so y 0 is far ground and y 10 is sky just above the
  // horizon.
  EXPECT_TRUE(Looks(Seen({0, 10, 300}), horizon));
  EXPECT_LT(Seen({0, 150, 300}).r, horizon.r - 0.2F);
}

TEST_F(PicturesTest, RepeatsShareADrawCallAndWhatIsHiddenOrOutOfViewCostsNone) {
  const MeshPtr cube = Cube();
  // Five are inactive and three more are disabled, destroyed or out of view, which leaves 12 cubes
  // of 12 triangles and the lawn's 2. The cubes share one call although each has its own shade
  // value.
  for (int i = 0; i < 20; ++i) {
    MeshRenderer& brick = Put(cube, {0, 0, static_cast<float>(i) / 4});
    brick.Values().SetFloat(kRandomShade, Scatter(i) / 20);
    if (i % 4 == 0) brick.GetObject().SetActive(false);
    if (i == 1) brick.SetEnabled(false);
    if (i == 2) brick.GetObject().DestroyNow();
    if (i == 3) brick.GetObject().SetPosition({60, 0, 0});
  }
  _photographer->Take();
  EXPECT_EQ(_photographer->Statistics().drawCalls, 2);
  EXPECT_EQ(_photographer->Statistics().triangles, 2 + 12 * 12);
}

TEST_F(PicturesTest, TintsAndOwnMaterialsChangeOneObjectOnly) {
  const MeshPtr cube = Cube();
  const Color grey{0.5F, 0.5F, 0.5F};
  const MaterialPtr shared = UnlitMaterial(grey);
  Put(cube, {-2, 0.5F, 0}, shared).Values().SetFloat(kRandomShade, 0.2F);
  // OwnMaterial must not write through to the shared material, or the third cube would turn red as
  // well.
  Put(cube, {0, 0.5F, 0}, shared).OwnMaterial().color = kRed;
  Put(cube, {2, 0.5F, 0}, shared);
  EXPECT_TRUE(Looks(Seen({-2, 1, 0}), grey.Shaded(1.2F)));
  EXPECT_TRUE(Looks(Seen({0, 1, 0}), kRed));
  EXPECT_TRUE(Looks(Seen({2, 1, 0}), grey));
}

TEST_F(PicturesTest, AMirroredObjectIsLitLikeAnyOther) {
  MeshRenderer& box = Put(Cube(), {0, 2, 0});
  const Color top = Seen({0, 2.5F, 0});
  const Color front = Seen({0, 2, -0.5F});
  // A negative scale reverses the order of each triangle's corners; the faces at y 2.5 and z -0.5
  // stay where they were, so the colours can be compared.
  box.GetObject().SetLocalScale({-2, 1, 1});
  EXPECT_TRUE(Looks(Seen({0, 2.5F, 0}), top));
  EXPECT_TRUE(Looks(Seen({0, 2, -0.5F}), front));
}

TEST_F(PicturesTest, AGhostHidesItsOwnInsidesAndCastsNoShadow) {
  const MaterialPtr ghost = GhostMaterial(kBlue.WithAlpha(0.4F));
  const Vec3 middle(0, 2, 0);
  Put(MeshBuilder().Box(kOne * 2.0F, {}).Build(), middle, ghost);
  const Color alone = Seen(middle);
  EXPECT_GT(alone.b, kGrass.b + 0.1F);
  EXPECT_GT(alone.g, 0.3F) << "the lawn shows through";

  // The inner cube has the same ghost material and lies behind the outer surface, so the picture
  // must not change, not even by a second layer of tint.
  Put(Cube(), middle, ghost);
  EXPECT_TRUE(Looks(Seen(middle), alone, 0.005F));
  // The point (0.8, 2, -0.5) lies inside the ghost, so a solid box would darken this spot.
  EXPECT_TRUE(Looks(Seen(ShadowOf(middle) + Vec3(0.8F, 0, -0.5F)), kGrass));
}

TEST_F(PicturesTest, TheNearerOfTwoTransparentPanesCoversTheFarther) {
  const MeshPtr pane = MeshBuilder().Plane({2, 2}, {}).Build();
  Put(pane, {0, 2, -2}, UnlitMaterial(kRed.WithAlpha(0.5F)));
  Put(pane, {0, 1, -1}, UnlitMaterial(kBlue.WithAlpha(0.5F)));
  // Both panes cross the middle line of sight. The farther blue mixes into the lawn first and red
  // goes over it, although red was added first.
  EXPECT_TRUE(Looks(Seen(kZero), Lerp(Lerp(kGrass, kBlue, 0.5F), kRed, 0.5F)));
}

TEST_F(PicturesTest, AnOutlineSurroundsTheMeshWhileItsExtrusionIsAboveZero) {
  MeshRenderer& bolt = Put(Cube(kBlue), {0, 1, 0}, UnlitMaterial());
  // A tenth of a unit outside the cube's left side, where the lawn shows unless the outline covers
  // it.
  const Vec3 beside(-0.6F, 1.5F, -0.3F);
  bolt.OwnMaterial().SetFloat(kOutlineExtrusion, 0.025F);
  EXPECT_TRUE(Looks(Seen(beside), Color::Hex(0xFFB637)));
  EXPECT_TRUE(Looks(Seen({0, 1, 0}), kBlue));
  bolt.OwnMaterial().SetFloat(kOutlineExtrusion, 0);
  EXPECT_TRUE(Looks(Seen(beside), kGrass));
}

TEST_F(PicturesTest, WrittenPixelsShowOnceApplied) {
  const auto paint = std::make_shared<Texture>(8, 8, kRed);
  Put(MeshBuilder().Plane({4, 4}, {}).Build(), {0, 0.1F, 0}, UnlitMaterial()).OwnMaterial().SetMainTexture(paint);
  const Vec3 nearLeft(-1.85F, 0.1F, -1.85F);
  EXPECT_TRUE(Looks(Seen(nearLeft), kRed));
  // Coordinates beyond the edge are held to it, so this paints pixel 0, 0. That pixel covers 0.5
  // of the plane, and nearLeft lies 0.15 from the corner.
  paint->SetPixel(-5, -5, kBlue);
  EXPECT_TRUE(Looks(Seen(nearLeft), kRed));
  paint->Apply();
  EXPECT_TRUE(Looks(Seen(nearLeft), kBlue));
  EXPECT_TRUE(Looks(Seen({-1.85F, 0.1F, 1.85F}), kRed));
}

TEST_F(PicturesTest, AnObjectsValueWinsOverItsMaterialsAndThatOverTheGlobalOne) {
  const MaterialPtr material = UnlitMaterial();
  MeshRenderer& box = Put(Cube(), kUp, material);
  // From weakest to strongest: earlier textures stay set, so each new one shows only by outranking
  // them.
  const std::pair<ShaderValues*, Color> levels[] = {
      {&GlobalShaderValues(), kRed}, {material.get(), kBlue}, {&box.Values(), kGrass}};
  for (const auto& [values, color] : levels) {
    values->SetTexture(kMainTexture, std::make_shared<Texture>(1, 1, color));
    EXPECT_TRUE(Looks(Seen(kUp), color));
  }
}

TEST_F(PicturesTest, StrokesOfAPainterAddUpAndWipeTheDustAway) {
  const MaterialPtr painter = SegmentPainterMaterial({0, 0, 0}, 0.1F);
  const auto mask = std::make_shared<RenderTexture>(64, 64, Color{}, painter);
  const MaterialPtr dust = MakeMaterial("dust", kRed, Blending::kTransparent);
  dust->SetTexture({"_CRT"}, mask);
  Put(MeshBuilder().Plane({4, 4}, {}).Build(), {0, 0.1F, 0}, dust);
  // On a plane 4 wide, v 0.25 and 0.75 are z -1 and 1. The first stroke must survive the second
  // update; the middle is out of reach of both strokes and stays dusty.
  for (const float v : {0.25F, 0.75F}) {
    painter->SetVector(kFirstLinePosition, {0.1F, v, 0, 0});
    painter->SetVector(kSecondLinePosition, {0.9F, v, 0, 0});
    mask->Update();
  }
  EXPECT_TRUE(Looks(Seen({0, 0.1F, -1}), kGrass));
  EXPECT_TRUE(Looks(Seen({0, 0.1F, 1}), kGrass));
  EXPECT_LT(Seen({0, 0.1F, 0}).g, 0.3F);

  mask->Initialize();
  EXPECT_LT(Seen({0, 0.1F, 1}).g, 0.3F);
}

TEST_F(PicturesTest, ABlendShapeMovesTheMeshByItsWeight) {
  const MeshPtr mesh = MeshBuilder().Box(kOne, kRed).BlendTo(MeshBuilder().Box(kOne, kRed, {.at = {-4, 0, 0}})).Build();
  MeshRenderer& box = Put(mesh, {2, 0.5F, 0}, UnlitMaterial());
  // Weights are percentages of the offset -4: at 50 the box has moved by 2, which is weight / 25.
  // The second spot lies 1.5 left of its centre, off the box.
  for (const float weight : {0.0F, 50.0F, 100.0F}) {
    box.SetBlendShapeWeight(0, weight);
    EXPECT_TRUE(Looks(Seen({2 - weight / 25, 1, 0}), kRed)) << weight;
    EXPECT_TRUE(Looks(Seen({0.5F - weight / 25, 1, 0}), kGrass)) << weight;
  }
}

TEST_F(PicturesTest, APortraitIsTakenWhenFirstDrawnAndFillsItsTransparentFrame) {
  const ObjectTemplate model("Bead", [](Object& root) {
    // A tiny bead far from the root shows that the frame fits what is visible; the hidden cube
    // would otherwise widen it.
    ShowMesh(root.AddChild("Shown", {30, 5, 0}), MeshBuilder().Sphere(0.02F, kRed, {}, 24).Build(), UnlitMaterial());
    Object& hidden = root.AddChild("Hidden");
    ShowMesh(hidden, Cube(kBlue));
    hidden.SetActive(false);
  });
  const TexturePtr portrait = MakePortrait(model);
  EXPECT_EQ(portrait->Width(), 1);

  Put(MeshBuilder().Plane({4, 4}, {}).Build(), kUp, UnlitMaterial()).OwnMaterial().SetMainTexture(portrait);
  EXPECT_TRUE(Looks(Seen(kUp), kRed));
  const int size = portrait->Width();
  // Red at a twelfth of the width but clear at the rim: the bead nearly fills the frame.
  EXPECT_EQ(portrait->GetPixel(size / 12, size / 2), kRed);
  EXPECT_EQ(portrait->GetPixel(0, size / 2).a, 0);
  EXPECT_EQ(portrait->GetPixel(size - 1, size / 2).a, 0);
}

// The world is left out under a band of the interface that hides it, and only there: a band of either size is drawn
// by another program, whose soft edge lets the world show through the row at its rim.
TEST_F(PicturesTest, AnOpaqueBandAcrossTheInterfaceLeavesTheWorldAboveItAsItWas) {
  constexpr Color kInk{0.2F, 0.3F, 0.4F, 1};
  constexpr float kUnitsPerPixel = kScreenHeight / kHeight;
  Put(Cube(kRed), {0, 0.5F, -1});
  const Texture world = _photographer->Take();
  const auto differs = [&](const Texture& picture, int row) {
    int count = 0;
    for (int x = 0; x < kWidth; ++x) count += picture.GetPixel(x, row) != world.GetPixel(x, row) ? 1 : 0;
    return count;
  };

  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>();
  const float width = ScreenSize().x;
  Widget& band = canvas.AddChild("Band").Add<Widget>().Pin(anchor::kBottomLeft);
  Image& strip = band.GetObject().Add<Image>();
  strip._color = kInk;
  // The heights are 40 and about 15.24 picture rows. For the second the edge falls inside row 15,
  // so rows 14 and 16 are checked and the rim row is left out.
  for (const float height : {kScreenHeight / 8, kScreenHeight / 21}) {
    band.Resize({width, height});
    const float top = height / kUnitsPerPixel;
    const Texture covered = _photographer->Take();
    for (const int row : {0, static_cast<int>(top) - 1}) {
      EXPECT_TRUE(Looks(covered.GetPixel(kWidth / 2, row), kInk, 0.01F)) << "row " << row << " under " << top;
    }
    for (const int row : {static_cast<int>(top) + 1, kHeight / 2, kHeight - 1}) {
      EXPECT_EQ(differs(covered, row), 0) << "row " << row << " above " << top;
    }
  }

  // Through a band that lets the world show, or beside one that stops short of an edge, the world is drawn.
  constexpr float kCover = 0.9F;
  strip._color = kInk.WithAlpha(kCover);
  const glm::ivec2 under(kWidth / 2, 4);
  EXPECT_TRUE(Looks(_photographer->Take().GetPixel(under.x, under.y),
                    Lerp(world.GetPixel(under.x, under.y), kInk, kCover), 0.015F));
  strip._color = kInk;
  // The band is pinned at the left, so a gap of 60 units opens on the right, where the last column
  // is read.
  band.Resize({width - 60, kScreenHeight / 8});
  EXPECT_EQ(_photographer->Take().GetPixel(kWidth - 1, under.y), world.GetPixel(kWidth - 1, under.y));
}

TEST_F(PicturesTest, EverySurfaceShaderCompilesAndAnUnknownOneIsReportedButNotEveryFrame) {
  for (const std::string& file : platform::ListResources("content/shaders/surfaces")) {
    // The extrusion is above zero so that the outline is drawn for these materials too.
    Put(Cube(), kUp, MakeMaterial(std::filesystem::path(file).stem())).OwnMaterial().SetFloat(kOutlineExtrusion, 0.01F);
  }
  _photographer->Take();
  EXPECT_TRUE(TakeErrors().empty());

  Put(Cube(kRed), {2, 0.5F, -2}, MakeMaterial("velvet"));
  EXPECT_TRUE(Looks(Seen({2, 1, -2}), kRed));
  // Taking the errors empties the list, so the last check sees just what the second picture adds.
  EXPECT_FALSE(TakeErrors().empty());
  _photographer->Take();
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace test
