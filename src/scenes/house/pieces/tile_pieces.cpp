#include "scenes/house/pieces/tile_pieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "game/building/cursor/tap_and_hold_cursor.h"
#include "game/building/house/house_foundation.h"
#include "game/building/tiling/floor_tile.h"
#include "game/building/tiling/tile_area.h"
#include "game/core/looks/look_appliers.h"
#include "game/core/settings/saves.h"
#include "scenes/city/covered_ground.h"
#include "scenes/house/house_site.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/tile_looks.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;

namespace {

constexpr float kFlyInTime = 0.55F;
constexpr float kHoverHeight = 0.9F;
constexpr float kReach = 0.3F;
constexpr float kViewPitch = 50;
constexpr float kViewYaw = -12;
constexpr float kSteeperBy = 20;
constexpr float kToolRadius = 0.5F;  ///< Of the ring under the stack.
constexpr float kFoundationBlock = 1;
constexpr float kFloorTile = 0.8F;

/// Shows the places as ghosts from the start of the phase, also while the look is being chosen.
class GhostsFirst : public Component {
  void OnEnable() override {
    for (const auto& tile : GetObject().FindAllInChildren<FloorTile>()) tile->ShowShadows();
  }
};

/// Keeps its object on the line of sight from the camera to the spot under the cursor, `kHoverHeight` above it. The
/// player aims with the stack, and so the stack must cover, as seen, the very spot that lays a tile: straight above it,
/// it would seem to hover over the tile beyond.
class InSightOfTheSpot : public Component {
  void OnLateUpdate() override {
    Object& stack = GetObject();
    const Object& cursor = *stack.Parent();
    const Vec3 spot = cursor.Position() - kUp * kHoverHeight;
    const Ref<Camera> camera = Camera::Main();
    const Vec3 toEye = camera ? camera->GetObject().Position() - spot : kUp;
    const Vec3 seen = toEye.y > kHoverHeight ? spot + toEye * (kHoverHeight / toEye.y) : cursor.Position();
    // In the cursor's unscaled space, so that the stack still grows and shrinks with it.
    stack.SetLocalPosition(glm::inverse(cursor.Rotation()) * (seen - cursor.Position()));
  }
};

/// Where tiles go and what they look like before a look is chosen.
struct Tiling {
  std::vector<Place> places;
  MeshPtr mesh;
  Color color;
  std::string mechanic;  ///< The stem of its remote speeds.

  Bounds Extent() const {
    Bounds extent{places.front().at, places.front().at};
    for (const Place& place : places) {
      const Vec3 half = place.scale * Vec3(0.5F, 0, 0.5F);
      extent = extent.Including(place.at - half).Including(place.at + half + kUp * (place.scale.y * kTileHeight));
    }
    return extent;
  }
  Color TintOf(std::size_t tile) const { return Vary(color.Shaded(0.97F), static_cast<int>(tile), 0.04F); }
  /// From `start` over every place, row by row, each row the other way from the one before.
  std::vector<Vec3> Course(Vec3 start) const {
    std::map<int, std::vector<Vec3>> rows;
    for (const Place& place : places) rows[static_cast<int>(std::lround(place.at.z * 100))].push_back(place.at);
    std::vector<Vec3> course{start};
    bool leftward = false;
    for (auto& [z, row] : rows) {
      std::ranges::sort(row, [leftward](Vec3 a, Vec3 b) { return leftward ? a.x > b.x : a.x < b.x; });
      course.insert(course.end(), row.begin(), row.end());
      leftward = !leftward;
    }
    return course;
  }
};

/// How many tiles of about `size` fill an area along each axis.
glm::ivec3 CellsOf(const Bounds& area, float size) {
  return glm::max(glm::round(area.Size() / size), kOne);
}

/// Fills an area with tiles of about `size`, as thick as the area is high.
void Fill(std::vector<Place>& places, const Bounds& area, float size) {
  const glm::ivec3 count = CellsOf(area, size);
  const Vec3 scale{area.Size().x / static_cast<float>(count.x), area.Size().y / kTileHeight,
                   area.Size().z / static_cast<float>(count.z)};
  for (int row = 0; row < count.z; ++row) {
    for (int column = 0; column < count.x; ++column) {
      places.push_back({.at = area.min + (Vec3(column, 0, row) + Vec3(0.5F, 0, 0.5F)) * scale, .scale = scale});
    }
  }
}

/// The mortar that shows in the joints of blocks laid by `Fill`. Under a block it lies inside the block, where no view
/// reaches it, so of its top only a strip under each joint is made: the rest would cost as much to draw as what is
/// seen.
void AddMortarCore(MeshBuilder& slab, const Bounds& area, float size) {
  constexpr float kInset = 0.05F;
  constexpr float kStripShare = 0.04F;  ///< Of a block, over twice the joint's width.
  const Bounds core{area.min + Vec3(kInset, 0, kInset), area.max - kInset};
  const Vec3 low = core.min;
  const Vec3 high = core.max;
  slab.Face({{low.x, low.y, low.z}, {low.x, high.y, low.z}, {high.x, high.y, low.z}, {high.x, low.y, low.z}},
            palette::kMortar);
  slab.Face({{high.x, low.y, high.z}, {high.x, high.y, high.z}, {low.x, high.y, high.z}, {low.x, low.y, high.z}},
            palette::kMortar);
  slab.Face({{low.x, low.y, high.z}, {low.x, high.y, high.z}, {low.x, high.y, low.z}, {low.x, low.y, low.z}},
            palette::kMortar);
  slab.Face({{high.x, low.y, low.z}, {high.x, high.y, low.z}, {high.x, high.y, high.z}, {high.x, low.y, high.z}},
            palette::kMortar);
  const glm::ivec3 count = CellsOf(area, size);
  const Vec3 cell = area.Size() / Vec3(count);
  const Vec3 middle = core.Center();
  for (int column = 1; column < count.x; ++column) {
    const float x = area.min.x + cell.x * static_cast<float>(column);
    slab.Plane({cell.x * kStripShare, high.z - low.z}, palette::kMortar, {.at = {x, high.y, middle.z}});
  }
  for (int row = 1; row < count.z; ++row) {
    const float z = area.min.z + cell.z * static_cast<float>(row);
    slab.Plane({high.x - low.x, cell.z * kStripShare}, palette::kMortar, {.at = {middle.x, high.y, z}});
  }
}

const ObjectTemplate& FirstLook(const std::vector<Ref<ItemSelect>>& looks) {
  return looks.front().As<ItemSelectedSideWalk>()->PrefSideWalk();
}

Tiling SidewalkTiling(const HouseShape& shape, const ObjectTemplate& look) {
  const Bounds path = shape.Path();
  const Bounds apron = shape.Apron();
  Tiling tiling{.mesh = MeshOf(look), .mechanic = "sidewalk"};
  Fill(tiling.places, {path.min, {path.max.x, kTileHeight, apron.min.z}}, 1);
  Fill(tiling.places, {apron.min, apron.max + kUp * kTileHeight}, 1);
  return tiling;
}

MeshRenderer& AddTileModel(Object& parent, const Tiling& tiling, std::size_t index, Vec3 at) {
  Object& model = AddModel(parent, "Model", tiling.mesh, at);
  model.SetLocalScale(tiling.places[index].scale);
  auto& renderer = model.Get<MeshRenderer>();
  renderer._tint = tiling.TintOf(index);
  return renderer;
}

void AddTile(Object& tiles, const Tiling& tiling, std::size_t index) {
  const Place& place = tiling.places[index];
  Object& object = tiles.AddChild("Tile", place.at);
  auto& tile = object.Add<FloorTile>();
  tile._timeAnimation = kFlyInTime;
  tile._render = AddTileModel(object, tiling, index, kZero).GetObject();
  tile._collider = object.Add<BoxCollider>(Vec3(place.scale.x, 1, place.scale.z) * 0.8F).AsTrigger();
  Object& ghost = object.AddChild("Ghost");
  ghost.SetLocalScale({place.scale.x * 0.88F, 0.5F, place.scale.z * 0.88F});
  tile._shadow = ShowMesh(ghost, PlainTileModel(), WorkGhostMaterial());
}

/// A stack of tiles that hovers over a ring and takes the look that the player picks.
void DressCursor(Object& cursor, const TileArea& area, const Tiling& tiling) {
  // The phase pops its cursor in, which carries the tool or is the tool.
  (cursor.Find<BaseGameCursor>() ? cursor : *cursor.Parent()).SetLocalScale(kZero);
  cursor.Add<FloorCursor>();
  AddToolTrigger(cursor, kReach, -kUp * kHoverHeight);
  AddRing(cursor, kUp * (tiling.Extent().Size().y + 0.03F - kHoverHeight), kToolRadius);
  Object& stack = cursor.AddChild("Stack");
  stack.Add<InSightOfTheSpot>();
  for (int level = 0; level < 3; ++level) {
    const auto height = static_cast<float>(level);
    Object& tile = AddModel(stack, "Stacked tile", tiling.mesh, kUp * (height * 0.14F), {0, 14 * height - 10, 0});
    tile.SetLocalScale({0.7F, 1.5F, 0.7F});
    auto& renderer = tile.Get<MeshRenderer>();
    renderer._tint = tiling.color;
    if (area._dataAssets.Items().empty()) continue;
    EventManager::StartListening(area._dataAssets.SelectionID(), renderer, [&renderer](const EventData& item) {
      if (const auto look = item.As<ItemSelectedSideWalk>()) CopyLook(look->PrefSideWalk(), renderer);
    });
  }
}

/// In a house after the first, whether the area's stack of tiles is out and waiting.
template <class Cursor>
bool StackWaits(const TileArea& area) {
  const auto cursor = area._cursor.As<Cursor>();
  return Saves::TutorComplete().Value() != 0 && cursor && cursor->TakesInput() &&
         cursor->GetObject().LocalScale().x > 0.99F;
}

/// In a house after the first, whether the area's stack of tiles is out and waiting and no tile is laid yet.
template <class Cursor>
bool WaitsForTheFirstTile(const TileArea& area, const std::vector<Ref<FloorTile>>& ghosts) {
  return StackWaits<Cursor>(area) &&
         std::ranges::none_of(ghosts, [](const Ref<FloorTile>& tile) { return tile->Complete(); });
}

/// After the first house no hand shows the hold, and nothing on the screen says that the stack goes its own way while
/// the finger is down: a newcomer waits, or drags it and wonders. Until the first tile is laid, words say so; and
/// since nothing else asks for the hold again, they come back once the finger has been off for 2 s with tiles left.
void AddHoldWords(const TileArea& area, const std::vector<Ref<FloorTile>>& ghosts) {
  constexpr int kLeftAlone = 2 * kFramesPerSecond;
  AddCaptionWhile(area.GetObject(), "Hold anywhere to lay the tiles",
                  [area = Ref(area), ghosts, finger = IdleFinger{}]() mutable {
                    finger.Follow();
                    if (Input().PointerHeld()) return false;
                    if (WaitsForTheFirstTile<CustomTapAndHoldCursor>(*area, ghosts)) return true;
                    return finger.liftedFor > kLeftAlone && StackWaits<CustomTapAndHoldCursor>(*area) &&
                           std::ranges::any_of(ghosts, [](const Ref<FloorTile>& tile) { return !tile->Complete(); });
                  });
}

/// Nor does a hand show the drag, and the stack waits beside its ghosts with nothing else on the screen: a newcomer who
/// has just held a stack that went by itself holds this one as well, or waits. Until the first tile is laid, words say
/// what to do, and stay while a finger is held still.
void AddDragWords(const TileArea& area, const std::vector<Ref<FloorTile>>& ghosts) {
  AddCaptionWhile(area.GetObject(), "Drag the stack over the tiles",
                  [area = Ref(area), ghosts] { return WaitsForTheFirstTile<CustomGameCursor>(*area, ghosts); });
}

/// `context` is what the tiles lead to, which takes the room that they leave on the screen.
void AddTiling(HouseSite& site, TileArea& area, const Tiling& tiling, Steering steering,
               const std::optional<Bounds>& context = std::nullopt) {
  Object& tiles = area.GetObject().AddChild("Tiles");
  tiles.SetActive(false);
  tiles.Add<GhostsFirst>();
  for (std::size_t i = 0; i < tiling.places.size(); ++i) AddTile(tiles, tiling, i);
  area._materialShadow = WorkGhostMaterial();

  // The tool starts just outside, so that no tile is laid before the player moves, and is seen whole there with its
  // ring: a view of the tiles alone left it under the words along the bottom.
  const Bounds extent = tiling.Extent();
  const Vec3 start{extent.Center().x, extent.min.y + kHoverHeight, extent.min.z - 0.5F};
  const Vec3 tool{kToolRadius, kHoverHeight, kToolRadius};
  const Shot shot{.work = extent.Including(start - tool).Including(start + tool),
                  .yaw = kViewYaw,
                  .pitch = kViewPitch,
                  .context = context,
                  .steeperBy = kSteeperBy};
  if (steering == Steering::kHold) {
    FrameRiding(site, area, shot);
  } else {
    Frame(site, area, shot);
  }
  const CursorPlan plan{.area = extent.Including(start),
                        .start = start,
                        .speedField = tiling.mechanic,
                        .course = steering == Steering::kHold ? tiling.Course(start) : std::vector<Vec3>{}};
  Object& workplace = AddWorkplace(area);
  DressCursor(AddSteering(site, area, workplace, plan, shot, steering), area, tiling);
  const auto ghosts = tiles.FindAllInChildren<FloorTile>(Search::kIncludeInactive);
  if (steering == Steering::kHold) AddHoldWords(area, ghosts);
  // A drag that left tiles behind is taken up again from the tool towards the nearest of them. The joystick and the
  // held tool have hints of their own that come back.
  if (steering == Steering::kDrag || steering == Steering::kWalled) {
    AddDragWords(area, ghosts);
    AddIdleDrag(workplace, area, [ghosts, area = Ref(area)]() -> std::optional<Vec3> {
      if (!area->_cursor) return std::nullopt;
      std::vector<Vec3> left;
      for (const auto& tile : ghosts) {
        if (!tile->Complete()) left.push_back(tile->GetObject().Position());
      }
      return NearestSpot(left, area->_cursor->GetObject().Position());
    });
  }
}

void AddFinishedTiles(Object& finished, const Tiling& tiling, const std::string& saveId) {
  auto& applier = finished.Add<SideWalkConsumerLoad>();
  applier._idSave = saveId;
  for (std::size_t i = 0; i < tiling.places.size(); ++i) {
    applier._meshes.emplace_back(AddTileModel(finished, tiling, i, tiling.places[i].at));
  }
}

/// Returns the object that shows the tiles once they are all laid.
Object& AddChosenTiling(HouseSite& site, TileArea& area, const Tiling& tiling, const TileFamily& family,
                        const std::vector<Ref<ItemSelect>>& looks, Steering steering,
                        const std::optional<Bounds>& context = std::nullopt) {
  area._dataAssets = {
      ._reward_key_event = std::string(family.name), ._selectionID = std::string(family.event), ._items = looks};
  area._playerPrefsKey = family.event;
  AddTiling(site, area, tiling, steering, context);
  site.Store(area);
  Object& finished = site.AddFinished(area);
  AddFinishedTiles(finished, tiling, area._playerPrefsKey);
  return finished;
}

/// Bare earth, with a stake at each corner and a line between them.
MeshPtr StakedGround(const Bounds& slab) {
  MeshBuilder model;
  const Vec3 half = slab.Size() * Vec3(0.5F, 0, 0.5F) + Vec3(0.06F, 0, 0.06F);
  model.Block({half.x * 2, 0.02F, half.z * 2}, palette::kSoil);
  model.Block({0.1F, 0.55F, 0.1F}, palette::kPaleWood, {.at = half}).MirrorX().MirrorZ();
  const Vec3 knot = half + kUp * 0.42F;
  model.Beam(knot, knot * Vec3(-1, 1, 1), Vec2(0.03F), palette::kWhite).MirrorZ();
  model.Beam(knot, knot * Vec3(1, 1, -1), Vec2(0.03F), palette::kWhite).MirrorX();
  return model.All().Move({.at = slab.Center() * Vec3(1, 0, 1)}).Build("Staked ground");
}

/// Stakes out the foundation's place on the ground while `phase` is under way. Its earth hides the lawn under it.
void AddStakedGround(BuildPhase& phase, const HouseShape& shape) {
  Object& ground = AddModel(AddWorkplace(phase), "Ground", StakedGround(FoundationSlab(shape)));
  ground.Add<GroundCover>()._area = FoundationFootprint(shape);
}

/// The ground that a laid sidewalk hides from every view: its path and its apron.
std::vector<Area> SidewalkFootprint(const HouseShape& shape) {
  // A little inside the tiles' beds, which run to the edge of the path and the apron.
  constexpr float kInset = 0.02F;
  const Bounds path = shape.Path();
  const Bounds apron = shape.Apron();
  return {{{path.min.x + kInset, path.min.z + kInset}, {path.max.x - kInset, apron.min.z + kInset}},
          {Vec2(apron.min.x, apron.min.z) + kInset, Vec2(apron.max.x, apron.max.z) - kInset}};
}

}  // namespace

Bounds FoundationSlab(const HouseShape& shape) {
  const Bounds body = shape.Body();
  const Vec3 lip{kFoundationLip, 0, kFoundationLip};
  return {body.min - lip, Vec3(body.max.x, kFloorLevel, body.max.z) + lip};
}

Area FoundationFootprint(const HouseShape& shape) {
  // A little inside the slab's edge, which the blocks' bevels round off.
  constexpr float kInset = 0.05F;
  const Bounds slab = FoundationSlab(shape);
  return {Vec2(slab.min.x, slab.min.z) + kInset, Vec2(slab.max.x, slab.max.z) - kInset};
}

TiledPiece::TiledPiece(const ContentNode& entry, const HouseShape& shape)
    : _shape(shape), _steering(ReadSteering(entry)) {}

SidewalkPiece::SidewalkPiece(const ContentNode& entry, const HouseShape& shape)
    : TiledPiece(entry, shape), _looks(Looks().Read(entry["looks"], kSidewalkTiles.name)) {
  entry.AllowOnly({"kind", "steering", "looks"});
}

void SidewalkPiece::Build(HouseSite& site) const {
  auto& area = site.AddPhase<TileArea>(TypePhaseKey::SIDE_WALK, TypeEventID::SIDE_WALK);
  area.GetObject().SetName("SideWalk");
  // The path leads from the street to the house: the house's place, not the street, takes the room that it leaves.
  Object& finished = AddChosenTiling(site, area, SidewalkTiling(_shape, FirstLook(_looks)), kSidewalkTiles, _looks,
                                     _steering, _shape.Body());
  for (const Area& part : SidewalkFootprint(_shape)) finished.AddChild("Cover").Add<GroundCover>()._area = part;
  AddStakedGround(area, _shape);
}

void SidewalkPiece::AddToMapModel(MeshBuilder& model, const Land& land) const {
  const Tiling tiling = SidewalkTiling(_shape, ChosenLook(land, std::string(kSidewalkTiles.event), FirstLook(_looks)));
  // From so far away the tops are enough.
  const MeshPtr tops = TileTopsModel(*tiling.mesh);
  for (std::size_t i = 0; i < tiling.places.size(); ++i) model.Add(tops, tiling.places[i], tiling.TintOf(i));
}

std::vector<PieceOffer> SidewalkPiece::Offers() const {
  return {{TypePhaseKey::SIDE_WALK, _looks}};
}

FoundationPiece::FoundationPiece(const ContentNode& entry, const HouseShape& shape) : TiledPiece(entry, shape) {
  entry.AllowOnly({"kind", "steering"});
}

void FoundationPiece::Build(HouseSite& site) const {
  Tiling tiling{.mesh = PlainTileModel(), .color = _shape.palette.foundation, .mechanic = "foundation"};
  Fill(tiling.places, FoundationSlab(_shape), kFoundationBlock);

  auto& foundation = site.AddPhase<HouseFoundation>(TypePhaseKey::FOUDATION, TypeEventID::FOUNDATION);
  AddStakedGround(foundation, _shape);
  AddTiling(site, AddChildPhase<TileArea>(foundation, "Blocks"), tiling, _steering);
  site.Store(foundation);

  MeshBuilder slab;
  for (std::size_t i = 0; i < tiling.places.size(); ++i) slab.Add(tiling.mesh, tiling.places[i], tiling.TintOf(i));
  AddMortarCore(slab, FoundationSlab(_shape), kFoundationBlock);
  Object& finished = site.AddFinished(foundation);
  ShowMesh(finished, slab.Build("Foundation"));
  finished.Add<GroundCover>()._area = FoundationFootprint(_shape);
}

void FoundationPiece::AddToMapModel(MeshBuilder& model, const Land& /*land*/) const {
  const Bounds slab = FoundationSlab(_shape);
  model.Span(slab.min, slab.max, _shape.palette.foundation);
}

FloorPiece::FloorPiece(const ContentNode& entry, const HouseShape& shape)
    : TiledPiece(entry, shape), _looks(Looks().Read(entry["looks"], kFloorTiles.name)) {
  entry.AllowOnly({"kind", "steering", "looks"});
}

void FloorPiece::Build(HouseSite& site) const {
  const Bounds room = _shape.Room();
  Tiling tiling{.mesh = MeshOf(FirstLook(_looks)), .mechanic = "floor"};
  Fill(tiling.places, {room.min, {room.max.x, kFloorLevel + kTileHeight, room.max.z}}, kFloorTile);
  auto& area = site.AddPhase<TileArea>(TypePhaseKey::FLOOR_HOUSE, TypeEventID::FLOOR_HOUSE);
  AddChosenTiling(site, area, tiling, kFloorTiles, _looks, _steering);
}

std::vector<PieceOffer> FloorPiece::Offers() const {
  return {{TypePhaseKey::FLOOR_HOUSE, _looks}};
}

}  // namespace scenes
