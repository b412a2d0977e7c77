/*
 * Builds small roofs in a test house and checks how they are covered: sheets that arrive at a
 * tool's touch, a surface painted under the tool, and two smaller painters driven by a stored
 * index and by the pointer. The fixtures assemble their scene in OnLaunch, and tests set what they
 * still need before StartHouse. After that they move the cursor object directly, let simulated
 * time pass, and read back component state, texture pixels or events. TakeEvents empties the
 * record, so the place of each call decides which events a check sees.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/preference_store.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/building/roof/painter_roof.h"
#include "game/building/roof/roof_stage.h"
#include "game/building/roof/texture_painting.h"
#include "game/building/roof/tool_roof.h"
#include "game/core/events/event_manager.h"
#include "game/core/looks/land.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::Not;

constexpr Color kBare{0, 1, 0};
constexpr Color kPaint{1, 0, 1};
constexpr Vec3 kAside{-20, 0, 0};

// The tool starts at x = -20, away from the sheets and the painted surface, so nothing is touched
// until a test moves it. The bounds are wide enough to include that parking place.
CustomGameCursor& AddTool(Object& parent) {
  Object& tool = parent.AddChild("Tool", kAside);
  tool.Add<RigidBody>()._sweepLimit = 0;
  tool.Add<SphereCollider>(0.1F).AsTrigger();
  tool.Add<ToolRoof>();
  auto& cursor = tool.Add<CustomGameCursor>();
  cursor._boundsMouseController = Vec3(100);
  return cursor;
}

/// Ten units square, with a texture of one bare pixel.
Object& AddSurface(Object& parent) {
  Object& surface = parent.AddChild("Surface");
  const MeshPtr mesh = MeshBuilder().Plane({10, 10}, Color{}).Build();
  ShowMesh(surface, mesh)->OwnMaterial().SetMainTexture(std::make_shared<Texture>(1, 1, kBare));
  surface.Add<MeshCollider>(mesh);
  return surface;
}

// Looks the texture up anew on each call, so the result is right even when painting has replaced
// the texture that the surface began with.
Color ShownAt(const Object& surface, int x, int y) {
  return surface.Get<MeshRenderer>().SharedMaterial()->MainTexture()->GetPixel(x, y);
}

class RoofSheets : public HouseFixture {
 protected:
  /// Three sheets, two units apart along x.
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    _host = AddPhase<HouseRoofHandler>(TypePhaseKey::ROOF_PLANKS);
    _host->GetObject().SetActive(false);
    _host->_typeComplete = BuildPhase::TypeCompleteBuildPhase::ONLY_CHILD;
    _host->_cursor = _cursor = AddTool(_host->GetObject());
    _stage = _host->GetObject().AddChild("Stage").Add<RoofStage>();
    _host->_nodes = {_stage};
    // One-unit boxes two units apart leave a gap far wider than the tool, whose radius is 0.1, so
    // a touch concerns one sheet at a time.
    for (const float x : {0.0F, 2.0F, 4.0F}) {
      Object& object = _stage->GetObject().AddChild("Sheet", kRight * x);
      ShowMesh(object.AddChild("Finished"), MeshBuilder().Box(kOne, Color{}).Build());
      auto& sheet = object.Add<PlaneRoof>();
      sheet._timeAnimation = 0.2F;
      sheet.InitShadow();
      _stage->_planes.emplace_back(sheet);
    }
  }

  PlaneRoof& Sheet(std::size_t index) const { return *_stage->_planes[index]; }

  // Waits twice the 0.2 seconds of a sheet's animation, so a sheet that was set off has arrived by
  // the time this returns.
  void Touch(std::size_t index) {
    _cursor->GetObject().SetPosition(Sheet(index).GetObject().Position());
    StepSeconds(0.4F);
  }

  Ref<HouseRoofHandler> _host;
  Ref<RoofStage> _stage;
  Ref<CustomGameCursor> _cursor;
};

TEST_F(RoofSheets, ArriveAtTheToolsTouchAndTheLastPutsTheToolAway) {
  // Gives one sheet a different animation from its neighbours; the checks below expect the same
  // final pose from both kinds.
  Sheet(1)._animation = PlaneRoof::TypeAnimation::UP_OFFSET;
  StartHouse();
  // The stray has a collider and a body like the tool but no ToolRoof, so sheet 0 must go on
  // waiting.
  Object::Create("Stray").Add<SphereCollider>().GetObject().Add<RigidBody>();
  StepSeconds(0.4F);
  EXPECT_TRUE(Sheet(0).IsWaiting());

  Touch(0);
  Touch(1);
  for (const std::size_t index : {0U, 1U}) {
    const Object& finished = *Sheet(index)._refObjectComplete;
    EXPECT_TRUE(finished.IsActive());
    EXPECT_FALSE(Sheet(index)._shadow->IsActive());
    EXPECT_TRUE(Near(finished.LocalPosition(), kZero));
    EXPECT_TRUE(Near(finished.LocalScale(), kOne));
  }
  EXPECT_FALSE(_host->IsCompleted());

  Touch(2);
  EXPECT_TRUE(_host->IsCompleted());
  EXPECT_FALSE(_cursor->GetObject().IsActive());
}

TEST_F(RoofSheets, MirrorsComeWithTheirOwnerEvenInALoopAndTheStageEndsOnce) {
  // Each sheet names the next as its mirror and sheet 2 names sheet 0 again, which closes the
  // loop. Sheet 0 is expected to act as the owner: touches on 1 and 2 do nothing, and the touch on
  // 0 brings all three.
  for (std::size_t i = 0; i < 3; ++i) Sheet(i)._mirrorObject = Sheet((i + 1) % 3);
  _stage->_showPopup = true;
  StartHouse();

  Touch(1);
  Touch(2);
  EXPECT_FALSE(Sheet(1).Complete() || Sheet(2).Complete());

  // Drops what was heard so far, so the counts below cover only what the owner's touch sets off.
  TakeEvents();
  Touch(0);
  // With _showPopup set, the stage is still open 0.4 seconds after the last touch and ends within
  // the two seconds that follow.
  EXPECT_FALSE(_host->IsCompleted());
  StepSeconds(2);
  const std::vector<std::string> heard = TakeEvents();
  EXPECT_EQ(std::ranges::count(heard, events::kRoofPieceComplete), 3);
  EXPECT_EQ(std::ranges::count(heard, events::kPhaseEnded), 2) << "the stage and its host";
}

TEST_F(RoofSheets, AShortageStopsTheToolUntilAPopupCloses) {
  StartHouse();
  EXPECT_TRUE(_cursor->TakesInput());
  EventManager::EmitEvent(events::kLackOfResources);
  EXPECT_FALSE(_cursor->TakesInput());
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  EXPECT_TRUE(_cursor->TakesInput());
}

class RoofPaint : public HouseFixture {
 protected:
  /// Ten pixels to a unit; nothing is painted beyond z = 3.
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    _painter = AddPhase<PainterRoof>(TypePhaseKey::ROOF_PAINT);
    Object& object = _painter->GetObject();
    _painter->_cursor = _cursor = AddTool(object);
    _surface = AddSurface(object);
    auto& paint = _surface->Add<PaintingCollision>();
    paint._pointMaxYZ = object.AddChild("Limit", kForward * 3.0F);
    // A hundred pixels over ten units, with the origin in the middle, put a world coordinate at
    // pixel (x + 5) * 10. For example, 0.05 falls in pixel 50 and -4.95 in pixel 0.
    paint._sizeTexture = {100, 100};
    paint._scalingDraw = 5;
  }

  // The item is a local that is gone when this returns, so a listener has to read the colour while
  // the event is being handled.
  static void Pick() {
    ItemSelectColor item;
    item._color = kPaint;
    EventManager::EmitEvent(events::kSelectedColor, Ref<ItemSelect>(item));
  }

  // The tap lands on the same screen point each time; the position of the tool decides where the
  // paint goes.
  void DabAt(float x, float z) {
    _cursor->GetObject().SetPosition({x, 0, z});
    Tap({100, 100});
  }

  Ref<PainterRoof> _painter;
  Ref<CustomGameCursor> _cursor;
  Ref<Object> _surface;
};

TEST_F(RoofPaint, LandsAsADiscUnderTheToolOnceAColourIsPicked) {
  StartHouse();
  EXPECT_THAT(TakeEvents(), Contains(events::kShowSelectMenu));
  DabAt(-2, -2);
  DabAt(0.05F, 0.05F);
  EXPECT_EQ(ShownAt(*_surface, 50, 50), kBare);

  Pick();
  DabAt(0.05F, 0.05F);
  DabAt(-4.95F, 2);
  DabAt(0, 4);
  // With a brush of 5 around pixel (50, 50), (54, 50) is 4 pixels away and painted, while (54, 54)
  // is about 5.7 away and stays bare. A square brush would have covered both.
  EXPECT_EQ(ShownAt(*_surface, 54, 50), kPaint);
  EXPECT_EQ(ShownAt(*_surface, 54, 54), kBare) << "the brush is round";
  EXPECT_EQ(ShownAt(*_surface, 30, 30), kBare) << "touched before the pick";
  EXPECT_EQ(ShownAt(*_surface, 0, 70), kPaint);
  EXPECT_EQ(ShownAt(*_surface, 99, 70), kBare) << "the brush does not wrap";
  EXPECT_EQ(ShownAt(*_surface, 50, 90), kBare) << "beyond the limit";
}

TEST_F(RoofPaint, KeepsPaintingWhereThePointerWasLastHeld) {
  StartHouse();
  Pick();
  DabAt(0.05F, 0.05F);
  _cursor->GetObject().SetPosition({-3, 0, -3});
  // Wipes the painted centre by hand. Without this the earlier dab would satisfy the check, and it
  // would not show that the next step paints there again.
  _surface->Get<MeshRenderer>().SharedMaterial()->MainTexture()->SetPixel(50, 50, kBare);
  Step();
  EXPECT_EQ(ShownAt(*_surface, 50, 50), kPaint);
  EXPECT_EQ(ShownAt(*_surface, 20, 20), kBare) << "where the tool went without the pointer";
}

TEST_F(RoofPaint, GoesOnInThePickedColourAfterARelaunchAndColoursTheFinishedRoof) {
  const auto finishedColor = [this] {
    Object& roof = AddSurface(*_house);
    // The surface starts out in kBare, so reading Color{} shows that ColorPainter recolours the
    // roof even before a colour has been picked.
    roof.Add<ColorPainter>();
    return ShownAt(roof, 0, 0);
  };
  StartHouse();
  EXPECT_EQ(finishedColor(), Color{});
  Pick();
  Step();

  // The fixture's references are used again after this without being set here, because OnLaunch
  // builds the scene anew and rebinds them.
  Relaunch();
  StartHouse();
  EXPECT_THAT(TakeEvents(), Not(Contains(events::kShowSelectMenu)));
  EXPECT_TRUE(_cursor->TakesInput());
  // Stands in for covering the whole roof with the tool. Pixel (99, 99) was never dabbed, so its
  // colour shows that completion fills the rest.
  EventManager::EmitEvent(events::kRoofPaintComplete);
  EXPECT_EQ(ShownAt(*_surface, 99, 99), kPaint);
  EXPECT_TRUE(StepUntil([this] { return _painter->IsCompleted(); }));

  Relaunch();
  StartHouse();
  EXPECT_EQ(finishedColor(), kPaint);
}

TEST_F(RoofPaint, AsksAgainWhenThePendingColourIsDamaged) {
  // The text parses as JSON, but the red channel is a word instead of a number. Such a value must
  // be removed and the player asked again.
  Preferences().SetString(PaintingCollision::SelectedColor, R"({"r": "red"})");
  StartHouse();
  EXPECT_THAT(TakeEvents(), Contains(events::kShowSelectMenu));
  EXPECT_FALSE(Preferences().HasKey(PaintingCollision::SelectedColor));
}

using TexturePainting = HouseFixture;

TEST_F(TexturePainting, ThePaletteFollowsTheStoredIndexAndAnEmptyOneChangesNothing) {
  auto& palette = Object::Create("Palette").Add<PalitraManager>();
  palette._obstacleMaterial = LitMaterial();
  palette._textures = {std::make_shared<Texture>(1, 1), std::make_shared<Texture>(1, 1)};
  const auto textures = palette._textures;
  Step();
  EXPECT_EQ(palette._obstacleMaterial->MainTexture(), textures[0]);
  // Indices wrap around the two textures in both directions: 3 gives 1, 4 gives 0 and -1 gives 1.
  // Each entry shows a different texture from the one before it, so a change that was ignored
  // would be noticed.
  for (const auto [stored, shown] : {std::array{3, 1}, {4, 0}, {-1, 1}}) {
    Saves::SelectPalitraTexture().SetValue(stored);
    EXPECT_EQ(palette._obstacleMaterial->MainTexture(), textures[static_cast<std::size_t>(shown)]) << stored;
  }

  // Index 0 would select textures[0] if there were still a palette, so seeing textures[1] means
  // that the last texture was kept.
  palette._textures.clear();
  Saves::SelectPalitraTexture().SetValue(0);
  EXPECT_EQ(palette._obstacleMaterial->MainTexture(), textures[1]);
}

TEST_F(TexturePainting, TheHeldPointerPaintsWhatItPointsAt) {
  Object& surface = AddSurface(SceneRoot());
  auto& painter = surface.Add<PainterTextureMouse>();
  painter._sizeTexture = {20, 20};
  painter._scalingDraw = 3;
  painter._color = kPaint;
  // Moving without pressing must leave the surface alone. The middle of the screen shows the
  // middle of the surface, pixel (10, 10) of 20 by 20.
  MoveTo(ScreenSize() * 0.5F);
  EXPECT_NE(ShownAt(surface, 10, 10), kPaint);
  Press(ScreenSize() * 0.5F);
  EXPECT_EQ(ShownAt(surface, 10, 10), kPaint);
  EXPECT_NE(ShownAt(surface, 2, 2), kPaint);
}

}  // namespace
}  // namespace test
