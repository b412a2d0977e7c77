/*
 * Turns lists of furniture names into a laid-out room and into the phases in which a player drags
 * each item to its place. The constructor does the checking and the layout, so Build can rely on
 * places that are already settled. Build makes one phase for a lone set, or a group with a child
 * phase per set, and then a finished room with the same places and decor. An item's selection id
 * ties together the choice on offer, the look that is saved and the look that the finished room
 * loads. AddFurnitureLooks files the looks under the same kind names by which the constructor asks
 * for them.
 */
#include "scenes/house/pieces/interior_piece.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/render/portrait.h"
#include "game/building/interior/animation_sequence.h"
#include "game/building/interior/interior.h"
#include "game/building/interior/item_interior.h"
#include "game/core/looks/look_appliers.h"
#include "scenes/house/house_site.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/room_layout.h"
#include "scenes/house/pieces/tile_looks.h"
#include "scenes/house/watchers.h"
#include "scenes/models/furniture.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;

namespace {

// `size` is that of the unscaled model; the constructor multiplies it by kFurnitureScale before it
// asks for room. Unless `standsFree` is set, the item goes against a wall.
struct FurnitureKind {
  std::string_view name;
  MeshPtr (*model)(int look);
  std::array<std::string_view, kFurnitureLooks> looks;
  Vec3 size;
  Vec2 wish;  ///< For `RoomLayout::Spot`.
  bool standsFree = false;
};

constexpr Vec2 kSeatingMiddle{0.4F, 0};
/// Those that are hardest to fit take their places first.
constexpr auto kFurniture = std::to_array<FurnitureKind>({
    {"bed", BedModel, {"timber", "brass", "padded"}, {1.3F, 1.15F, 2}, {-0.75F, 1}},
    {"sofa", SofaModel, {"coral", "teal", "timber"}, {2, 1, 0.9F}, {kSeatingMiddle.x, 1}},
    {"shelf", ShelfModel, {"books", "rack", "dresser"}, {1.2F, 1.8F, 0.45F}, {-0.25F, 1}},
    {"table", TableModel, {"kitchen", "round", "low"}, {1.4F, 1.15F, 1}, kSeatingMiddle, true},
    {"armchair", ArmchairModel, {"coral", "teal", "timber"}, {1.05F, 1, 0.9F}, {1, -0.1F}},
    {"lamp", FloorLampModel, {"shade", "tripod", "globes"}, {0.75F, 1.7F, 0.75F}, {1, 1}},
});
// Sets both the room that an item takes up and the scale at which it is drawn, so the two agree: a
// bed of 1.3 by 2 takes 1.144 by 1.76.
constexpr float kFurnitureScale = 0.88F;

// One event per set, so the length of this array is also the largest number of sets that an entry
// may hold.
constexpr std::array kSetEvents{TypeEventID::INTERIOR_1, TypeEventID::INTERIOR_2, TypeEventID::INTERIOR_3,
                                TypeEventID::INTERIOR_4};

constexpr float kLiftHeight = 16;
constexpr float kLiftTime = 1.1F;
constexpr float kLayerDelay = 0.2F;
/// Between two sets, while the house stays open.
constexpr float kBreathTime = 0.1F;
/// From the inside of the front wall to where furniture appears: more than its reach.
constexpr float kDoorstep = 1.1F;
// Goes into `_minSqrDistanceToComplete`. Even taken as a square it stands for about 0.89, still
// less than the 1.1 of kDoorstep, so an item is not yet in reach of a place inside the room when
// it appears.
constexpr float kReach = 0.8F;
constexpr float kSettleTime = 0.6F;
/// Of the arrow's model.
constexpr float kMarkerWidth = 0.6F;
constexpr float kMarkerHeight = 0.75F;

// The result refers to an element of kFurniture and so stays valid for the whole run. The last
// line relies on Fail not returning, because `kind` is then the end of the array.
const FurnitureKind& KindOf(const ContentNode& name) {
  const auto* kind = std::ranges::find(kFurniture, name.Text(), &FurnitureKind::name);
  if (kind == kFurniture.end()) name.Fail("must be one of sofa, table, armchair, bed, shelf, lamp");
  return *kind;
}

/// A touch-down on the arrow over an item's ghost counts as one on the ghost, which the arrow stands over.
class GhostTapRelay : public Component {
 public:
  explicit GhostTapRelay(Ref<ItemInterior> item) : _item(std::move(item)) {}

 private:
  // The ghost is looked up afresh on each tap; while the item is not being carried, the tap does
  // nothing.
  void OnTouchDown() override {
    if (const auto ghost = _item && _item->IsCarried() ? _item->Shadow().creatorShadow : nullptr) ghost->OnTouchDown();
  }

  Ref<ItemInterior> _item;
};

/// A rug, and as many plants and pictures as find room.
MeshPtr Decorate(RoomLayout& room, int look) {
  MeshBuilder decor;
  decor.Add(RugModel(look), {.at = room.KeptInside(kRugSize, room.Spot(kSeatingMiddle))});
  // A plant or picture without room is left out, whereas furniture without room makes the entry
  // fail.
  for (const Vec2 wish : {Vec2(1, -0.8F), Vec2(-1, 1)}) {
    if (const auto place = room.PutAgainstWall(kHousePlantSize, room.Spot(wish))) decor.Add(HousePlantModel(), *place);
  }
  constexpr float kEyeLevel = 1.45F;
  // `look` moves on only when a picture finds room: starting from 3 with the second spot blocked,
  // the other three get looks 3, 4 and 5.
  for (const Vec2 wish : {Vec2(0.5F, 1), Vec2(-0.6F, 1), Vec2(1, 0.4F), Vec2(-1, 0.4F)}) {
    if (const auto place = room.Hang(kPictureSize, kEyeLevel, room.Spot(wish))) decor.Add(PictureModel(look++), *place);
  }
  return decor.Build("Decor");
}

/// The first set opens the house and the last one closes it.
void AddLift(HouseSite& site, Object& phase, bool first, bool last) {
  auto& lift = first && last ? phase.Add<AnimationSequenceUpDown>() : phase.Add<AnimationSequenceDown>();
  lift._timeAnimation = first || last ? kLiftTime : kBreathTime;
  lift._delayBetweenObjects = kLayerDelay;
  lift._startYOffsetBrick = first ? kLiftHeight : -kLiftHeight;
  // A lone set is first and last at once and takes this branch, leaving both directions to the
  // up-down sequence. A set in the middle gets no covers at all, so the house stays as it is.
  if (first) {
    lift._objectsToAnimation = site.Covers();
  } else if (last) {
    lift._objectsToAnimationIntersectDown = site.Covers();
  }
}

// Needs at least one look in the choice, and the first must be an ItemSelectObject, which is what
// AddFurnitureLooks adds.
const ObjectTemplate& FirstLook(const DataSelect& choice) {
  return choice.Items().front().As<ItemSelectObject>()->PrefObject();
}

Object& AddPlaced(Object& parent, const std::string& name, const Place& place) {
  Object& object = parent.AddChild(name, place.at);
  object.SetLocalRotation(FromEuler(place.turn));
  object.SetLocalScale(Vec3(kFurnitureScale));
  return object;
}

}  // namespace

void AddFurnitureLooks(LookCatalog& catalog) {
  for (const FurnitureKind& kind : kFurniture) {
    for (int look = 0; look < kFurnitureLooks; ++look) {
      auto& item = catalog.Add<ItemSelectObject>(kind.name, kind.looks[static_cast<std::size_t>(look)],
                                                 events::kSelectedInterior);
      // `kind` may be captured by reference because it is an element of a table that lives as long
      // as the program; `look` changes with the loop and has to be copied.
      item._prefObject = catalog.AddSaveableModel(item.ItemID(), [&kind, look] { return kind.model(look); });
      item._iconPreview = MakePortrait(item._prefObject);
    }
  }
}

InteriorPiece::InteriorPiece(const ContentNode& entry, const HouseShape& shape) {
  entry.AllowOnly({"kind", "sets"});
  for (const ContentNode& set : entry["sets"].Items()) {
    if (set.Items().empty()) set.Fail("needs some furniture");
    for (const ContentNode& name : set.Items()) {
      // The search covers all sets read so far, so a name cannot return in a later set either. The
      // selection ids, which are made from the names, stay unique that way.
      if (std::ranges::count(_furniture, name.Text(), &Furnishing::name) > 0) name.Fail("is in this room already");
      _furniture.push_back({.name = name.Text(),
                            .set = _sets,
                            .choice = {._reward_key_event = "interior",
                                       ._selectionID = "INTERIOR_" + name.Text(),
                                       ._items = Looks().All(KindOf(name).name)}});
    }
    ++_sets;
  }
  // After this check `kSetEvents.at(set)` stays in range, and `_sets - 1` cannot wrap around below
  // zero.
  if (_sets == 0 || _sets > kSetEvents.size()) entry["sets"].Fail("must hold one to four sets");

  RoomLayout room(shape);
  // Places are given out in the order of kFurniture, not of the sets: a lamp from the first set
  // still waits for a bed from the last. `_furniture` keeps its own order, in which the player
  // gets the items.
  for (const FurnitureKind& kind : kFurniture) {
    const auto wanted = std::ranges::find(_furniture, kind.name, &Furnishing::name);
    if (wanted == _furniture.end()) continue;
    const Vec3 size = kind.size * kFurnitureScale;
    const Vec3 wish = room.Spot(kind.wish);
    const auto place = kind.standsFree ? room.PutOnFloor(size, wish) : room.PutAgainstWall(size, wish);
    if (!place) entry["sets"].Fail(fmt::format("leave no room for the {}", kind.name));
    wanted->place = *place;
  }
  // Comes after the furniture, so that the decor takes what room is left. The halving drops any
  // remainder: widths 6 and 7 both start with look 3.
  _decor = Decorate(room, shape.width / 2);
}

void InteriorPiece::Build(HouseSite& site) const {
  // The progress bar draws its marker for the last set, so a lone set carries that key.
  Ref<BuildPhase> top;
  if (_sets == 1) {
    auto& only = site.AddPhase<Interior>(TypePhaseKey::INTERIOR_GROUP_LAST, kSetEvents.front());
    AddSet(site, only, 0);
    top = only;
  } else {
    top = site.AddPhase<InteriorGroup>(TypePhaseKey::INTERIOR_GROUP);
    for (std::size_t set = 0; set < _sets; ++set) {
      // With two sets or more, none is both first and last: three sets get the first, the plain
      // and the last key in turn.
      TypePhaseKey key = TypePhaseKey::INTERIOR_GROUP;
      if (set == 0) key = TypePhaseKey::INTERIOR_GROUP_FIRST;
      if (set == _sets - 1) key = TypePhaseKey::INTERIOR_GROUP_LAST;
      AddSet(site, AddChildPhase<Interior>(*top, fmt::format("Set {}", set + 1), key, kSetEvents.at(set)), set);
    }
  }
  ShowMesh(AddWorkplace(*top, "Decor"), _decor);

  site.Store(*top);
  Object& finished = site.AddFinished(*top);
  ShowMesh(finished, _decor);
  for (const Furnishing& furnishing : _furniture) {
    Object& place = AddPlaced(finished, furnishing.name, furnishing.place);
    FirstLook(furnishing.choice).Instantiate(place);
    // The room starts out with the first look; the id, such as "INTERIOR_bed", is the one under
    // which AddSet lets the item save the player's choice.
    place.Add<ConsumerLoad>()._idSave = furnishing.choice.SelectionID();
  }
}

void InteriorPiece::AddSet(HouseSite& site, Interior& phase, std::size_t set) const {
  Object& object = phase.GetObject();
  object.SetActive(false);
  AddLift(site, object, set == 0, set == _sets - 1);

  const Bounds room = site.Shape().Room();
  // In front of the room, towards smaller z: with the room's front at -3, items appear at -4.1.
  const Vec3 start{room.Center().x, room.min.y + kTileHeight, room.min.z - kDoorstep};
  const Shot shot{.work = room.Including(start), .pitch = 44};
  Frame(site, phase, shot);
  constexpr Vec3 kFromWalls{0.6F, 0, 0.6F};
  // The start lies outside the room, so it has to be added after the inset, or the cursor would
  // begin outside its own area.
  const Bounds area = Bounds{room.min + kFromWalls, room.max - kFromWalls}.Including(start);
  phase._cursor = AddDragCursor(site, object, {.area = area, .start = start, .speedField = "interior"}, shot);
  phase._disableAfteComplete.emplace_back(phase._cursor->GetObject());
  phase._useTutorControlled = true;
  AddDragHint(object);
  // Gives the spot where the carried item belongs, or nothing while no item is in hand. The idle
  // hint and the words both ask it later, hence the Ref held by value rather than a reference.
  const auto place = [phase = Ref(phase)]() -> std::optional<Vec3> {
    const auto item = phase->CurrentItem();
    if (!item || !item->IsCarried()) return std::nullopt;
    return item->Shadow().startPosition;
  };
  AddIdleDrag(object, phase, place);
  AddDragWords(object, "Drag the furniture to its place", [place] { return place().has_value(); });

  for (const Furnishing& furnishing : _furniture) {
    if (furnishing.set != set) continue;
    Object& model = AddPlaced(object, furnishing.name, furnishing.place);
    CopyLook(FirstLook(furnishing.choice), model.Add<MeshRenderer>());
    auto& item = model.Add<ItemInterior>();
    item._dataSelect = furnishing.choice;
    item._idSave = furnishing.choice.SelectionID();
    item._minSqrDistanceToComplete = kReach;
    item._timeAnimation = kSettleTime;
    // Taken from the mesh before scaling, so CopyLook must come first. For a mesh 1.8 high, drawn
    // about 1.58 high, the marker stands some 0.22 above the top.
    const float top = model.Get<MeshRenderer>().SharedMesh()->bounds.max.y;
    Object& marker = AddMarker(object, furnishing.place.at + kUp * top);
    ShowWhile(marker, [&item] { return item.IsCarried(); });
    // The arrow stands over the ghost's top, in front of what is behind it, where a player taps it for the ghost.
    Object& arrow = *marker.FindChild("Arrow");
    // Raised by half its height, so that the box reaches from the marker's foot to 0.75 above it.
    arrow.Add<BoxCollider>(Vec3(kMarkerWidth, kMarkerHeight, kMarkerWidth), kUp * (kMarkerHeight / 2)).AsTrigger();
    arrow.Add<GhostTapRelay>(Ref(item));
  }
}

std::vector<PieceOffer> InteriorPiece::Offers() const {
  std::vector<PieceOffer> offers;
  offers.reserve(_furniture.size());
  for (const Furnishing& furnishing : _furniture) {
    offers.push_back({.looks = furnishing.choice.Items(), .selection = furnishing.choice.SelectionID()});
  }
  return offers;
}

}  // namespace scenes
