#include "scenes/house/pieces/window_work_pieces.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/building/framework/building_manager.h"
#include "game/building/openings/dirt_cleaner.h"
#include "game/building/openings/screw_view.h"
#include "game/building/openings/window_bolts_stage.h"
#include "game/building/openings/window_dust.h"
#include "game/building/utilities/object_translate.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/opening_pieces.h"
#include "scenes/house/pieces/window_tools.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/openings.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;

namespace {

using PhaseIds = std::pair<TypePhaseKey, TypeEventID>;
constexpr std::array kBoltPhases{PhaseIds{TypePhaseKey::WINDOW_BOLTS_1, TypeEventID::WINDOW_BOLTS_1},
                                 PhaseIds{TypePhaseKey::WINDOW_BOLTS_2, TypeEventID::WINDOW_BOLTS_2}};
constexpr std::array kDustPhases{PhaseIds{TypePhaseKey::WINDOW_DUST_1, TypeEventID::WINDOW_DUST_1},
                                 PhaseIds{TypePhaseKey::WINDOW_DUST_2, TypeEventID::WINDOW_DUST_2}};

constexpr float kLooseness = 0.3F;
constexpr float kSlideTime = 1.6F;
/// On the face of the casing, clear of sills and awnings.
constexpr auto kBoltPlaces = std::to_array<Vec3>(
    {{-0.66F, 0.92F, -0.24F}, {-0.66F, 0.28F, -0.24F}, {0.66F, 0.28F, -0.24F}, {0.66F, 0.92F, -0.24F}});

/// Between the glass and the glazing bars.
constexpr float kDustDepth = -0.04F;
constexpr int kMaskSize = 192;
constexpr float kWipeRadius = 0.105F;
constexpr Color kDust = Color::Hex(0xC7A97E);
constexpr Color kDusty{1, 1, 1};
constexpr Color kWiped{0, 0, 0};

bool IsFullSizeWindow(const Opening& opening) {
  return opening.kind == OpeningKind::kWindow;
}

/// Puts a loose window home on a house that is resumed after its bolts.
class Seat : public Component {
 public:
  // Set by the scene.
  Ref<Object> _window;

 private:
  void OnEnable() override { _window->SetLocalPosition(GetObject().LocalPosition()); }
};

/// Leaves a window loose for its bolts only when they are still to be played, so that a house whose remote structure
/// leaves them out has the window in its wall. It must wake with the house, after the house has chosen its phases and
/// before anything has moved the window.
class Loosen : public Component {
 public:
  // Set by the scene.
  Ref<Object> _window;
  Ref<BuildPhase> _bolts;
  Vec3 _offset = kZero;

 private:
  void OnCreate() override {
    const Ref<BuildingManager> manager = GetObject().FindInParents<BuildingManager>();
    if (manager && std::ranges::find(manager->Phases(), _bolts) != manager->Phases().end()) {
      _window->SetLocalPosition(_window->LocalPosition() + _offset);
    }
  }
};

/// A stored phase that sleeps until its turn. Its object stands where the window does.
template <class Phase>
Phase& AddWindowPhase(HouseSite& site, const Opening& window, PhaseIds ids, float viewYaw) {
  auto& phase = site.AddPhase<Phase>(ids.first, ids.second);
  Object& object = StandIn(phase.GetObject(), site.Shape(), window);
  object.SetActive(false);
  site.Store(phase);

  constexpr Bounds kWork{{-0.95F, 0, -0.3F}, {0.95F, kWindowSize.y, 0}};
  Frame(site, phase,
        {.work = kWork.Transformed(Compose(object.LocalPosition(), object.LocalRotation(), kOne)),
         .yaw = site.Shape().Wall(window.side).yaw + viewYaw,
         .pitch = 5});
  return phase;
}

/// A washer with its bolt, `proud` short of being fully in.
Object& AddBolt(Object& window, Vec3 at, float proud) {
  // Both lie along x, the axis on which a bolt is driven.
  const MeshPtr washer = CachedModel(
      "Washer", [](MeshBuilder& model) { model.Cylinder(0.085F, 0.02F, palette::kIron, {.turn = {0, 0, 90}}); });
  const MeshPtr bolt = CachedModel(
      "Window bolt", [](MeshBuilder& model) { model.Add(BoltModel(), {.turn = {0, -90, 0}, .scale = Vec3(0.8F)}); });
  return AddModel(AddModel(window, "Washer", washer, at, {0, 90, 0}), "Bolt", bolt, kRight * (0.02F + proud));
}

void AddBolting(HouseSite& site, const Opening& opening, PhaseIds ids) {
  auto& stage = AddWindowPhase<WindowBoltsStage>(site, opening, ids, 10);
  Object& object = stage.GetObject();
  stage._mechanicFieldName = "windowsBoltsTight";
  object.Add<ConverterCursorSpeedProvider>()._cursorSpeedProvider = site.Speeds();

  Object& window = FittingOf(site, opening);
  auto& loosen = site.Root().AddChild(window.Name() + " loose").Add<Loosen>();
  loosen._window = window;
  loosen._bolts = stage;
  loosen._offset = site.Shape().Wall(opening.side).Outward() * kLooseness;
  stage._windowPosition = object.Add<ObjectTranslate>();
  stage._windowPosition->_data = {{.moveObject = window, .endPoint = object, .rotate = false, .scaled = false}};
  stage._windowPosition->_timeMove = kSlideTime;

  Object& bolts = window.AddChild("Bolts");
  bolts.SetActive(false);
  stage._enableToStart.emplace_back(bolts);
  stage._disableAfteComplete.emplace_back(bolts);
  Object& finished = StandIn(site.AddFinished(stage, GroupOf(opening.side, opening.storey)), site.Shape(), opening);
  finished.Add<Seat>()._window = window;
  for (const Vec3 at : kBoltPlaces) {
    stage._bolts.emplace_back(AddBolt(bolts, at, ScrewView::kTravel).Add<ScrewView>());
    AddBolt(finished, at, 0);
  }

  AddBoltDrill(stage);
  AddTurnWords(stage);
  AddPanelHint(object, TutorData::TypeTutorMenu::TAP_AND_HOLD);
  AddMarkerOver(
      object,
      [stage = Ref(stage)]() -> std::optional<Vec3> {
        if (const auto bolt = stage->CurrentBolt()) return bolt->GetObject().Position();
        return std::nullopt;
      },
      0.5F);
}

DirtCleaner& AddDustyPane(Object& window) {
  Object& pane = window.AddChild("Dust", {0, kWindowSize.y / 2, kDustDepth});
  pane.SetLocalScale({kWindowSize, 1});
  const MeshPtr square = CachedModel("Dusty pane", [](MeshBuilder& model) { model.Quad({1, 1}, {}); });
  pane.Add<MeshCollider>(square);
  auto& cleaner = pane.Add<DirtCleaner>();
  cleaner._paintableMaterial = SegmentPainterMaterial(kWiped, kWipeRadius);
  // A stroke counts one cell of the grid along its way, and wipes a band twice the radius wide: with cells as wide as
  // the radius the glass is taken as clean while at least half of it still looks dusty.
  cleaner._brushSize = kWipeRadius;
  cleaner._texture = std::make_shared<RenderTexture>(kMaskSize, kMaskSize, kDusty, cleaner._paintableMaterial);
  cleaner._cleanMask = std::make_shared<RenderTexture>(1, 1, kWiped);
  cleaner._cleanableMaterial = MakeMaterial("dust", kDust, Blending::kTransparent);
  ShowMesh(pane, square, cleaner._cleanableMaterial);
  return cleaner;
}

void AddDusting(HouseSite& site, const Opening& opening, PhaseIds ids) {
  auto& phase = AddWindowPhase<WindowDust>(site, opening, ids, -6);
  DirtCleaner& cleaner = AddDustyPane(phase.GetObject());
  phase._windowDirtCleaner = cleaner;
  cleaner._tutor =
      AddFingerHint(phase.GetObject(), cleaner.GetObject().LocalPosition(), TutorData::TypeAnimation::RIGHT);
  AddSponge(phase.GetObject(), cleaner);
  AddRubCue(phase.GetObject(), cleaner);
  AddMarkerOver(phase.GetObject(), [pane = Ref(cleaner.GetObject())] { return std::optional(pane->Position()); }, 0.6F);
  AddDustEffects(StandIn(site.Root().AddChild("Dust effects"), site.Shape(), opening), cleaner);
}

}  // namespace

WindowWorkPiece::WindowWorkPiece(const ContentNode& entry, const HouseShape& shape) {
  entry.AllowOnly({"kind", "openings"});
  if (!entry.Has("openings")) {
    const auto first = std::ranges::find_if(shape.openings, IsFullSizeWindow);
    if (first == shape.openings.end()) entry["kind"].Fail("needs a full-size window");
    _windows = {*first};
    return;
  }

  int previous = -1;
  for (const ContentNode& place : entry["openings"].Items()) {
    const auto index = static_cast<std::size_t>(place.Integer());
    if (index >= shape.openings.size() || !IsFullSizeWindow(shape.openings[index]))
      place.Fail("must be the place of a full-size window among the house's openings, counted from 0");
    if (std::exchange(previous, place.Integer()) == place.Integer()) place.Fail("is named twice");
    _windows.push_back(shape.openings[index]);
  }
  if (_windows.empty() || _windows.size() > kBoltPhases.size()) entry["openings"].Fail("must name one or two windows");
}

void WindowBoltsPiece::Build(HouseSite& site) const {
  for (std::size_t i = 0; i < _windows.size(); ++i) AddBolting(site, _windows[i], kBoltPhases.at(i));
}

void WindowDustPiece::Build(HouseSite& site) const {
  for (std::size_t i = 0; i < _windows.size(); ++i) AddDusting(site, _windows[i], kDustPhases.at(i));
}

}  // namespace scenes
