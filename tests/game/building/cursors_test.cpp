#include "engine/path/bezier_path.h"
#include "engine/physics/collider.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/cursor/tap_and_hold_cursor.h"
#include "game/core/events/event_manager.h"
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
    converter._path = Object::Create("Path").Add<BezierPath>(std::vector<Vec3>{{0, 5, 0}, {10, 5, 0}});
    _tool->SetActive(true);
    return converter;
  }
  void Drag(Vec2 by, int frames = 10) {
    Press({500, 500});
    MoveTo(Vec2(500, 500) + by, frames);
    Release();
  }

  Ref<Object> _tool;
};

TEST_F(Cursors, ADragMovesAlongTheGroundWithinTheAreaAndNotUnderAPopup) {
  StartDragCursor();
  Drag({100, 0});
  EXPECT_TRUE(Near(_tool->Position(), {0.9F, 0, 0}));
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  Drag({100, 0});
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  Drag({0, 900});
  EXPECT_TRUE(Near(_tool->Position(), {0.9F, 0, 2}));
}

TEST_F(Cursors, ABezierConverterStopsAtItsPathsEndAndKeepsTheToolsHeight) {
  StartDragCursor()._converterPosition = Ref(AddConverter<ConverterCursorBezier>());
  Drag({100, 0});
  EXPECT_TRUE(Near(_tool->Position(), {4.5F, 0, 0}, 0.01F));
  Drag({500, 0});
  EXPECT_TRUE(Near(_tool->Position(), {10, 0, 0}, 0.01F));
}

TEST_F(Cursors, AFlickGlidesOnAfterTheFingerLifts) {
  StartDragCursor()._converterPosition = Ref(AddConverter<ConverterCursorBezierEnertia>());
  Drag({60, 0}, 3);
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
  auto& converter = AddConverter<ConverterCursorTapAndHold>();
  converter._mechanicFieldName = "bricksTapAndHold";
  StartDragCursor()._converterPosition = Ref(converter);
  Press({500, 500});
  Step(130);
  EXPECT_NEAR(_tool->Position().x, 7, 0.15F);
}

TEST_F(Cursors, InvisibleWallsKeepACursorInside) {
  Object& bounds = Object::Create("Bounds");
  Object& area = bounds.AddChild("Area");
  area.SetLocalScale({2, 2, 2});
  area.Add<BoxCollider>();
  bounds.Add<CreatorColliderBounds>().Create();
  _tool->Add<SphereCollider>();
  _tool->Add<ConverterCursorComplexPosition>();
  StartDragCursor<GameCursorConfigAxeBazis>();
  Drag({550, 0}, 50);
  EXPECT_NEAR(_tool->Position().x, 1, 0.1F);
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
  EXPECT_TRUE(Near(_tool->Position(), {0.5F, 0.7F, 0}, 0.02F));
  Press({500, 500});
  StepSeconds(3);
  EXPECT_TRUE(Near(_tool->Position(), {1, 0.7F, 1}));
}

}  // namespace
}  // namespace test
