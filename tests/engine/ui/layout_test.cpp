/*
 * Checks where widgets end up on the screen and how labels break, shrink and decode their text.
 * The tests build small widget trees on the fixture's canvas, change a setting and compare the
 * screen rectangle, measured from the bottom left, with the expected one. No frame is stepped in
 * between, so a rectangle must reflect the settings of the moment it is asked for.
 */
#include "engine/camera/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace test {
namespace {

using namespace engine;

using LayoutTest = UiFixture;

// A sprite is written as '@' whatever its code, so that laid out markup can be compared as plain
// text.
std::vector<std::u32string> LinesOf(const TextLayout& layout) {
  std::vector<std::u32string> lines;
  for (const TextLine& line : layout.lines) {
    std::u32string& text = lines.emplace_back();
    for (const TextSymbol& symbol : line.symbols) text += symbol.sprite ? U'@' : symbol.code;
  }
  return lines;
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAndANarrowOneShrinksTheCanvas) {
  const Widget& corner = NewWidget(*_canvas, {200, 100}).Pin(anchor::kTopRight, {-40, -20});
  const Widget& sheet = NewWidget(*_canvas, {}).Stretch({.left = 10, .right = 30, .top = 50, .bottom = 70});
  EXPECT_TRUE(Covers(corner, {{840, 1800}, {1040, 1900}}));
  EXPECT_TRUE(Covers(sheet, {{10, 70}, {1050, 1870}}));

  // The height stays 1920 units and the width becomes 1920 * 720 / 960 = 1440, so the corner's
  // right edge moves to 1440 - 40 = 1400.
  _runtime->SetScreenPixels(720, 960);
  EXPECT_TRUE(Covers(corner, {{1200, 1800}, {1400, 1900}}));

  // Now the screen is 864 units wide and the canvas scales by 864 / 1080 = 0.8: the corner covers
  // 160 by 80, while the sheet's unscaled width is still 1080 - 10 - 30.
  _runtime->SetScreenPixels(432, 960);
  EXPECT_TRUE(Covers(corner, {{672, 1824}, {832, 1904}}));
  EXPECT_NEAR(sheet.Size().x, 1040, 0.01);
}

TEST_F(LayoutTest, ScaleAndRollApplyAroundThePivotAndReachTheChildren) {
  Widget& parent = NewWidget(*_canvas, {200, 100}).Pin(anchor::kBottomLeft, {500, 500});
  Widget& child = NewWidget(parent.GetObject(), {20, 10}).Pin(anchor::kTopRight);
  parent.GetObject().SetLocalScale(Vec3(2));
  parent.GetObject().SetLocalRotation(FromEuler({0, 0, 90}));
  // The pivot (500, 500) stays put; the opposite corner (200, 100), doubled and turned a quarter
  // to the left, lies (-200, 400) from it, at (300, 900).
  EXPECT_TRUE(Covers(parent, {{300, 500}, {500, 900}}));
  EXPECT_TRUE(Covers(child, {{300, 860}, {320, 900}}));

  child.SetScreenPosition({100, 100});
  EXPECT_TRUE(Covers(child, {{100, 60}, {120, 100}}));
}

TEST_F(LayoutTest, AGroupLinesUpItsShownChildrenAndGrowsToHoldThem) {
  auto& group = New<LayoutGroup>(*_canvas, {});
  group._spacing = 10;
  group._padding = Insets::All(5);
  WidgetOf(group)._fitWidth = WidgetOf(group)._fitHeight = true;
  const Widget& first = NewWidget(group.GetObject(), {100, 40});
  NewWidget(group.GetObject(), {500, 500}).GetObject().SetActive(false);
  NewWidget(group.GetObject(), {500, 500})._ignoreLayout = true;
  const Widget& last = NewWidget(group.GetObject(), {60, 20});
  // The height is 5 + 40 + 10 + 20 + 5 = 80: the inactive child and the one that ignores layout
  // take neither room nor spacing.
  EXPECT_TRUE(Covers(WidgetOf(group), {{0, 0}, {110, 80}}));
  EXPECT_TRUE(Covers(first, {{5, 35}, {105, 75}}));
  EXPECT_TRUE(Covers(last, {{25, 5}, {85, 25}}));

  group._stretchChildren = true;
  EXPECT_TRUE(Covers(last, {{5, 5}, {105, 25}}));

  group._stretchChildren = false;
  group._flow = Flow::kRow;
  EXPECT_TRUE(Covers(last, {{115, 15}, {175, 35}}));
}

TEST_F(LayoutTest, APinnedWidgetFollowsItsWorldPointUntilThatIsBehindTheCamera) {
  const auto& camera = Object::Create("Camera").Add<Camera>();
  Object& plot = Object::Create("Plot");
  plot.SetPosition({1, 2, 20});
  Widget& marker = NewWidget(*_canvas, {100, 100});
  marker._worldAnchor = plot;
  marker._blocksPointer = true;
  EXPECT_TRUE(Covers(marker, Rect::Around(Vec2(camera.WorldToScreenPoint(plot.Position())), {100, 100})));
  EXPECT_TRUE(marker.IsReachable());

  plot.SetPosition({0, 0, -20});
  EXPECT_FALSE(marker.IsReachable());
}

TEST_F(LayoutTest, TextWrapsAtBlanksAndItsWidgetGrowsOrElseTheTextShrinks) {
  auto& label = New<Label>(*_canvas, {{0, 0}, {300, 0}});
  label._text = "Lay bricks one by one\nnow";
  label._wraps = true;
  WidgetOf(label)._fitHeight = true;
  const Vec2 size = WidgetOf(label).Size();
  EXPECT_EQ(LinesOf(label.LayOut(size)), (std::vector<std::u32string>{U"Lay bricks", U"one by one", U"now"}));
  EXPECT_EQ(label.LayOut(size).fontSize, label._fontSize);

  const Vec2 shrunk = label.LayOut({300, 90}).Size();
  EXPECT_LE(shrunk.x, 300);
  EXPECT_LE(shrunk.y, 90);
  // The lower bound catches text that shrinks much further than the 90 units of height demand.
  EXPECT_GT(shrunk.y, 60);
}

TEST_F(LayoutTest, MarkupIsReadAndWhatIsBrokenIsShownAsItStands) {
  auto& label = New<Label>(*_canvas, {});
  // In the last case the cut-off sequence E2 80, the stray FF and the unfinished C3 give one '?'
  // each, and the 'z' between them survives.
  const std::vector<std::pair<std::string, std::u32string>> cases{
      {"<sprite=0> + 25", U"@ + 25"},
      {"Let’s", U"Let’s"},
      {"<color=#FF0000>a</color>b", U"ab"},
      {"1 < 2 <b> <color=#F> </color> <sprite=", U"1 < 2 <b> <color=#F> </color> <sprite="},
      {"a\xE2\x80z\xFF\xC3", U"a?z??"},
  };
  for (const auto& [text, shown] : cases) {
    label._text = text;
    EXPECT_EQ(LinesOf(label.LayOut({2000, 100})), std::vector{shown}) << text;
  }
}

}  // namespace
}  // namespace test
