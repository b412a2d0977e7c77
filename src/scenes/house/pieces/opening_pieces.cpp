/*
 * Fills the openings of a house's walls with windows and doors, as two phases that share one
 * implementation. A constant family record tells the shared piece which openings to keep, which
 * phase key and event to use and how long a fitting flies. The constructor picks and sorts the
 * openings, Build walks them in that order to lay out ghosts, start points and finished fittings,
 * and AddToMapModel flattens the chosen looks onto the map's house. The name made from storey,
 * side and cell ties these together: it is the fitting's object name, its save id and the key for
 * finding either again.
 */
#include "scenes/house/pieces/opening_pieces.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "engine/render/portrait.h"
#include "game/building/openings/house_exterior_select.h"
#include "game/core/looks/look_appliers.h"
#include "scenes/house/house_site.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/phase_rig.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/openings.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;

// Holds what differs between windows and doors. A piece keeps only a reference to its family, so
// the family must outlive the piece, as the two constants below do.
struct OpeningFamily {
  std::string_view name;
  // Goes both into each catalogue item and into the phase's selection id, so the two match.
  std::string_view event;
  TypePhaseKey phase;
  // When false, the family takes the small windows as well as the full-sized ones.
  bool doors;
  float flightTime;
  // The index is the number handed to the model functions, so reordering the names gives them
  // other models. Too few names would still compile and leave empty ones at the end.
  std::array<std::string_view, kOpeningStyles> styles;  ///< In the order of the models.
};

namespace {

constexpr OpeningFamily kWindows{.name = "window",
                                 .event = events::kSelectedExteriorWindow,
                                 .phase = TypePhaseKey::HOUSE_EXTERIOR_WINDOW,
                                 .doors = false,
                                 .flightTime = 1.1F,
                                 .styles = {"shutters", "flower_box", "awning", "fanlight", "curtains"}};
constexpr OpeningFamily kDoors{.name = "door",
                               .event = events::kSelectedExteriorDoor,
                               .phase = TypePhaseKey::HOUSE_EXTERIOR_DOOR,
                               .doors = true,
                               .flightTime = 1.4F,
                               .styles = {"panelled", "glazed", "planks", "porthole", "sunny"}};

/// Where a window or a door pops up, seen from its place.
constexpr Vec3 kPopUpOffset{0, 0.35F, -1.3F};
constexpr PortraitAngle kFromTheFront{.yaw = 18, .pitch = 8};

/// Also the save id of its look.
std::string NameOf(const Opening& opening) {
  // Storey 0, side value 1 and cell 3 give "OPENING_0_1_3". The side goes in as its enum number,
  // so renumbering the sides would change the save ids.
  return fmt::format("OPENING_{}_{}_{}", opening.storey, static_cast<int>(opening.side), opening.cell);
}

// Width and height in units, from whole cells across and brick courses up.
Vec2 HoleOf(const Opening& opening) {
  return Vec2(opening.cells, opening.courses) * Vec2(kCell, kCourse);
}

// Both kinds of window share one component and differ only in its flag, while a door has a
// component of its own.
OpeningSlot& AddSlot(Object& object, OpeningKind kind) {
  if (kind == OpeningKind::kDoor) return object.Add<Door>();
  auto& window = object.Add<Window>();
  window._isSmallWindow = kind == OpeningKind::kSmallWindow;
  return window;
}

/// Thin enough to vanish inside the glass or the leaf that takes its place.
void AddGhost(Object& place, const Opening& opening) {
  Object& ghost = place.AddChild("Ghost");
  // The scale stretches one shared unit block to the hole, so a single cached mesh serves openings
  // of every size.
  ghost.SetLocalScale({HoleOf(opening), 0.02F});
  ShowMesh(ghost, CachedModel("Opening ghost", [](MeshBuilder& model) { model.Block(kOne, {}); }), WorkGhostMaterial());
}

/// The windows are seen from a corner, and the doors from nearer by.
Shot ShotOf(const HouseShape& shape, const std::vector<Opening>& openings, bool doors) {
  // The whole house, roof and all: the windows are seen against it.
  if (!doors) return {.work = shape.Outline(), .yaw = -32, .pitch = 16};
  constexpr Vec3 kMargin{1.5F, 0, 0};
  const Vec3 front = shape.PlaceOf(shape.FrontDoor());
  // Multiplying by kForward keeps only the depth of the offset, so the frame begins 1.3 units out
  // from the front door, where the doors pop up.
  Bounds work{front + kPopUpOffset * kForward, front};
  for (const Opening& door : openings) {
    const Vec3 place = shape.PlaceOf(door);
    // Doors on other walls don't widen the frame, as this shot looks at the front. Each front door
    // adds 1.5 units to either side of its place and a door's height above it.
    if (door.side == Side::kFront)
      work = work.Including(place - kMargin).Including(place + kMargin + kUp * kDoorSize.y);
  }
  // Up to the roof's top over the front door, so that the house stands whole above it rather than cut off at the eaves.
  return {.work = work.Including({front.x, shape.Outline().max.y, front.z}), .yaw = 14, .pitch = 14};
}

/// What shows of a window or a door from the street, pressed onto the outside of its wall.
MeshBuilder ReliefOf(const Mesh& fitting) {
  constexpr float kWallFace = -kOpeningDepth / 2;
  constexpr float kFlattening = 0.25F;
  const auto pressed = [](Vec3 point) {
    // Depth behind the wall's face shrinks to a quarter, then everything moves out by 0.06. A
    // point 0.2 behind the face lands 0.01 in front of it (0.05 - 0.06), while one 0.1 in front
    // keeps its depth and ends 0.16 in front.
    point.z = kWallFace - 0.06F + (point.z - kWallFace) * (point.z > kWallFace ? kFlattening : 1);
    return point;
  };
  MeshBuilder relief;
  for (std::size_t i = 0; i < fitting.indices.size(); i += 3) {
    const Vertex& a = fitting.vertices[fitting.indices[i]];
    const Vertex& b = fitting.vertices[fitting.indices[i + 1]];
    const Vertex& c = fitting.vertices[fitting.indices[i + 2]];
    // Keeps faces turned to the street or upwards, which score 1 here. Sideways faces score 0, and
    // undersides and backs -1. A triangle lying wholly in the inner half of the wall is dropped
    // too.
    if (a.normal.y - a.normal.z < 0.5F || std::min({a.position.z, b.position.z, c.position.z}) > 0) continue;
    relief.Face({pressed(a.position), pressed(b.position), pressed(c.position)}, a.color);
  }
  return relief;
}

}  // namespace

void AddOpeningLooks(LookCatalog& catalog) {
  for (int style = 0; style < kOpeningStyles; ++style) {
    // The inner lambda holds copies of the model function and the style, so it doesn't depend on
    // this loop's variables. Style 0 is saved as "window_0", "small_window_0" and "door_0".
    const auto saveable = [&](std::string_view kind, MeshPtr (*model)(int)) {
      return catalog.AddSaveableModel(fmt::format("{}_{}", kind, style), [model, style] { return model(style); });
    };
    const ObjectTemplate window = saveable("window", WindowModel);
    const ObjectTemplate smallWindow = saveable("small_window", SmallWindowModel);
    const ObjectTemplate door = saveable("door", DoorModel);
    for (const OpeningFamily& family : {kWindows, kDoors}) {
      auto& item =
          catalog.Add<ItemSelectWindows>(family.name, family.styles[static_cast<std::size_t>(style)], family.event);
      // Items of both families carry all three templates, and FirstLookOf picks one by the kind of
      // opening. Only the icon depends on the family.
      item.prefWindow = window;
      item.prefSmallWindow = smallWindow;
      item.prefDoor = door;
      item._iconPreview = MakePortrait(family.doors ? door : window, kFromTheFront);
    }
  }
}

// Sets the local position and rotation, so the object's parent must share the house's space.
// Returns the same object, so that calls can be nested.
Object& StandIn(Object& object, const HouseShape& shape, const Opening& opening) {
  object.SetLocalPosition(shape.PlaceOf(opening));
  object.SetLocalRotation(shape.Wall(opening.side).Rotation());
  return object;
}

// The piece that fills the opening must have been built before, since the fitting is found by the
// name that Build gives it.
Object& FittingOf(const HouseSite& site, const Opening& opening) {
  return *site.Root().FindChild(NameOf(opening));
}

OpeningsPiece::OpeningsPiece(const ContentNode& entry, const HouseShape& shape, const OpeningFamily& family)
    : _shape(shape), _family(family), _looks(Looks().Read(entry["looks"], family.name)) {
  entry.AllowOnly({"kind", "looks"});
  for (const Opening& opening : shape.openings) {
    // Both sides are truth values: a door goes to the door family, and any other kind to the
    // windows.
    if ((opening.kind == OpeningKind::kDoor) == family.doors) _openings.push_back(opening);
  }
  // Fails while the house is being read, so that Build never makes a phase with nothing to place.
  if (_openings.empty()) entry["kind"].Fail("has no opening to fill");
  // Those that the camera sees come last, so that the phase ends on something to watch.
  std::ranges::stable_sort(_openings, std::greater(), &Opening::side);
}

// Needs at least one look in the list. The first one dresses a new fitting and also goes into the
// lookup for the map.
ObjectTemplate OpeningsPiece::FirstLookOf(const Opening& opening) const {
  const auto look = _looks.front().As<ItemSelectWindows>();
  if (opening.kind == OpeningKind::kDoor) return look->PrefDoor();
  return opening.kind == OpeningKind::kWindow ? look->PrefWindow() : look->PrefSmallWindow();
}

void OpeningsPiece::Build(HouseSite& site) const {
  auto& phase = site.AddPhase<HouseExteriorSelect>(_family.phase, TypeEventID::EXTERIOR_SELECT);
  phase._dataAssets = {
      ._reward_key_event = std::string(_family.name), ._selectionID = std::string(_family.event), ._items = _looks};
  phase._timeMove = _family.flightTime;
  Frame(site, phase, ShotOf(_shape, _openings, _family.doors));
  site.Store(phase);

  Object& workplace = AddWorkplace(phase);
  for (const Opening& opening : _openings) {
    Object& place = StandIn(workplace.AddChild("Place"), _shape, opening);
    AddGhost(place, opening);
    // A child of the place, so the offset turns with the wall and points outwards on every side.
    phase._startPoints.emplace_back(place.AddChild("Start", kPopUpOffset));

    // What flies in is the finished look itself.
    Object& fitting = StandIn(site.AddFinished(phase, GroupOf(opening.side, opening.storey)), _shape, opening);
    fitting.SetName(NameOf(opening));
    OpeningSlot& slot = AddSlot(fitting, opening.kind);
    // The slot and the loader must share one id, the same that AddToMapModel uses to look up the
    // chosen look.
    slot._idSave = fitting.Add<ConsumerLoad>()._idSave = NameOf(opening);
    slot._defaultSkin = FirstLookOf(opening).Instantiate(fitting);
    // Runs parallel to _startPoints: entry i of both belongs to the same opening, so each pass
    // must add to both.
    phase._objects.emplace_back(fitting);
  }
}

void OpeningsPiece::AddToMapModel(MeshBuilder& model, const Land& land) const {
  for (const Opening& opening : _openings) {
    // Openings at the back are left off the map's model, while those at the sides are kept.
    if (opening.side == Side::kBack) continue;
    model.Add(ReliefOf(*MeshOf(ChosenLook(land, NameOf(opening), FirstLookOf(opening)))),
              {.at = _shape.PlaceOf(opening), .turn = kUp * _shape.Wall(opening.side).yaw});
  }
}

std::vector<PieceOffer> OpeningsPiece::Offers() const {
  return {{_family.phase, _looks}};
}

// The families are constants at namespace scope, so the reference kept by the base class stays
// valid.
WindowsPiece::WindowsPiece(const ContentNode& entry, const HouseShape& shape) : OpeningsPiece(entry, shape, kWindows) {}

DoorsPiece::DoorsPiece(const ContentNode& entry, const HouseShape& shape) : OpeningsPiece(entry, shape, kDoors) {}

}  // namespace scenes
