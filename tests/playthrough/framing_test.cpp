#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/destruction/destructible.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/building/demolition/destroy_house_phase.h"
#include "game/building/final/final_view.h"
#include "game/building/framework/build_phase.h"
#include "game/building/mortar/tap_and_pour.h"
#include "game/building/tiling/floor_tile.h"
#include "game/building/tiling/tile_area.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/core/camera/camera_general_view_drag.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/land_starter.h"
#include "game/core/flow/level.h"
#include "game/core/looks/land.h"
#include "game/farming/player/farming_navigate.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/steps/farming_phase.h"
#include "game/farming/steps/table.h"
#include "game/ui/hud/tutor_menu.h"
#include "game/ui/panels/ui.h"
#include "scenes/city/scenery.h"
#include "scenes/house/house_shape.h"
#include "scenes/ui/free_screen.h"
#include "playtest/framing_watch.h"
#include "playtest/report.h"
#include "support/playthrough_fixture.h"

namespace platform {

void PrintTo(const WindowSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

}  // namespace platform

namespace test {
namespace {

using namespace engine;

/// A phone held upright, long and short; a tablet; a monitor.
const platform::WindowSize kShapes[] = {{432, 960}, {540, 960}, {720, 960}, {1280, 720}};

Ref<Object> LoadedHouse() {
  const Ref<game::Level> city = game::GameManager::Instance() ? game::GameManager::Instance()->CurrentLevel() : nullptr;
  const Ref<game::LandShadow> plot = city ? city->CurrentLand() : nullptr;
  const Ref<game::Land> house = plot ? plot->LandInstance() : nullptr;
  return house ? Ref<Object>(house->GetObject()) : nullptr;
}

std::string PathOf(const Object& object, const Object& house) {
  std::string path = object.Name();
  for (Ref<Object> above = object.Parent(); above && above.Get() != &house; above = above->Parent()) {
    path = above->Name() + "/" + path;
  }
  return path;
}

/// Shows `shot` as the camera service does once it has settled.
void Show(VirtualCamera& shot) {
  shot._lens.fieldOfView = game::CameraAdaptiveFOV::FOV();
  shot.Snap();
  const Viewpoint view = shot.View();
  Camera& eye = *Camera::Main();
  eye.GetObject().SetPose(view.position, view.rotation);
  eye._lens = view.lens;
}

/// What is wrong with the view of `shot`, framed as it is, for showing `seen` (in the same space as its work).
std::optional<std::string> FaultShowing(VirtualCamera& shot, const Bounds& seen) {
  Show(shot);
  const std::optional<Bounds> work = shot._framed;
  shot._framed = seen;
  std::optional<std::string> fault = playtest::FramingFault(shot);
  shot._framed = work;
  return fault;
}

/// What is wrong with the view that the main camera shows now for showing `seen` (in the space of the shot's work).
std::optional<std::string> FaultSeeing(VirtualCamera& shot, const Bounds& seen) {
  const std::optional<Bounds> work = shot._framed;
  shot._framed = seen;
  std::optional<std::string> fault = playtest::FramingFault(shot);
  shot._framed = work;
  return fault;
}

/// The hole of an opening and the frame around it, in the house's space.
Bounds Hole(const scenes::HouseShape& shape, const scenes::Opening& opening) {
  const scenes::WallFrame wall = shape.Wall(opening.side);
  const Vec3 left = wall.At(static_cast<float>(opening.cell), static_cast<float>(opening.course));
  const Vec3 right =
      wall.At(static_cast<float>(opening.cell + opening.cells), static_cast<float>(opening.course + opening.courses));
  const Vec3 thickness = glm::abs(wall.Outward()) * (scenes::kCell / 2);
  return Bounds{left, left}.Including(right).Including(left - thickness).Including(right + thickness);
}

/// What a phase's view must show whole besides the work that it is framed on: what that work belongs to, which a
/// newcomer needs to see to know what they are building.
struct Surroundings {
  game::TypePhaseKey phase;
  const char* what;
  std::function<std::vector<Bounds>(const scenes::HouseShape&)> seen;
};

const Surroundings kSurroundings[] = {
    {game::TypePhaseKey::BALCONY, "the door that the balcony serves, up to the top of its storey",
     [](const scenes::HouseShape& shape) {
       std::vector<Bounds> doors;
       for (const scenes::Opening& opening : shape.openings) {
         if (opening.kind != scenes::OpeningKind::kDoor || opening.storey == 0) continue;
         const Bounds hole = Hole(shape, opening);
         const float top =
             shape.Wall(opening.side).At(0, static_cast<float>((opening.storey + 1) * scenes::kCoursesPerStorey)).y;
         doors.push_back(hole.Including({hole.max.x, top, hole.max.z}));
       }
       return doors;
     }},
    {game::TypePhaseKey::HOUSE_EXTERIOR_DOOR, "the roof over the front door, up to its top",
     [](const scenes::HouseShape& shape) {
       const Bounds door = Hole(shape, shape.FrontDoor());
       return std::vector{door.Including({door.max.x, shape.Outline().max.y, door.min.z})};
     }},
};

/// Closes the choice that the first phase offers as the house loads, as it is in the shots that no choice comes up
/// over. A closed sheet still counts for the others.
void PutAwayTheChoice() {
  if (const Ref<Object> sheet = WorldRoot().FindChild("Choice sheet")) sheet->SetActive(false);
}

class EveryShot : public PlaythroughFixture, public testing::WithParamInterface<platform::WindowSize> {
 protected:
  /// Starts the game afresh at `plot` and plays until its house is loaded; null if it never is.
  Ref<Object> LoadAfresh(const std::string& plot) {
    Reinstall();
    SkipTo(plot);
    Launch();
    PlayUntil([] { return static_cast<bool>(LoadedHouse()); });
    return LoadedHouse();
  }

  /// Whether the choice that the first phase offers is put away before the phases are looked at.
  enum class Choice { kLeftUp, kPutAway };

  /// Loads each house afresh and hands `check` every phase of it that `wanted` picks, with the phase's path in the
  /// house.
  void ForEveryPhase(Choice choice, const std::function<bool(const Ref<game::BuildPhase>&)>& wanted,
                     const std::function<void(game::BuildPhase&, const std::string& what)>& check) {
    for (const std::string& plot : AllPlotIds()) {
      SCOPED_TRACE(plot);
      const Ref<Object> house = LoadAfresh(plot);
      ASSERT_TRUE(house);
      if (choice == Choice::kPutAway) PutAwayTheChoice();
      for (const Ref<game::BuildPhase>& phase : house->FindAllInChildren<game::BuildPhase>(Search::kIncludeInactive)) {
        if (wanted(phase)) check(*phase, PathOf(phase->GetObject(), *house));
      }
    }
  }
};

TEST_P(EveryShot, ShowsItsWorkWholeAndClearOfTheInterfaceInEveryHouse) {
  _options.size = GetParam();
  for (const std::string& plot : AllPlotIds()) {
    SCOPED_TRACE(plot);
    const Ref<Object> house = LoadAfresh(plot);
    ASSERT_TRUE(house);
    PutAwayTheChoice();

    int framed = 0;
    for (const Ref<VirtualCamera>& shot : house->FindAllInChildren<VirtualCamera>(Search::kIncludeInactive)) {
      if (!shot->_framed) continue;
      ++framed;
      Show(*shot);
      EXPECT_EQ(playtest::FramingFault(*shot), std::nullopt) << PathOf(shot->GetObject(), *house);
    }
    // Each of the first phases has a shot of its own.
    EXPECT_GE(framed, 5);
  }
}

TEST_P(EveryShot, ShowsWholeWhatItsWorkBelongsTo) {
  _options.size = GetParam();
  for (const platform::ContentNode& file : AllHouseFiles()) {
    const std::string plot = file["id"].Text();
    SCOPED_TRACE(plot);
    const scenes::HouseShape shape = scenes::ReadHouseShape(file);
    const Ref<Object> house = LoadAfresh(plot);
    ASSERT_TRUE(house);

    for (const Ref<game::BuildPhase>& phase : house->FindAllInChildren<game::BuildPhase>(Search::kIncludeInactive)) {
      for (const Surroundings& surroundings : kSurroundings) {
        if (phase->KeyPhase() != surroundings.phase || !phase->_camera || !phase->_camera->_framed) continue;
        for (const Bounds& seen : surroundings.seen(shape)) {
          EXPECT_EQ(FaultShowing(*phase->_camera, seen), std::nullopt)
              << PathOf(phase->GetObject(), *house) << " and " << surroundings.what;
        }
      }
    }
  }
}

/// Where the corners of the work that `shot` frames come on the screen, in logical units.
Rect SeenOnScreen(const VirtualCamera& shot) {
  const Bounds work = *shot.WorkInWorld();
  Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3& corner : work.Corners()) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(corner);
    seen = {glm::min(seen.min, Vec2(point)), glm::max(seen.max, Vec2(point))};
  }
  return seen;
}

// From the fence and the lawn, a monitor cut the roof of the house that they lie before under the HUD: the yard kept
// its size alone, even where a little less of it would have shown the whole house.
TEST_P(EveryShot, FenceAndLawnGiveUpNoMoreThanASixthOfTheirSizeAndOnlyToShowTheWholeHouse) {
  _options.size = GetParam();
  int views = 0;
  const auto yard = [](const Ref<game::BuildPhase>& phase) {
    return phase->KeyPhase() == game::TypePhaseKey::FENCE || phase->KeyPhase() == game::TypePhaseKey::GRASS;
  };
  ForEveryPhase(Choice::kPutAway, yard, [&](game::BuildPhase& phase, const std::string& what) {
    VirtualCamera& shot = *phase._camera;
    ASSERT_TRUE(shot._framed && shot._context);
    ++views;
    const std::optional<Bounds> context = shot._context;
    shot._context.reset();
    Show(shot);
    const Rect alone = SeenOnScreen(shot);
    shot._context = context;
    const std::optional<std::string> houseFault = FaultShowing(shot, *context);
    const float share = SeenOnScreen(shot).Size().x / alone.Size().x;
    // The yard's outline on the screen, off the middle, shrinks a little more than its distance grows.
    EXPECT_GT(share, 0.84F) << what;
    EXPECT_LT(share, 1 + 1e-3F) << what;
    if (share < 1 - 1e-3F) {
      EXPECT_EQ(houseFault, std::nullopt) << what << " gave up its size without showing the house up to its roof";
    }
  });
  EXPECT_GT(views, 0);
}

/// That the view that the main camera shows of `shot`'s work is as large as the screen allows, clear of the HUD, the
/// banner and the captions of the hints, and centred in whichever direction it leaves room, but for the room that
/// goes to what the work belongs to.
void ExpectFillsTheFreeScreen(const VirtualCamera& shot, const std::string& what) {
  const Rect free = scenes::FreeScreenArea(shot._clearOf);
  const Rect seen = SeenOnScreen(shot);
  const Vec2 fill = seen.Size() / free.Size();
  // Less by as much as the work gives up to show what it belongs to whole.
  EXPECT_GT(std::max(fill.x, fill.y), shot._context ? 0.95F * 0.85F : 0.95F) << what;
  const Vec2 off = (seen.Center() - free.Center()) / free.Size();
  if (!shot._context) EXPECT_LT(std::abs(fill.x < fill.y ? off.x : off.y), 0.05F) << what;
}

/// That the house under a roof takes the room that the roof's view leaves below it, rather than the lawn.
void ExpectTheHouseUnderTheRoof(const VirtualCamera& shot, const std::string& what) {
  const Rect free = scenes::FreeScreenArea(shot._clearOf);
  const Rect seen = SeenOnScreen(shot);
  const float roomBelow = (seen.min.y - free.min.y) / free.Size().y;
  const float roomAbove = (free.max.y - seen.max.y) / free.Size().y;
  // The roof comes up, or stands at the top, so that the walls under it are seen.
  EXPECT_LE(roomAbove, roomBelow + 0.01F) << what;
}

TEST_P(EveryShot, RoofViewFillsTheScreenAboveTheCaptionSinceNoChoiceOrJoystickComesUp) {
  _options.size = GetParam();
  int roofs = 0;
  const auto roof = [](const Ref<game::BuildPhase>& phase) {
    using game::TypePhaseKey;
    const TypePhaseKey key = phase->KeyPhase();
    return key == TypePhaseKey::ROOF_BEAM || key == TypePhaseKey::ROOF_PLANKS ||
           key == TypePhaseKey::ROOF_METAL_SHEETS_PROGRESS || key == TypePhaseKey::ROOF_METAL_SHEETS;
  };
  ForEveryPhase(Choice::kLeftUp, roof, [&](game::BuildPhase& phase, const std::string& what) {
    ASSERT_TRUE(phase._camera && phase._camera->_framed);
    ++roofs;
    Show(*phase._camera);
    ExpectFillsTheFreeScreen(*phase._camera, what);
    ExpectTheHouseUnderTheRoof(*phase._camera, what);
  });
  EXPECT_GT(roofs, 0);
}

// With room kept for a choice that had gone, and for a joystick that never came, the foundation, the floor and the
// path stood over 30 to 40% of lawn or street on a phone held upright, and the trough was small on a monitor.
TEST_P(EveryShot, GroundWorkAndTroughFillTheScreenThatTheInterfaceLeavesOnceTheChoiceIsPutAway) {
  _options.size = GetParam();
  int views = 0;
  const auto groundWorkOrTrough = [](const Ref<game::BuildPhase>& phase) {
    const bool tiled = static_cast<bool>(phase.As<game::TileArea>());
    return (tiled || phase->KeyPhase() == game::TypePhaseKey::MIXING_SOLUTION) && phase->_camera &&
           phase->_camera->_framed;
  };
  ForEveryPhase(Choice::kPutAway, groundWorkOrTrough, [&](game::BuildPhase& phase, const std::string& what) {
    ++views;
    Show(*phase._camera);
    EXPECT_EQ(phase._camera->_clearOf, Cover::kShown) << what;
    ExpectFillsTheFreeScreen(*phase._camera, what);
    const Rect free = scenes::FreeScreenArea(phase._camera->_clearOf);
    const Rect seen = SeenOnScreen(*phase._camera);
    // Low, wide work is seen steeply enough on a narrow screen to stand up into the room across its height, which
    // reaches down to the caption in these phases, since no hint in them is acted out above it.
    EXPECT_GT(seen.Size().y / free.Size().y, 0.42F) << what;
  });
  EXPECT_GT(views, 20);
}

// The camera of a tool that walks the tiles by itself rode along with it, and from the start looked at it where it
// waited by the street: half the view was street, and the far end of the tiles went off the screen.
TEST_P(EveryShot, AHeldToolsViewKeepsItsTilesWholeWhileTheToolWalksThem) {
  _options.size = GetParam();
  SkipTo("LAND_2");
  Launch();
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(LoadedHouse()); }));
  // Stands for the tiles, in the world.
  Object& probe = Object::Create("Probe");
  probe.SetActive(false);
  VirtualCamera& seen = probe.Add<VirtualCamera>();
  int checked = 0;
  ASSERT_TRUE(PlayUntil([&] {
    const Ref<Camera> eye = Camera::Main();
    const Ref<CameraBrain> brain = eye ? eye->GetObject().Find<CameraBrain>() : nullptr;
    const Ref<Object> house = LoadedHouse();
    const Ref<game::TileArea> path = house ? house->FindInChildren<game::TileArea>() : nullptr;
    if (!brain || !path || path->KeyPhase() != game::TypePhaseKey::SIDE_WALK) return checked > 0;
    const auto tiles = path->GetObject().FindAllInChildren<game::FloorTile>(Search::kIncludeInactive);
    if (brain->ActiveVirtualCamera() != path->_camera || brain->IsBlending() || game::UI::IsPopupOpen()) return false;
    std::optional<Bounds> work;
    for (const Ref<game::FloorTile>& tile : tiles) {
      const Vec3 at = tile->GetObject().Position();
      work = work ? work->Including(at) : Bounds{at, at};
    }
    if (!work) return false;
    ++checked;
    seen._framed = work;
    seen._clearOf = path->_camera->_clearOf;
    const std::optional<std::string> fault = playtest::FramingFault(seen);
    EXPECT_EQ(fault, std::nullopt) << "with "
                                   << std::ranges::count_if(tiles, [](const auto& tile) { return tile->Complete(); })
                                   << " tiles laid";
    return fault.has_value();
  }));
  EXPECT_GT(checked, 120);
}

TEST_P(EveryShot, ClosingViewShowsTheHouseWholeAllTheWayRoundOnAScreenTurnedSinceTheHouseLoaded) {
  _options.size = {GetParam().height, GetParam().width};
  // A house of one storey and one of two, with a tall roof.
  for (const std::string plot : {"LAND_1", "LAND_12"}) {
    SCOPED_TRACE(plot);
    Reinstall();
    SkipTo(plot);
    Launch(fmt::format(R"({{"levels_structure": [{{"levelID": "{}", "level_structure": ["final_view"]}}]}})", plot));
    Ref<game::FinalView> view;
    ASSERT_TRUE(PlayUntil([&] {
      const Ref<Object> house = LoadedHouse();
      view = house ? house->FindInChildren<game::FinalView>() : nullptr;
      return view && view->_camera;
    }));
    Runtime::Current().SetScreenPixels(GetParam().width, GetParam().height);
    const Ref<VirtualCamera> shot = view->_camera;
    scenes::HouseShape shape;
    for (const platform::ContentNode& file : AllHouseFiles()) {
      if (file["id"].Text() == plot) shape = scenes::ReadHouseShape(file);
    }

    const CameraBrain& brain = *Camera::Main()->GetObject().Find<CameraBrain>();
    int seenFrames = 0;
    // Until the glide ends, or the house makes way for the next one.
    for (const double end = GameTime() + view->_camAnimation->_timeMove; GameTime() < end && shot; _game->Step()) {
      if (brain.ActiveVirtualCamera() != shot || brain.IsBlending()) continue;
      ++seenFrames;
      const std::optional<std::string> fault = FaultSeeing(*shot, shape.Outline());
      ASSERT_EQ(fault, std::nullopt) << "at " << end - GameTime() << " s before the glide's end";
    }
    EXPECT_GT(seenFrames, 30);
  }
}

TEST_P(EveryShot, DemolitionShowsWhatIsToBeKnockedDownOnAScreenTurnedSinceTheHouseLoaded) {
  _options.size = {GetParam().height, GetParam().width};
  SkipTo("LAND_3");
  Launch();
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(LoadedHouse()); }));
  Runtime::Current().SetScreenPixels(GetParam().width, GetParam().height);

  // Stands for the work that a view shows, in the world.
  Object& probe = Object::Create("Probe");
  probe.SetActive(false);
  VirtualCamera& seen = probe.Add<VirtualCamera>();
  const CameraBrain& brain = *Camera::Main()->GetObject().Find<CameraBrain>();
  int checked = 0;
  int windows = 0;
  bool knockedDown = false;
  ASSERT_TRUE(PlayUntil([&] {
    Ref<game::DemolitionPhase> phase;
    for (const Ref<game::DemolitionPhase>& running : WorldRoot().FindAllInChildren<game::DemolitionPhase>()) {
      if (running->AwaitsTap()) phase = running;
    }
    // Until the house has come down and its popup opened.
    if (!phase || brain.IsBlending()) return knockedDown && game::UI::IsPopupOpen();
    knockedDown = knockedDown || static_cast<bool>(phase.As<game::DestroyHousePhase>());
    windows += phase.As<game::DestroyHousePhase>() ? 0 : 1;
    std::optional<Bounds> work;
    for (const Ref<Destructible>& target : phase->Targets()) {
      if (!target) continue;
      for (const Ref<MeshRenderer>& piece : target->GetObject().FindAllInChildren<MeshRenderer>()) {
        const Bounds bounds = piece->WorldBounds();
        work = work ? work->Including(bounds.min).Including(bounds.max) : bounds;
      }
    }
    if (!work) return false;
    ++checked;
    seen._framed = work;
    // Clear of what the view shown keeps clear of: no choice comes up over a demolition.
    seen._clearOf = brain.ActiveVirtualCamera()->_clearOf;
    const std::optional<std::string> fault = playtest::FramingFault(seen);
    EXPECT_EQ(fault, std::nullopt) << PathOf(phase->GetObject(), *LoadedHouse());
    return fault.has_value();
  }));
  EXPECT_GT(checked, 10);
  EXPECT_GT(windows, 0);
}

TEST_P(EveryShot, MortarViewShowsTheTappedToolsWholeAndClearOfTheInterfaceWhereTheyPour) {
  _options.size = GetParam();
  std::vector<std::string> plots;
  for (const platform::ContentNode& file : AllHouseFiles()) {
    for (const platform::ContentNode& phase : file["phases"].Items()) {
      if (phase["mixing"].Text("") == "tap_and_pour") plots.push_back(file["id"].Text());
    }
  }
  ASSERT_FALSE(plots.empty());
  for (const std::string& plot : plots) {
    SCOPED_TRACE(plot);
    const Ref<Object> house = LoadAfresh(plot);
    ASSERT_TRUE(house);
    Ref<VirtualCamera> view;
    for (const Ref<game::BuildPhase>& phase : house->FindAllInChildren<game::BuildPhase>(Search::kIncludeInactive)) {
      if (phase->KeyPhase() == game::TypePhaseKey::MIXING_SOLUTION) view = phase->_camera;
    }
    ASSERT_TRUE(view);
    Show(*view);

    // Stands for the tools' work, in the world.
    Object& probe = Object::Create("Probe");
    probe.SetActive(false);
    VirtualCamera& seen = probe.Add<VirtualCamera>();
    int tools = 0;
    for (const Ref<game::ClicableObjectToAnimation>& tool :
         house->FindAllInChildren<game::ClicableObjectToAnimation>(Search::kIncludeInactive)) {
      ++tools;
      // The tool with the arrow over it that says where to hold.
      const Vec3 lift = tool->_targetMove->Position() - tool->GetObject().Position();
      std::optional<Bounds> shown;
      for (const Ref<MeshRenderer>& part :
           tool->GetObject().FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
        const Bounds bounds = part->WorldBounds();
        shown = shown ? shown->Including(bounds.min).Including(bounds.max) : bounds;
      }
      ASSERT_TRUE(shown);
      seen._framed = Bounds{shown->min + lift, shown->max + lift};
      EXPECT_EQ(playtest::FramingFault(seen), std::nullopt) << tool->GetObject().Name();
    }
    EXPECT_EQ(tools, 2);
    probe.Destroy();
  }
}

TEST_P(EveryShot, MapShowsThePlotToBuildLargeEnoughToSeeItsHouse) {
  _options.size = GetParam();
  Launch();
  ASSERT_TRUE(PlayUntil([&] {
    const Ref<game::CameraGeneralViewDrag> map = WorldRoot().FindInChildren<game::CameraGeneralViewDrag>();
    const Ref<Camera> eye = Camera::Main();
    const Ref<CameraBrain> brain = eye ? eye->GetObject().Find<CameraBrain>() : nullptr;
    return map && brain && brain->ActiveVirtualCamera() == map->Camera() && !brain->IsBlending();
  }));
  // The next plot to build.
  Ref<game::LandShadow> plot;
  for (const Ref<game::LandShadow>& shadow : WorldRoot().FindAllInChildren<game::LandShadow>()) {
    if (shadow->CurrentState() == game::LandShadow::TypeState::GREEN) plot = shadow;
  }
  ASSERT_TRUE(plot);
  const Vec3 middle = plot->GetObject().Position();
  const float left = Camera::Main()->WorldToScreenPoint(middle - kRight * (scenes::kPlotWidth / 2)).x;
  const float right = Camera::Main()->WorldToScreenPoint(middle + kRight * (scenes::kPlotWidth / 2)).x;
  const Vec2 screen = ScreenSize();
  // On a screen held upright, where the width is what there is little of; on a phone, at a third of it, its house was
  // hard to make out.
  if (screen.x < screen.y) EXPECT_GT(right - left, 0.3F * screen.x);
  if (screen.x < 0.7F * screen.y) EXPECT_GT(right - left, 0.45F * screen.x);
  // And still whole.
  EXPECT_GT(left, 0);
  EXPECT_LT(right, screen.x);
}

TEST_P(EveryShot, MapKeepsTheStreetDragCueClearOfTheBuildButton) {
  _options.size = GetParam();
  Launch();
  Ref<game::LandStarter> starter;
  Ref<Object> cue;
  ASSERT_TRUE(PlayUntil([&] {
    starter = WorldRoot().FindInChildren<game::LandStarter>();
    cue = starter && starter->_button ? starter->_button->GetObject().FindChild("Street drag cue") : nullptr;
    return cue && cue->IsActive();
  }));
  // Once the button has popped in.
  ASSERT_TRUE(PlayFor(1));
  const Rect button = starter->_button->GetObject().Get<Widget>().ScreenRect();
  const Rect pill = cue->Get<Widget>().ScreenRect();
  const float apart = std::max(pill.min.y - button.max.y, button.min.y - pill.max.y);
  // A thumb meant for the one does not land on the other.
  EXPECT_GT(apart, button.Size().y / 3);
}

// Room for a hint acted out above its caption was kept in every view of every house, though such a hint shows only in a
// few phases of the first house: on a monitor the foundation and the walls stood small in a sea of lawn.
TEST_P(EveryShot, KeepsRoomForAHintActedOutAboveItsCaptionOnlyWhileOneMayShow) {
  _options.size = GetParam();
  // In the first house the trowel's hint acts out its drag above its caption, and the wall's view leaves it room. The
  // hints show while the screen is left alone.
  _options.newcomer = true;
  SkipTo("LAND_1");
  Launch();
  Ref<game::TutorMenu> hints;
  ASSERT_TRUE(PlayUntil([&hints] {
    hints = WorldRoot().FindInChildren<game::TutorMenu>();
    return hints && hints->_container.at(game::TutorMenu::kDrag)->IsActive();
  }));
  const Ref<Object> stage = hints->_container.at(game::TutorMenu::kDrag)->FindChild("Stage room");
  ASSERT_TRUE(stage);
  EXPECT_GT(scenes::FreeScreenArea(Cover::kShown).min.y, stage->Get<Widget>().ScreenRect().max.y);

  // Once the hints are done, no view keeps that room.
  for (const std::string plot : {"LAND_2", "LAND_7"}) {
    SCOPED_TRACE(plot);
    const Ref<Object> house = LoadAfresh(plot);
    ASSERT_TRUE(house);
    PutAwayTheChoice();
    _game->Step();
    EXPECT_EQ(scenes::FreeScreenArea(Cover::kShown), scenes::FreeScreenArea(Cover::kSteady));
  }
}

/// The entries of the playtester's report that name a marker or the tool's progress pill.
std::vector<std::string> CuesOutOfView(const playtest::Report& report) {
  std::vector<std::string> cues;
  for (const std::string& entry : report.workOutOfView) {
    if (entry.find("marker") != std::string::npos || entry.find("progress pill") != std::string::npos)
      cues.push_back(entry);
  }
  return cues;
}

// The arrow over the bench's part stood over the counters, or under the progress bar, where the part's place lay at the
// top of the view; the arrow over the raised sack stood behind the coins, and the mortar's pill in the top HUD.
TEST_P(EveryShot, KeepsMarkersAndTheProgressPillInTheFreeScreenWhileTheyShow) {
  _options.size = GetParam();
  // The markers show while the screen is left alone.
  _options.newcomer = true;
  struct Play {
    const char* plot;
    const char* phases;
  };
  for (const Play play : {Play{"LAND_5", R"("bench")"}, Play{"LAND_8", R"("bench")"}, Play{"LAND_11", R"("bench")"},
                          Play{"LAND_1", R"("mixing_solution")"}, Play{"LAND_7", R"("mixing_solution")"}}) {
    SCOPED_TRACE(play.plot);
    Reinstall();
    SkipTo(play.plot);
    Launch(fmt::format(R"({{"levels_structure": [{{"levelID": "{}", "level_structure": [{}]}}]}})", play.plot,
                       play.phases));
    ASSERT_TRUE(FinishPlots(1));
    EXPECT_THAT(CuesOutOfView(_game->GetReport()), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryShot, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

/// Where the arrow sends the character: the ring of a place, and the table that it stocks, or the foot of what has no
/// ring, such as a tree.
Bounds PlaceToGo(const Object& target) {
  std::optional<Bounds> ring;
  const auto include = [&](const Object& seen) {
    for (const Ref<MeshRenderer>& piece : seen.FindAllInChildren<MeshRenderer>()) {
      const Bounds bounds = piece->WorldBounds();
      ring = ring ? ring->Including(bounds.min).Including(bounds.max) : bounds;
    }
  };
  if (const Ref<Object> zone = target.FindChild("Zone"); zone && zone->IsActive()) include(*zone);
  const Ref<game::Table> table = target.Parent() ? target.Parent()->Find<game::Table>() : nullptr;
  if (ring && table && table->_table) include(*table->_table);
  const Vec3 foot = target.Position();
  return ring.value_or(Bounds{foot - Vec3(1, 0, 1), foot + Vec3(1, 0.1F, 1)});
}

class EveryFarmShot : public PlaythroughFixture,
                      public testing::WithParamInterface<std::tuple<platform::WindowSize, int>> {};

TEST_P(EveryFarmShot, ShowsWholeWhereTheCharacterGoesNextOnceTheViewHasTakenItIn) {
  const auto [size, resource] = GetParam();
  _options.size = size;
  // A first house that needs more of the resource than there is.
  Launch(fmt::format(R"({{"farming_settings": {{}},
      "mechanic_resources_onstart": [{{"ID": 0, "Amount": 3}}, {{"ID": 1, "Amount": 3}}],
      "mechanic_resources": [{{"PhaseID": "wall_1", "Resources": [{{"ID": {}, "Amount": 20}}]}}]}})",
                     resource));
  ASSERT_TRUE(PlayUntil([&] { return _game->GetBot().ChoreName().starts_with("Farming"); }));
  const CameraBrain& brain = *Camera::Main()->GetObject().Find<CameraBrain>();
  Ref<game::NavigateObject> going;
  double since = 0;
  int places = 0;
  int checked = 0;
  ASSERT_TRUE(PlayUntil([&] {
    const Ref<game::FarmingNavigate> arrow = WorldRoot().FindInChildren<game::FarmingNavigate>();
    const Ref<game::MaterialFarming> farm = WorldRoot().FindInChildren<game::MaterialFarming>();
    if (!arrow || !farm || !farm->_camera || !farm->_camera->_follow) return places > 0;
    const Ref<game::NavigateObject> next = arrow->Target();
    if (next != going) {
      going = next;
      since = GameTime();
      places += next ? 1 : 0;
    }
    // The view may take a moment to widen to a new place.
    if (!next || GameTime() - since < 1 || brain.IsBlending()) return false;
    ++checked;
    const Bounds seen = PlaceToGo(next->GetObject());
    const Vec3 origin = farm->_camera->_follow->Position();
    const std::optional<std::string> fault = FaultSeeing(*farm->_camera, {seen.min - origin, seen.max - origin});
    EXPECT_EQ(fault, std::nullopt) << "going to " << next->GetObject().Name() << " from " << farm->_player->Position().x
                                   << ", " << farm->_player->Position().z;
    return fault.has_value();
  }));
  EXPECT_GE(places, 5);
  EXPECT_GT(checked, 300);
}

INSTANTIATE_TEST_SUITE_P(, EveryFarmShot, testing::Combine(testing::ValuesIn(kShapes), testing::Values(0, 1)),
                         [](const auto& shot) {
                           const platform::WindowSize size = std::get<0>(shot.param);
                           return fmt::format("{}x{}_{}", size.width, size.height,
                                              std::get<1>(shot.param) == 0 ? "wood" : "bricks");
                         });

}  // namespace
}  // namespace test
