/*
 * Checks the stages around doors and windows: picking a look, turning the bolts and wiping the
 * dust. Each fixture sets up its phase by hand, and the tests drive it with events and presses,
 * then read depths, counted cells or the phase's completion. Timing carries much of the meaning,
 * as pieces fly, a window slides in and dust is counted at intervals. Several tests interrupt a
 * phase with a popup or switch it off midway, to show that progress neither runs on nor completes
 * by itself.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "platform/preference_store.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/building/openings/dirt_cleaner.h"
#include "game/building/openings/house_exterior_select.h"
#include "game/building/openings/screw_view.h"
#include "game/building/openings/window_bolts_stage.h"
#include "game/building/openings/window_dust.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/events/event_manager.h"
#include "scenes/house/pieces/window_tools.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;

constexpr Vec2 kAnywhere{20, 20};

using Exterior = HouseFixture;

TEST_F(Exterior, OnlyExactlyTwoLooksUseThePopup) {
  for (const std::size_t looks : {1U, 2U, 3U}) {
    Relaunch();
    // The phase starts with no looks, so resizing fills it with empty ones. It has to be added
    // again after each relaunch, and before the house starts.
    AddPhase<HouseExteriorSelect>(TypePhaseKey::HOUSE_EXTERIOR_DOOR)._dataAssets._items.resize(looks);
    StartHouse();
    EXPECT_THAT(TakeEvents(), Contains(looks == 2 ? events::kShowSelectPopup : events::kShowSelectMenu)) << looks;
  }
}

TEST_F(Exterior, OneChoiceFillsEverySlotAndThePhaseEndsWhenTheLastHasLanded) {
  auto& phase = AddPhase<HouseExteriorSelect>(TypePhaseKey::HOUSE_EXTERIOR_WINDOW);
  // Keeps objects and start points in step, as entry i of one list belongs to entry i of the
  // other. Each piece flies in from five units above the origin.
  const auto addSlot = [&](OpeningSlot& slot, const char* saveId) {
    slot._idSave = saveId;
    slot._defaultSkin = slot.GetObject().AddChild("Default");
    phase._objects.emplace_back(slot.GetObject());
    phase._startPoints.emplace_back(_house->AddChild("Start", kUp * 5.0F));
  };
  addSlot(_house->AddChild("A").Add<Door>(), "A");
  addSlot(_house->AddChild("B").Add<Window>(), "B");
  addSlot(_house->AddChild("C", kRight).Add<Window>(), "C");
  phase._objects.back()->Get<Window>()._isSmallWindow = true;
  ItemSelectWindows look;
  look.prefDoor = {"door", [](Object&) {}};
  look.prefWindow = {"window", [](Object&) {}};
  look.prefSmallWindow = {"small", [](Object&) {}};
  StartHouse();

  EventManager::EmitEvent(events::kSelectedExteriorWindow, look);
  // The choice is stored as soon as it is made, before the pieces land. The key is LAND_1 followed
  // by the slot's own id, and the value is the name of the look that fits the slot: door, window
  // or small window.
  EXPECT_EQ(Device().Preferences().GetString("LAND_1A"), "door");
  EXPECT_EQ(Device().Preferences().GetString("LAND_1B"), "window");
  EXPECT_EQ(Device().Preferences().GetString("LAND_1C"), "small");
  // Brackets the landing of the last piece between 1.6 and 1.85 s after the choice.
  StepSeconds(1.6F);
  EXPECT_FALSE(phase.IsCompleted());
  StepSeconds(0.25F);
  EXPECT_TRUE(phase.IsCompleted());
  EXPECT_TRUE(Near(phase._objects.back()->Position(), kRight));
}

TEST_F(Exterior, APhaseSwitchedOffWhileItsPiecesFlyNeverEnds) {
  auto& phase = AddPhase<HouseExteriorSelect>(TypePhaseKey::HOUSE_EXTERIOR_DOOR);
  auto& door = _house->AddChild("Door").Add<Door>();
  door._defaultSkin = door.GetObject().AddChild("Default");
  phase._objects.emplace_back(door.GetObject());
  phase._startPoints.emplace_back(_house->AddChild("Start", kUp * 5.0F));
  ItemSelectWindows look;
  look.prefDoor = {"door", [](Object&) {}};
  StartHouse();

  EventManager::EmitEvent(events::kSelectedExteriorDoor, look);
  StepSeconds(0.5F);
  // Half a second in, the door is still flying. Its landing would normally end the phase, and a
  // phase that is off must not be ended by it.
  phase.GetObject().SetActive(false);
  StepSeconds(3);
  EXPECT_FALSE(phase.IsCompleted());
}

/// Two bolts of 0.8 s, on a window that takes a second to arrive.
class Bolts : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    _stage = AddPhase<WindowBoltsStage>(TypePhaseKey::WINDOW_BOLTS_1);
    _stage->_windowPosition = _house->Add<ObjectTranslate>();
    _stage->_windowPosition->_data = {{.moveObject = _house->AddChild("Window"), .endPoint = _house}};
    for (int i = 0; i < 2; ++i) {
      Object& bolt = _house->AddChild("Bolt");
      bolt.Add<MeshRenderer>();
      _stage->_bolts.emplace_back(bolt.Add<ScrewView>());
    }
    // The window starts sliding here, so the times in the tests below count from the launch.
    StartHouse();
  }

  void Hold(float seconds) {
    Press(kAnywhere);
    StepSeconds(seconds);
    Release();
  }
  // A bolt goes in towards negative x, so the sign is turned to make depth grow from 0 to 0.1.
  float Depth(std::size_t bolt) const { return -_stage->_bolts[bolt]->GetObject().LocalPosition().x; }

  Ref<WindowBoltsStage> _stage;
};

TEST_F(Bolts, TurnOnlyUnderTheFingerOnceTheWindowIsInAndOneAfterAnother) {
  // This hold falls within the second the window needs to arrive, so it must not turn anything,
  // nor be remembered afterwards.
  Hold(0.8F);
  StepSeconds(1);
  EXPECT_EQ(Depth(0), 0);
  // Turns the first bolt for 0.5 of its 0.8 s. The later hold of 1.2 s covers the 0.3 s left and
  // the 0.8 s of the second bolt.
  Hold(0.5F);
  StepSeconds(1);
  EXPECT_TRUE(_stage->_bolts[0]->IsInteractable);
  EXPECT_EQ(Depth(1), 0);
  Hold(1.2F);
  EXPECT_FLOAT_EQ(Depth(0), 0.1F);
  EXPECT_TRUE(_stage->IsCompleted());
}

TEST_F(Bolts, APopupStopsABoltThatIsTurning) {
  StepSeconds(1.1F);
  Press(kAnywhere);
  StepSeconds(0.2F);
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  const float depth = Depth(0);
  StepSeconds(2);
  EXPECT_EQ(Depth(0), depth);
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  // The finger never lifted, so turning goes on without a new press. After 0.2 s of turning, 0.6 +
  // 0.8 = 1.4 s are left, which fits into this wait.
  StepSeconds(1.6F);
  EXPECT_TRUE(_stage->IsCompleted());
}

// Past the first house nothing showed the hold, and the arrow over the next bolt read as a place to tap: three taps
// turned the first bolt a little way, and nothing said that a finger held anywhere turns them.
TEST_F(Bolts, WordsSayToHoldOnceTheFingerHasBeenUpWhileABoltWaits) {
  scenes::AddTurnWords(*_stage);
  const auto saysToHold = [&] {
    return std::ranges::any_of(_house->FindAllInChildren<Label>(), [](const Ref<Label>& label) {
      return label->_text == "Hold anywhere to turn the bolts";
    });
  };
  StepSeconds(0.8F);
  EXPECT_FALSE(saysToHold()) << "While the window slides in";
  // The window has been in for just 0.3 s here, and the words already show. After a release,
  // further down, 0.5 s is still too soon.
  StepSeconds(0.5F);
  EXPECT_TRUE(saysToHold());

  Press(kAnywhere);
  Step();
  EXPECT_FALSE(saysToHold());
  StepSeconds(0.4F);
  Release();
  StepSeconds(0.5F);
  EXPECT_FALSE(saysToHold()) << "Straight after the finger is lifted";
  StepSeconds(0.7F);
  ASSERT_FALSE(_stage->IsCompleted());
  EXPECT_TRUE(saysToHold()) << "With the first bolt half turned";

  Hold(1.5F);
  ASSERT_TRUE(_stage->IsCompleted());
  StepSeconds(1.5F);
  EXPECT_FALSE(saysToHold());
}

/// A pane of 22 by 22 cells, each a unit across, before a wall.
class Dust : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    Camera::Main()->GetObject().SetPose({11, 11, -80}, kNoRotation);
    _house->AddChild("Wall", kForward * 2.0F).Add<BoxCollider>(Vec3(200, 200, 1));
    // Centred on (11, 11), the pane has its corner at the origin, so cell (x, y) covers x to x + 1
    // and y to y + 1. The wall lies two units behind and catches strokes that miss the pane.
    Object& pane = _house->AddChild("Pane", {11, 11, 0});
    pane.Add<MeshCollider>(MeshBuilder().Quad({22, 22}, {}).Build());
    _pane = pane.Add<DirtCleaner>();
    _pane->_paintableMaterial = SegmentPainterMaterial({0, 0, 0}, 0.05F);
    // One pixel stands for one cell, so the filled pixels can be compared with cells counted by
    // hand.
    _pane->_texture = std::make_shared<RenderTexture>(22, 22, Color{}, _pane->_paintableMaterial);
    _pane->_cleanableMaterial = LitMaterial();
  }

  WindowDust& AddDustPhase() {
    auto& phase = AddPhase<WindowDust>(TypePhaseKey::WINDOW_DUST_1);
    phase._windowDirtCleaner = _pane;
    return phase;
  }
  /// Where the middle of a cell is on the screen.
  static Vec2 Seen(Vec2 cell) { return Vec2(Camera::Main()->WorldToScreenPoint({cell + 0.5F, 0})); }
  /// From cell to cell in one frame; then waits for the count.
  float Wipe(Vec2 from, Vec2 to) {
    Press(Seen(from));
    MoveTo(Seen(to));
    Release();
    StepSeconds(1.05F);
    // The total so far, not what this stroke added: a stroke of three cells and then one of two
    // return 3 and 5.
    return _pane->FilledPixels();
  }

  Ref<DirtCleaner> _pane;
};

TEST_F(Dust, ComesOffAlongAStrokeThatBeganOnThePaneAndNowhereElse) {
  AddDustPhase();
  StartHouse();
  Wipe({-3, 15}, {10, 15});
  // The slanted stroke clears one cell in each of the columns 0 to 4. The stroke before it began
  // on the wall, so it added nothing although it ended on the pane.
  EXPECT_EQ(Wipe({0, 0}, {4, 1}), 5);
  // The press alone clears nothing: by the next frame the finger is over the wall, so not even
  // cell (20, 20) counts.
  EXPECT_EQ(Wipe({20, 20}, {24, 20}), 5) << "the wall has no cells";
  EXPECT_LT(_pane->_texture->GetPixel(0, 0).r, 0.5F);
  EXPECT_EQ(_pane->_texture->GetPixel(10, 15).r, 1);
}

TEST_F(Dust, AFingerThatLeavesThePaneAndComesBackGoesOnInAStraightLine) {
  AddDustPhase();
  StartHouse();
  Press(Seen({2, 5}));
  MoveTo(Seen({-3, 12}));
  // Leaves the pane far from the row. On the return the line runs from the last cell on the pane,
  // (2, 5), to (6, 5), which makes five cells and leaves no trace of the detour.
  MoveTo(Seen({6, 5}));
  Release();
  StepSeconds(1.05F);
  EXPECT_EQ(_pane->FilledPixels(), 5);
}

TEST_F(Dust, AQuarterOfTheCellsEndsThePhaseAMomentAfterTheCount) {
  WindowDust& phase = AddDustPhase();
  StartHouse();
  // A quarter of 22 * 22 = 484 cells is 121. Five full rows clear 110 and the next stroke ten
  // more, one short; the single cell after that reaches it.
  for (int row = 0; row < 5; ++row) Wipe({0, row}, {21, row});
  EXPECT_EQ(Wipe({0, 9}, {9, 9}), 120);
  EXPECT_TRUE(_pane->GetObject().IsActive());
  Wipe({10, 9}, {10, 9});
  EXPECT_FALSE(_pane->GetObject().IsActive());
  EXPECT_FALSE(phase.IsCompleted());
  StepSeconds(0.6F);
  EXPECT_TRUE(phase.IsCompleted());
}

TEST_F(Dust, APhaseSwitchedOffWhileThePaneIsAdmiredNeverEnds) {
  WindowDust& phase = AddDustPhase();
  StartHouse();
  for (int row = 0; row < 5; ++row) Wipe({0, row}, {21, row});
  Wipe({0, 9}, {10, 9});
  ASSERT_FALSE(_pane->GetObject().IsActive());
  phase.GetObject().SetActive(false);
  StepSeconds(1);
  EXPECT_FALSE(phase.IsCompleted());
}

TEST_F(Dust, StaysBeforeItsPhaseAndUnderAPopup) {
  BuildPhase& earlier = AddPhase(TypePhaseKey::HOUSE_EXTERIOR_DOOR);
  AddDustPhase();
  StartHouse();
  // Closing a popup gives the pane back to the finger, but it must not do so before the dust phase
  // has had its turn.
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  EXPECT_EQ(Wipe({0, 0}, {9, 0}), 0);
  earlier.DebugComplete();
  EXPECT_EQ(Wipe({0, 1}, {2, 1}), 3);
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  Wipe({0, 2}, {9, 2});
  EventManager::EmitEvent(events::kHidePanelUiFocus);
  EXPECT_EQ(Wipe({0, 3}, {1, 3}), 5);
}

// Every tool before it is steered by a drag from anywhere, and a new player rubbed below the window for seconds while
// the dust stayed put.
TEST_F(Dust, AFingerHeldOffThePaneIsToldToRubTheGlass) {
  AddDustPhase();
  // The cue is given the pane itself, since it depends on where the stroke began and on whether
  // the pane is still there.
  scenes::AddRubCue(_house->AddChild("Window"), *_pane);
  StartHouse();
  const auto saysToRub = [&] {
    return std::ranges::any_of(_house->FindAllInChildren<Label>(),
                               [](const Ref<Label>& label) { return label->_text.starts_with("Rub"); });
  };
  Press(Seen({-3, 15}));
  MoveTo(Seen({-6, 15}));
  EXPECT_TRUE(saysToRub());
  Release();
  Step();
  EXPECT_FALSE(saysToRub());

  Press(Seen({2, 5}));
  MoveTo(Seen({-3, 5}));
  EXPECT_FALSE(saysToRub()) << "A stroke that began on the pane goes on off it";
  Release();
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  Press(kAnywhere);
  Step();
  EXPECT_FALSE(saysToRub()) << "Under a popup";
  Release();
  EventManager::EmitEvent(events::kHidePanelUiFocus);

  // Clears 110 cells, and the eleven of the next stroke make 121, so the pane is gone and there is
  // no glass left to point to.
  for (int row = 0; row < 5; ++row) Wipe({0, row}, {21, row});
  Wipe({0, 9}, {10, 9});
  ASSERT_FALSE(_pane->GetObject().IsActive());
  Press(Seen({-3, 15}));
  Step();
  EXPECT_FALSE(saysToRub()) << "Once the pane is clean";
  Release();
}

}  // namespace
}  // namespace test
