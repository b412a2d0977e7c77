/*
 * Renders canvases into pictures and checks single pixels or the extent of a colour. The fixture
 * first lays a black box over the whole canvas, so a spot where nothing else is drawn reads as
 * black. Tests give points in canvas units with y pointing up, and the helpers convert them at two
 * units per pixel. The last test takes no picture and counts draw batches instead.
 */
#include "platform/resources.h"
#include "engine/ui/draw/paint_canvases.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/ui/widgets.h"
#include "support/screenshot.h"
#include "ui_fixture.h"

namespace test {
namespace {

using namespace engine;

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr float kUnitsPerPixel = 2;

class DrawingTest : public UiFixture {
 protected:
  void OnLaunch() override {
    UiFixture::OnLaunch();
    NewBox(*_canvas, {{0, 0}, {1080, 1920}}, kBlack);
  }

  static Image& NewBox(Object& parent, Rect rect, Color color) {
    auto& image = New<Image>(parent, rect);
    image._color = color;
    return image;
  }

  static testing::AssertionResult Shows(const Texture& picture, Vec2 point, Color expected) {
    const glm::ivec2 pixel(point / kUnitsPerPixel);
    const Color actual = picture.GetPixel(pixel.x, pixel.y);
    return Near({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, 0.03F);
  }

  /// The extent of all that has exactly this colour, in screen units.
  static Rect ExtentOf(const Texture& picture, Color color) {
    // Starts inside out, so the first matching pixel sets both corners. If none matches, it stays
    // that way and min remains at 1e6.
    Rect extent{Vec2(1e6F), Vec2(0)};
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // The match is exact, so edge pixels blended with a neighbouring colour do not count.
        if (picture.GetPixel(x, y).WithAlpha(1) != color) continue;
        const Vec2 point = Vec2(x, y) * kUnitsPerPixel;
        // A pixel covers two units, so the far corner is taken at its far edge.
        extent = {glm::min(extent.min, point), glm::max(extent.max, point + kUnitsPerPixel)};
      }
    }
    return extent;
  }
};

TEST_F(DrawingTest, BoxesAreRoundedBorderedFadedAndClipped) {
  NewBox(*_canvas, {{100, 100}, {400, 400}}, kRed)._box = {.radius = 100, .borderWidth = 20, .borderColor = kGreen};
  Widget& window = NewWidget(*_canvas, {200, 200}).Pin(anchor::kBottomLeft, {600, 100});
  window._clips = true;
  window._alpha = 0.5F;
  NewBox(window.GetObject(), {{100, 0}, {400, 200}}, kRed);

  const Texture picture = Screenshot();
  EXPECT_TRUE(Shows(picture, {250, 250}, kRed));
  EXPECT_TRUE(Shows(picture, {110, 250}, kGreen));
  // The corner's arc is centred on (200, 200) with radius 100. This point is about 127 away, so it
  // lies outside the box.
  EXPECT_TRUE(Shows(picture, {110, 110}, kBlack));
  // The window ends at x = 800 and the box inside it at 1000: 790 shows red at half strength over
  // black, and 810 is clipped.
  EXPECT_TRUE(Shows(picture, {790, 200}, kRed.Shaded(0.5F)));
  EXPECT_TRUE(Shows(picture, {810, 200}, kBlack));
}

TEST_F(DrawingTest, EachFillModeDrawsItsOwnPart) {
  struct Case {
    FillMode mode;
    Vec2 drawn;
    Vec2 bare;
  };
  Image& image = NewBox(*_canvas, {{0, 0}, {200, 200}}, kRed);
  // 0.375 of 200 is 75, between the probes at 65 and 85. For the radial fill it is 135 degrees
  // clockwise from the top, between probes at about 128 and 142.
  image._fillAmount = 0.375F;
  Photographer photographer;
  for (const Case& fill :
       {Case{FillMode::kHorizontal, {65, 190}, {85, 10}}, Case{FillMode::kVertical, {190, 65}, {10, 85}},
        Case{FillMode::kRadial, {190, 30}, {170, 10}}}) {
    image._fillMode = fill.mode;
    const Texture picture = photographer.Take();
    EXPECT_TRUE(Shows(picture, fill.drawn, kRed));
    EXPECT_TRUE(Shows(picture, fill.bare, kBlack));
  }
}

TEST_F(DrawingTest, ATextureStandsUprightWithItsProportions) {
  const auto texture = std::make_shared<Texture>(1, 2, kRed);
  texture->SetPixel(0, 1, kGreen);
  New<Image>(*_canvas, {{0, 0}, {400, 400}})._sprite = Sprite::Of(texture);
  const Texture picture = Screenshot();
  EXPECT_TRUE(Shows(picture, {200, 380}, kGreen));
  EXPECT_TRUE(Shows(picture, {200, 20}, kRed));
  // A picture twice as tall as wide fills only x from 100 to 300 of the square, so 80 is bare.
  EXPECT_TRUE(Shows(picture, {80, 200}, kBlack));
}

TEST_F(DrawingTest, TextIsCentredInItsOutlineEvenAfterTheAtlasHasFilledUp) {
  auto& label = New<Label>(*_canvas, {{0, 0}, {1080, 1920}});
  label._text = "<color=#FF0000>H</color>";
  label._outlineColor = kGreen;
  label._outlineWidth = 20;
  Photographer photographer;
  // Goes through forty sizes, from 1000 down to 610, to use up the atlas. One photographer takes
  // all the pictures, the checked one included.
  for (int step = 0; step < 40; ++step) {
    label._fontSize = 1000 - 10 * static_cast<float>(step);
    photographer.Take();
  }

  const Texture picture = photographer.Take();
  const Rect letter = ExtentOf(picture, kRed);
  const Rect outline = ExtentOf(picture, kGreen);
  EXPECT_TRUE(Near({letter.Center(), 0}, {540, 960, 0}, 6));
  EXPECT_TRUE(Near({outline.min, 0}, {letter.min - label._outlineWidth, 0}, 4));
  EXPECT_TRUE(Near({outline.max, 0}, {letter.max + label._outlineWidth, 0}, 4));
}

TEST_F(DrawingTest, APopupWithEveryIconTakesTwoDraws) {
  Object& card = scenes::DressAsPopup(_canvas->AddChild("Popup"));
  scenes::AddTitle(card, "Well built!");
  scenes::AddMainButton(card, "Next", "play");
  for (const std::string& path : platform::ListResources("content/icons")) {
    // Cuts the folder and the extension off, so that a file named play in content/icons yields
    // "play".
    const std::size_t start = path.rfind('/') + 1;
    scenes::AddIcon(card, path.substr(start, path.rfind('.') - start), 100);
  }
  StepSeconds(1);

  Atlas atlas;
  // The number of draws must not grow with the number of icons, which needs all of them to find
  // room in the one atlas.
  EXPECT_EQ(PaintCanvases(atlas, 960).Batches().size(), 2U);
  EXPECT_FALSE(atlas.Overflowed());
}

}  // namespace
}  // namespace test
