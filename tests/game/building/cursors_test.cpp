/*
 * Moves the building tools with simulated presses and drags and checks where they come to rest.
 * The tests put a cursor on a shared tool object, often with a converter that maps its movement
 * onto a path or keeps it within walls, start it and then play pointer input over a number of
 * frames. Others wire speed, hint and joystick providers and check what reaches the cursor.
 * Components that read their fields on waking are added to an inactive object, which is switched
 * on once they are filled in.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/cursor/joystick_cursor.h"
#include "game/building/cursor/mechanic_providers.h"
#include "game/building/cursor/tap_and_hold_cursor.h"
#include "game/building/framework/build_phase_cursor.h"
#include "game/building/hints/tutor.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"
#include "scenes/ui/widgets.h"
#include "support/house_fixture.h"
#include "support/remote_config.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class Cursors : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    _tool = Object::Create("Tool");
  }

  template <class Cursor = CustomGameCursor>
  Cursor& StartDragCursor() {
    // Starts the cursor in an area that reaches 2 units from the origin along x and z.
    auto& cursor = _tool->Add<Cursor>();
    cursor._anchorBoundsMouseController = Object::Create("Area");
    cursor._boundsMouseController = {2, 0, 2};
    cursor.StartHandler();
    Step();
    return cursor;
  }
  template <class Converter>
  Converter& AddConverter() {
    _tool->SetActive(false);
    auto& converter = _tool->Add<Converter>();
    // The path runs at height 5 on purpose: a tool that took its height from the path would leave
    // the ground and fail the comparison.
    converter._path = Object::Create("Path").Add<BezierPath>(std::vector<Vec3>{{0, 5, 0}, {10, 5, 0}});
    _tool->SetActive(true);
    return converter;
  }
  /// Walls around a box 2 units wide at the origin.
  void AddInvisibleWalls() {
    Object& bounds = Object::Create("Bounds");
    Object& area = bounds.AddChild("Area");
    // The box is scaled to 2 units, so its sides stand at -1 and 1.
    area.SetLocalScale({2, 2, 2});
    area.Add<BoxCollider>();
    bounds.Add<CreatorColliderBounds>().Create();
  }
  void Drag(Vec2 by, int frames = 10) {
    Press({500, 500});
    MoveTo(Vec2(500, 500) + by, frames);
    Release();
  }

  CursorSpeedProvider& AddSpeeds() {
    Object& object = Object::Create("Speeds");
    object.SetActive(false);
    auto& speeds = object.Add<CursorSpeedProvider>();
    speeds._configParam = "speeds";
    object.SetActive(true);
    return speeds;
  }

  Ref<Object> _tool;
};

/// Remembers the hint that it is handed.
class HintedPhase : public BuildPhaseCursor {
 public:
  // Takes the place of the base behaviour and only stores the hint, so that a test can see which
  // one was chosen.
  void SetTutor(Ref<Tutor> tutor) override { _given = tutor; }
  Ref<Tutor> _given;
};

TEST_F(Cursors, ADragMovesAlongTheGroundWithinTheAreaAndNotUnderAPopup) {
  StartDragCursor();
  Drag({100, 0});
  EXPECT_TRUE(Near(_tool->Position(), {0.9F, 0, 0}));
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  Drag({100, 0});
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  Drag({0, 900});
  // x is still 0.9, so the drag under the popup was neither carried out nor saved up for later,
  // and z stops at the area's edge.
  EXPECT_TRUE(Near(_tool->Position(), {0.9F, 0, 2}));
}

TEST_F(Cursors, ABezierConverterStopsAtItsPathsEndAndKeepsTheToolsHeight) {
  // The right side of an assignment is evaluated first, so the converter is on the tool before the
  // cursor is added and started.
  StartDragCursor()._converterPosition = Ref(AddConverter<ConverterCursorBezier>());
  Drag({100, 0});
  // With this converter the path sets the limits: 4.5 already lies outside the cursor's own area
  // of 2.
  EXPECT_TRUE(Near(_tool->Position(), {4.5F, 0, 0}, 0.01F));
  Drag({500, 0});
  EXPECT_TRUE(Near(_tool->Position(), {10, 0, 0}, 0.01F));
}

TEST_F(Cursors, AFlickGlidesOnAfterTheFingerLifts) {
  StartDragCursor()._converterPosition = Ref(AddConverter<ConverterCursorBezierEnertia>());
  Drag({60, 0}, 3);
  // Still short of 1 as the finger lifts, so nearly all of the way to 10 is covered by the glide.
  EXPECT_LT(_tool->Position().x, 1);
  StepSeconds(3);
  EXPECT_NEAR(_tool->Position().x, 10, 0.02F);
}

TEST_F(Cursors, HoldingRunsToAndFroAtTheRemoteSpeed) {
  ActivateRemoteConfig(R"({"speeds": {"bricksTapAndHold": 0.025}})");
  _tool->SetActive(false);
  auto& speeds = _tool->Add<CursorSpeedProvider>();
  speeds._configParam = "speeds";
  _tool->Add<ConverterCursorSpeedProvider>()._cursorSpeedProvider = speeds;
  // Switches the tool back on at its end, so the speed providers above wake with their fields set,
  // while the mechanic's name is filled in afterwards.
  auto& converter = AddConverter<ConverterCursorTapAndHold>();
  converter._mechanicFieldName = "bricksTapAndHold";
  StartDragCursor()._converterPosition = Ref(converter);
  Press({500, 500});
  Step(130);
  EXPECT_NEAR(_tool->Position().x, 7, 0.15F);
}

TEST_F(Cursors, InvisibleWallsKeepACursorInside) {
  AddInvisibleWalls();
  _tool->Add<SphereCollider>();
  _tool->Add<ConverterCursorComplexPosition>();
  StartDragCursor<GameCursorConfigAxeBazis>();
  Drag({550, 0}, 50);
  // The wall at 1 stops the tool, well before the area's edge at 2.
  EXPECT_NEAR(_tool->Position().x, 1, 0.1F);
}

TEST_F(Cursors, ACursorWithoutItsSphereStillFollowsTheDragButNoWallHoldsIt) {
  AddInvisibleWalls();
  _tool->Add<ConverterCursorComplexPosition>();
  StartDragCursor<GameCursorConfigAxeBazis>();
  Drag({550, 0}, 50);
  // The same drag that ends at the wall in the test above now passes both the wall and the edge of
  // the area.
  EXPECT_GT(_tool->Position().x, 2);
}

TEST_F(Cursors, ATapAndHoldCursorWalksItsCourseOnlyWhileHeld) {
  auto& cursor = _tool->Add<CustomTapAndHoldCursor>();
  for (const Vec3 point : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 0, 1)})
    cursor._root.emplace_back(SceneRoot().AddChild("Point", point));
  cursor._speed = 1;
  cursor.StartHandler();
  Press({500, 500});
  StepSeconds(0.5F);
  Release();
  StepSeconds(1);
  // Half a second at speed 1 covers 0.5 of the course, and the second after the release adds
  // nothing. The tool rides 0.7 above its points.
  EXPECT_TRUE(Near(_tool->Position(), {0.5F, 0.7F, 0}, 0.02F));
  Press({500, 500});
  StepSeconds(3);
  // 1.5 units are left and 3 seconds would cover 3, so the tool waits at the last point instead of
  // running past it.
  EXPECT_TRUE(Near(_tool->Position(), {1, 0.7F, 1}));
  Release();

  // Starting again puts the tool back at the first point, and the closing popup sets the stopped
  // cursor going, so half a second of holding ends at 0.5 once more.
  cursor.StartHandler();
  cursor.StopHandler();
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  Press({500, 500});
  StepSeconds(0.5F);
  EXPECT_TRUE(Near(_tool->Position(), {0.5F, 0.7F, 0}, 0.02F));
}

TEST_F(Cursors, AJoystickCursorTakesTheJoystickAsItStartsAndStepsNoFurtherThanItsSpeed) {
  Joystick& joystick = scenes::AddJoystick(SceneRoot());
  joystick.GetObject().SetActive(false);
  Object& joysticks = Object::Create("Joysticks");
  joysticks.SetActive(false);
  joysticks.Add<JoyStickManager>()._joy = joystick;
  joysticks.SetActive(true);
  Object::Create("Cameras").Add<CameraManager>()._virtualCameraActive = Object::Create("Shot").Add<VirtualCamera>();
  auto& cursor = _tool->Add<JoystickGameCursor>();
  cursor._anchorBoundsMouseController = Object::Create("Area");
  cursor._boundsMouseController = {20, 0, 20};
  cursor.SetCursorSpeed(0.1F);
  // Zero means no speed given and must leave 0.1 in force; taken literally it would hold the tool
  // still below.
  cursor.SetCursorSpeed(0);

  cursor.StartHandler();
  EXPECT_TRUE(joystick.GetObject().IsActive());
  Press({540, 600});
  MoveTo({940, 1000}, 5);
  // Read once the stick is fully out, so that the ten steps are alike: 0.05 along x and z each.
  const Vec3 before = _tool->Position();
  Step(10);
  EXPECT_TRUE(Near(_tool->Position() - before, {0.5F, 0, 0.5F}));
  Release();
  cursor.StopHandler();
  EXPECT_FALSE(joystick.GetObject().IsActive());
}

// A cursor without an anchor used to fail on every step and never move.
TEST_F(Cursors, ACursorWithoutAnAnchorKeepsToTheAreaAroundWhereItWasStarted) {
  _tool->SetPosition({3, 0, 0});
  auto& drag = _tool->Add<GameCursorConfigAxeBazis>();
  drag._boundsMouseController = {2, 0, 2};
  drag.StartHandler();
  Step();
  Drag({100, 0});
  EXPECT_TRUE(Near(_tool->Position(), {3.75F, 0, 0}, 0.01F));
  Drag({900, 0});
  // The area lies around the starting point, so the limit is 3 + 2 = 5, not 2.
  EXPECT_TRUE(Near(_tool->Position(), {5, 0, 0}));
  drag.StopHandler();

  Joystick& joystick = scenes::AddJoystick(SceneRoot());
  Object& joysticks = Object::Create("Joysticks");
  joysticks.SetActive(false);
  joysticks.Add<JoyStickManager>()._joy = joystick;
  joysticks.SetActive(true);
  Object::Create("Cameras").Add<CameraManager>()._virtualCameraActive = Object::Create("Shot").Add<VirtualCamera>();
  auto& steered = SceneRoot().AddChild("Steered", {0, 0, -3}).Add<JoystickGameCursor>();
  steered._boundsMouseController = {1, 0, 1};
  steered.SetCursorSpeed(0.1F);
  steered.StartHandler();
  Press({540, 600});
  MoveTo({540, 1000}, 5);
  // Far more steps than the single unit of room needs, so the tool ends at the edge, -3 + 1 = -2.
  Step(60);
  Release();
  EXPECT_TRUE(Near(steered.GetObject().Position(), {0, 0, -2}));
}

TEST_F(Cursors, AJoystickPhaseIsGivenItsCursorItsHintAndTheSpeedOfItsMechanic) {
  // Two speeds for one mechanic: with a joystick cursor on the object the applier has to take 0.3,
  // and 9 would show that it took the plain name.
  ActivateRemoteConfig(R"({"speeds": {"sidewalkJoystick": 0.3, "sidewalk": 9}})");
  CursorSpeedProvider& speeds = AddSpeeds();
  Object& object = Object::Create("Sidewalk");
  object.SetActive(false);
  auto& phase = object.Add<HintedPhase>();
  auto& joystick = object.Add<JoystickGameCursor>();
  object.Add<MechanicMovementProvider>()._phase = phase;
  auto& hints = object.Add<MechanicTutorProvider>();
  hints._phase = phase;
  auto& drag = object.AddChild("Drag hint").Add<Tutor>();
  auto& hold = object.AddChild("Hold hint").Add<Tutor>();
  const Ref<Object> replaced = object.AddChild("Default hint");
  hints._tutors = {drag, hold};
  hints._toDestroyTutorDefault = {replaced};
  auto& applier = object.Add<SpeedMechanicApplier>();
  applier._phase = "sidewalk";
  applier._cursorSpeedProvider = speeds;
  object.SetActive(true);
  Step();

  EXPECT_EQ(phase._cursor.Get(), &joystick);
  EXPECT_EQ(phase._given.Get(), &drag);
  // Asks for the hints' own state, since their parent is active by now; the chosen hint is
  // switched off as well.
  EXPECT_FALSE(drag.GetObject().IsActiveSelf() || hold.GetObject().IsActiveSelf());
  EXPECT_FALSE(replaced);
  EXPECT_FLOAT_EQ(joystick._sence, 0.3F);
}

TEST_F(Cursors, ARemoteSpeedIsAppliedAgainFromTheRecordThatWasReadAndZeroLeavesTheCursorsOwn) {
  ActivateRemoteConfig(R"({"speeds": {"roof": 2}})");
  CursorSpeedProvider& speeds = AddSpeeds();
  _tool->SetActive(false);
  auto& cursor = _tool->Add<CustomGameCursor>();
  auto& applier = _tool->Add<CursorSpeedApplier>();
  applier._mechanicFieldName = "roof";
  applier._cursorSpeedProvider = speeds;
  auto& byName = _tool->Add<ConverterCursorSpeedProvider>();
  byName._cursorSpeedProvider = speeds;
  _tool->SetActive(true);
  EXPECT_FLOAT_EQ(cursor._sence, 2);

  cursor._sence = 1;
  ActivateRemoteConfig(R"({"speeds": {"roof": 3}})");
  // Activation applies the speed again, undoing the 1, but from the record read earlier, so it is
  // 2 and not the new 3.
  EXPECT_FLOAT_EQ(cursor._sence, 2);
  ActivateRemoteConfig(R"({"speeds": "{oops"})");
  // The provider reads its record when it is switched on, so toggling its object makes it read
  // again.
  const auto reread = [&] {
    speeds.GetObject().SetActive(false);
    speeds.GetObject().SetActive(true);
  };
  reread();
  EXPECT_EQ(TakeErrors().size(), 1U);
  // The broken record is reported and the old one kept. Names must match exactly: another case or
  // an extra letter gives 0.
  for (const auto& [name, speed] : {std::pair{"roof", 2.0F}, {"Roof", 0.0F}, {"roofs", 0.0F}}) {
    EXPECT_FLOAT_EQ(byName.GetSpeed(name), speed) << name;
  }

  ActivateRemoteConfig(R"({"speeds": {"floor": 1}})");
  reread();
  // Activated once more so that the applier runs against the new record, in which "roof" is
  // absent; its speed of 0 leaves the cursor at 2.
  ActivateRemoteConfig(R"({"speeds": {"floor": 1}})");
  EXPECT_FLOAT_EQ(byName.GetSpeed("roof"), 0);
  EXPECT_FLOAT_EQ(cursor._sence, 2);
}

}  // namespace
}  // namespace test
