/*
 * Drives widgets with simulated presses, moves and releases, and checks which one takes a press
 * and what it reports. NewButton makes each button append its letter to one shared string, so a
 * single comparison shows both which buttons clicked and in what order. Rectangles and pointer
 * positions are in the same units on a 1080 by 1920 canvas, which lets a test aim at a widget by
 * its rectangle.
 */
#include <utility>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_strip.h"
#include "scenes/ui/widgets.h"
#include "ui_fixture.h"

namespace test {
namespace {

using namespace engine;

constexpr Rect kPlace{{100, 100}, {300, 300}};
constexpr Vec2 kInside{200, 200};
constexpr Vec2 kOutside{800, 800};

class ControlsTest : public UiFixture {
 protected:
  Button& NewButton(Object& parent, char name, Rect rect = kPlace) {
    auto& button = New<Button>(parent, rect);
    button.Clicked.Add([this, name] { _clicks += name; });
    return button;
  }

  std::string _clicks;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenAPressOnItLiftsOnIt) {
  Button& button = NewButton(*_canvas, 'a');
  Press(kInside);
  Step(5);
  EXPECT_LT(button.DipScale(), 1);
  EXPECT_TRUE(Input().PressTakenByWidget());
  MoveTo(kOutside);
  // The press began on the button but lifts elsewhere, so it must not click. The next three tries
  // fail for other reasons: a press begun outside, a canvas switched off midway, and a button
  // disabled while held.
  Release();

  Press(kOutside);
  EXPECT_FALSE(Input().PressTakenByWidget());
  MoveTo(kInside);
  Release();

  Press(kInside);
  _canvas->SetActive(false);
  _canvas->SetActive(true);
  Release();

  Press(kInside);
  button.SetInteractable(false);
  Release();
  EXPECT_EQ(_clicks, "");

  button.SetInteractable(true);
  Tap(kInside);
  EXPECT_EQ(_clicks, "a");
}

TEST_F(ControlsTest, TheTopmostWidgetTakesThePress) {
  const Button& under = NewButton(*_canvas, 'a');
  Button& over = NewButton(*_canvas, 'b');
  Object& other = NewCanvas(-1);
  NewButton(other, 'c');
  Tap(kInside);
  EXPECT_FALSE(WidgetOf(under).IsReachable());

  over.SetInteractable(false);
  // The disabled button still lies on top and swallows this tap, so the one beneath stays silent
  // until the upper one is switched off.
  Tap(kInside);
  over.GetObject().SetActive(false);
  Tap(kInside);
  other.Get<Canvas>()._sortOrder = 1;
  Tap(kInside);
  // Added after button 'c' on the canvas now in front, this bare widget covers it and stops the
  // last tap, which is why the string ends with a single 'c'.
  NewWidget(other, {}).Stretch()._blocksPointer = true;
  Tap(kInside);
  EXPECT_EQ(_clicks, "bac");
}

TEST_F(ControlsTest, AButtonMayBeDestroyedWhileHeldOrByItsOwnClick) {
  Button& held = NewButton(*_canvas, 'a');
  Press(kInside);
  held.GetObject().DestroyNow();
  Release();

  // This handler is added after the one that notes the letter, so "b" is recorded before the
  // canvas goes, taking the clicked button with it. The second tap then finds nothing.
  NewButton(*_canvas, 'b').Clicked.Add([this] { _canvas->DestroyNow(); });
  Tap(kInside);
  Tap(kInside);
  EXPECT_EQ(_clicks, "b");
}

TEST_F(ControlsTest, DraggingAStripScrollsItWithinItsEndsInPlaceOfAClick) {
  auto& strip = New<ScrollStrip>(*_canvas, {{100, 100}, {500, 300}});
  WidgetOf(strip)._clips = true;
  strip._content = NewWidget(strip.GetObject(), {800, 200}).Pin(anchor::kLeft);
  NewButton(strip._content->GetObject(), 'a', {{0, 0}, {400, 200}});
  const Button& far = NewButton(strip._content->GetObject(), 'b', {{600, 0}, {800, 200}});
  // The button spans 700 to 900 on screen, beyond the clipping window's right edge at 500.
  EXPECT_FALSE(WidgetOf(far).IsReachable());

  // The press lands on button 'a', but the drag that follows takes the place of its click.
  Press({480, 200});
  MoveTo({180, 200}, 10);
  Release();
  StepSeconds(2);
  // Content of 800 in a window of 400 can travel 400. The drag covers 300, the strip coasts on
  // afterwards, and it stops with its right edge at 500.
  EXPECT_TRUE(Covers(*strip._content, {{-300, 100}, {500, 300}}));
  Tap(WidgetOf(far).ScreenRect().Center());
  EXPECT_EQ(_clicks, "b");
}

TEST_F(ControlsTest, AStripThatCutsItsContentOffShowsAtWhichEndMoreLies) {
  const auto cuedStrip = [this](Rect window, float contentWidth) -> ScrollStrip& {
    auto& strip = New<ScrollStrip>(*_canvas, window);
    WidgetOf(strip)._clips = true;
    strip._content = NewWidget(strip.GetObject(), {contentWidth, 200}).Pin(anchor::kLeft);
    strip._moreBefore = NewWidget(strip.GetObject(), {40, 40}).GetObject();
    strip._moreAfter = NewWidget(strip.GetObject(), {40, 40}).GetObject();
    return strip;
  };
  const auto cues = [](const ScrollStrip& strip) {
    return std::pair(strip._moreBefore->IsActiveSelf(), strip._moreAfter->IsActiveSelf());
  };
  const ScrollStrip& fitting = cuedStrip({{100, 400}, {500, 600}}, 400);
  const ScrollStrip& cut = cuedStrip({{100, 100}, {500, 300}}, 800);
  Step();
  EXPECT_EQ(cues(fitting), std::pair(false, false));
  EXPECT_EQ(cues(cut), std::pair(false, true));

  Press({480, 200});
  MoveTo({380, 200}, 5);
  Release();
  Step();
  // A pull of 100 out of a possible 400 leaves the strip between its ends, with content cut off on
  // both sides.
  EXPECT_EQ(cues(cut), std::pair(true, true));
  Press({480, 200});
  MoveTo({100, 200}, 10);
  Release();
  StepSeconds(2);
  EXPECT_EQ(cues(cut), std::pair(true, false));
}

TEST_F(ControlsTest, ADragIsFollowedBeyondItsArea) {
  auto& area = New<DragArea>(*_canvas, kPlace);
  Vec2 moved{0, 0};
  bool ended = false;
  area.Dragged.Add([&](Vec2 step) { moved += step; });
  area.Ended.Add([&] { ended = true; });
  Press(kInside);
  MoveTo(kOutside, 7);
  EXPECT_FALSE(ended);
  Release();
  // The steps must add up to the whole path of (600, 600), although the pointer leaves the area at
  // 300.
  EXPECT_TRUE(Near({moved, 0}, {kOutside - kInside, 0}, 0.1F));
  EXPECT_TRUE(ended);
}

TEST_F(ControlsTest, TheJoystickSteersFromWhereTheFingerLandsUntilItIsLetGo) {
  auto& joystick = New<Joystick>(*_canvas, {{0, 0}, {1080, 1920}});
  joystick._base = NewWidget(joystick.GetObject(), {200, 200});
  joystick._handle = NewWidget(joystick._base->GetObject(), {50, 50});
  std::string heard;
  joystick.Pressed.Add([&] { heard += 'v'; });
  joystick.Released.Add([&] { heard += '^'; });

  Press(kInside);
  EXPECT_EQ(joystick.Direction(), Vec2(0));
  // The base jumps to centre itself on the finger. Being 200 wide, it has a reach of 100, so the
  // 50 moved next reads as 0.5.
  EXPECT_TRUE(Covers(*joystick._base, kPlace));
  MoveTo(kInside + Vec2(50, 0));
  EXPECT_TRUE(Near({joystick.Direction(), 0}, {0.5F, 0, 0}));
  MoveTo(kInside + Vec2(300, 400));
  // An offset of (300, 400) is 500 long, far past the reach, so only its direction is kept, at
  // length 1.
  EXPECT_TRUE(Near({joystick.Direction(), 0}, {0.6F, 0.8F, 0}));

  // Let go by code while the finger is still down: later moves are ignored and the base returns to
  // the middle of the screen.
  joystick.Release();
  MoveTo(kOutside);
  EXPECT_EQ(joystick.Direction(), Vec2(0));
  EXPECT_TRUE(Covers(*joystick._base, Rect::Around({540, 960}, {200, 200})));
  Release();

  Press(kInside);
  MoveTo(kOutside);
  joystick.GetObject().SetActive(false);
  EXPECT_EQ(joystick.Direction(), Vec2(0));
  Release();
  // Each of the two presses is answered by exactly one release, however it ended.
  EXPECT_EQ(heard, "v^v^");
}

TEST_F(ControlsTest, TogglesAndDropdownsReportOnlyWhatThePlayerChanges) {
  Object& column = scenes::AddColumn(*_canvas);
  Toggle& toggle = scenes::AddSwitch(column);
  Dropdown& dropdown = scenes::AddDropdown(column);
  std::vector<int> changes;
  toggle.Changed.Add([&](bool on) { changes.push_back(on ? 1 : 0); });
  dropdown.Changed.Add([&](int index) { changes.push_back(index); });
  toggle.SetOn(true);
  dropdown.SetOptions({"Oak", "Pine", "Birch"});
  dropdown.SetValue(1);

  Tap(WidgetOf(toggle).ScreenRect().Center());
  EXPECT_FALSE(toggle._onLook->IsActive());
  Tap(WidgetOf(dropdown).ScreenRect().Center());
  Tap(dropdown._rows->Child(2).Get<Widget>().ScreenRect().Center());
  // The values set by code above are absent. The tap turns the toggle off, giving 0, and the third
  // row gives index 2.
  EXPECT_EQ(changes, (std::vector{0, 2}));
  EXPECT_EQ(dropdown._caption->_text, "Birch");
  EXPECT_FALSE(dropdown._list->IsActive());
}

}  // namespace
}  // namespace test
