#include "scenes/farming/farm_kit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "game/building/utilities/followers.h"
#include "game/building/utilities/point_curiosity.h"
#include "game/core/audio/bird_song.h"
#include "game/core/camera/camera_adaptive_fov.h"
#include "game/farming/player/backpack.h"
#include "game/farming/player/farming_navigate.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/player/player_movement.h"
#include "game/farming/steps/exit.h"
#include "game/farming/steps/processing_machine.h"
#include "game/farming/steps/table.h"
#include "scenes/farming/farm_plan.h"
#include "scenes/house/phase_rig.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/ui/farming_ui.h"
#include "scenes/ui/theme.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace palette;

namespace {

constexpr float kZoneRadius = 1.15F;
constexpr float kPalletHeight = 0.14F;
constexpr float kTableHeight = 0.85F;
/// How near the pile's middle the character picks up its products: with the character's girth, from anywhere on the
/// pile's ring.
constexpr float kPickUpReach = kZoneRadius + 0.15F;

void ModelPallet(MeshBuilder& m) {
  m.Block({0.14F, 0.09F, 1.3F}, kDarkWood, {.at = {-0.55F, 0, 0}}).Repeat(3, kRight * 0.55F);
  m.Block({1.4F, 0.05F, 0.24F}, kTimber, {.at = {0, 0.09F, -0.51F}}).Repeat(4, kForward * 0.34F);
}

void ModelTable(MeshBuilder& m) {
  m.Block({0.16F, kTableHeight - 0.1F, 0.16F}, kDarkWood, {.at = {0.75F, 0, 0.5F}}).MirrorX().MirrorZ();
  m.Box({1.5F, 0.12F, 0.08F}, kDarkWood, {.at = {0, 0.3F, 0.5F}}).MirrorZ();
  m.BevelBox({1.9F, 0.14F, 1.35F}, 0.04F, kTimber, {.at = {0, kTableHeight - 0.09F, 0}});
  m.Box({1.3F, 0.03F, 1.38F}, kTeal, {.at = {0, kTableHeight - 0.015F, 0}});
  m.Box({1.3F, 0.3F, 0.03F}, kTeal, {.at = {0, kTableHeight - 0.15F, 0.69F}}).MirrorZ();
}

/// Makes an object spring up when it is first shown.
void SpringUp(Object& object) {
  object.Add<Animator>().AddState("Spring",
                                  AnimationClip(0.45F).Scale("", {{0, Vec3(0.1F)}, {1, kOne, Ease::kOutBack}}));
}

template <class... Args>
void HideOn(Signal<Args...>& done, Object& object) {
  done.Add(object, [&object] { object.SetActive(false); });
}

/// Layers of three items on a surface.
std::vector<Ref<Object>> AddStack(Object& parent, float surface, Vec3 item, int count) {
  constexpr int kAbreast = 3;
  constexpr float kGap = 0.08F;
  std::vector<Ref<Object>> slots;
  for (int i = 0; i < count; ++i) {
    const int layer = i / kAbreast;
    const Vec3 at{0.05F * Scatter(i), surface + item.y * (layer + 0.5F), (item.z + kGap) * (1 - i % kAbreast)};
    slots.emplace_back(parent.AddChild("Slot", at));
  }
  return slots;
}

/// A thick floor, and walls along the fence.
void AddBounds(Object& root) {
  constexpr float kThickness = 4;
  Object& bounds = root.AddChild("Bounds", farm::kYard.Center());
  const Vec3 yard = farm::kYard.Size();
  const Vec3 outer = yard + Vec3(2 * kThickness, kThickness, 2 * kThickness);
  bounds.Add<BoxCollider>(outer, -kUp * (kThickness / 2));
  for (const float side : {-0.5F, 0.5F}) {
    bounds.Add<BoxCollider>(Vec3(kThickness, 2 * kThickness, outer.z), kRight * (side * (yard.x + kThickness)));
    bounds.Add<BoxCollider>(Vec3(outer.x, 2 * kThickness, kThickness), kForward * (side * (yard.z + kThickness)));
  }
}

/// Around the character, what the farming camera shows besides the place that it goes to next: across, what lies
/// beside the place that it works at; ahead, the way that it walks.
constexpr Bounds kAround{{-3, 0, -1.6F}, {3, 2.2F, 3.2F}};
/// Beyond the yard's sides, what stands at its edge: the table and its count.
constexpr float kBesideYard = 0.9F;
/// Seconds in which the view mostly takes in the next place once the character has one.
constexpr float kWidening = 0.35F;

/// Frames the character together with the ring of the place that the arrow points to, so that where to go is always in
/// sight; the part around the character is held so far in from the yard's sides that the view does not go past what
/// stands at them.
class FrameTheWayAhead : public Component {
 public:
  Ref<VirtualCamera> _camera;
  Ref<Object> _farmer;
  Ref<FarmingNavigate> _arrow;
  /// What else a place needs seen with its ring, such as the table beside the ring where it is stocked.
  std::vector<std::pair<Ref<NavigateObject>, Bounds>> _alongside;

 private:
  void OnLateUpdate() override {
    if (!_camera || !_farmer) return;
    const float most = farm::kYard.max.x + kBesideYard - kAround.max.x;
    const Vec3 at = _farmer->Position();
    const Vec3 around{std::clamp(at.x, -most, most), at.y, at.z};
    Bounds wanted{kAround.min + around, kAround.max + around};
    if (const Ref<NavigateObject> next = _arrow ? _arrow->Target() : nullptr) {
      const Vec3 ring = next->GetObject().Position();
      wanted = wanted.Including(ring - Vec3(kZoneRadius, 0, kZoneRadius))
                   .Including(ring + Vec3(kZoneRadius, kPalletHeight, kZoneRadius));
      for (const auto& [place, beside] : _alongside) {
        if (place == next) wanted = wanted.Including(beside.min).Including(beside.max);
      }
    }
    const float step = _shown ? 1 - std::exp(-kFrameTime / kWidening) : 1;
    const Bounds shown = _shown.value_or(wanted);
    _shown = Bounds{glm::mix(shown.min, wanted.min, step), glm::mix(shown.max, wanted.max, step)};
    const Vec3 origin = GetObject().Position();
    _camera->_framed = Bounds{_shown->min - origin, _shown->max - origin};
  }

  std::optional<Bounds> _shown;
};

/// Walks the character faster while the view is wide, so that a push moves it across the ground as drawn at about the
/// pace that it has in the closer views: once the view widened to take in the table, a short push barely moved it.
class KeepThePaceAsSeen : public Component {
 public:
  Ref<PlayerMovement> _movement;

 private:
  /// Screen units to a unit of ground under the character, in the closer views, at or above which the speed is as
  /// the scene set it.
  static constexpr float kCloseScale = kScreenHeight / 16;
  /// The most that the speed grows, however wide the view.
  static constexpr float kMostGain = 1.8F;

  void OnCreate() override { _walkingSpeed = _movement->moveSpeed; }

  void OnUpdate() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 at = GetObject().Position();
    const float scale =
        glm::distance(Vec2(camera->WorldToScreenPoint(at)), Vec2(camera->WorldToScreenPoint(at + kRight)));
    _movement->moveSpeed = _walkingSpeed * std::clamp(kCloseScale / std::max(scale, 1.0F), 1.0F, kMostGain);
  }

  float _walkingSpeed = 0;
};

/// Looks down the yard from behind the character, and trails it.
Object& AddFollowingCamera(Object& root, MaterialFarming& director, FarmingNavigate& arrow) {
  constexpr float kPitch = 45;
  auto& point = root.AddChild("Camera point", farm::kStart).Add<PointCuriosity>();
  point._camFollow = point.GetObject();
  point._camLook = point.GetObject();
  point._lerp = 0.3F;
  point._smoothFollowType = true;
  point._applayDeadZone = false;
  director._curiosity = point;
  Object& eye = root.AddChild("Following camera");
  eye.SetLocalRotation(FromEuler({kPitch, 0, 0}));
  director._camera = eye.Add<VirtualCamera>();
  director._camera->_lens.fieldOfView = CameraAdaptiveFOV::FOV();
  director._camera->_follow = point.GetObject();
  director._camera->_framed = kAround;
  auto& framing = point.GetObject().Add<FrameTheWayAhead>();
  framing._camera = director._camera;
  framing._farmer = director._player;
  framing._arrow = arrow;

  Object& camera = root.AddChild("Camera");
  camera.Add<Camera>();
  camera.Add<CameraBrain>();
  return camera;
}

/// Seen from the camera behind and above it, the character and its load stand up over ground beyond its feet, so that
/// walking away from the camera it covers a ring's middle while its feet are still short of the ring. On that side a
/// reach goes on by about half the character's height, which is how far its middle shows beyond its feet.
constexpr float kFigureLean = 0.9F;

/// A trigger that the character sets off within `reach` of the place, `beyond` farther on the side away from the
/// camera, or `lean` farther on the camera's side: there, `flank` farther to either side too. Its middle is `around`
/// from the place, along the world's axes.
Collider& AddStandingReach(Object& place, float reach, float height, float flank = 0, float lean = kFigureLean,
                           float beyond = 0, Vec3 around = kZero) {
  constexpr int kSides = 24;
  const Quat unturned = glm::inverse(place.Rotation());
  const Vec3 middle = unturned * around - kUp * (height / 2);
  const Vec3 towardCamera = unturned * -kForward * lean;
  MeshBuilder shape;
  shape.Cylinder(reach, height, kWhite, {.at = middle + unturned * kForward * beyond}, kSides);
  for (const float side : {-flank, flank}) {
    shape.Cylinder(reach, height, kWhite, {.at = middle + towardCamera + unturned * kRight * side}, kSides);
  }
  auto& trigger = place.Add<MeshCollider>(shape.Build("Reach"));
  trigger._convex = true;
  return trigger.AsTrigger();
}

/// A step of the class `T` that is switched off until its turn. A place that the character brings a full load to says
/// how tall it then stands.
template <class T>
T& AddZoneStep(Object& root, std::string name, Vec3 at, float loaded = 0) {
  Object& place = root.AddChild(std::move(name), at);
  place.SetActive(false);
  AddReach(place, kZoneRadius, 0, loaded);
  HideOn(place.Add<ResourcesNavigate>().OnCompleteNavigate, AddZone(place, kZoneRadius));
  return place.Add<T>();
}

/// Words that hang over the far side of the exit's ring and point down into it. They are written on the scene, with no
/// pill around them, since the way out is walked into and not tapped; beyond the gate they covered the joystick.
void AddWayOutSign(Object& exit) {
  constexpr float kIconSize = 84;
  Object& anchor = exit.AddChild("Sign", {0, 1.2F, kZoneRadius + 0.3F});
  Object& sign = AddColumn(AddCanvas(anchor, "Tag", theme::kMapOrder), 0);
  WidgetOf(sign)._worldAnchor = anchor;
  Object& words = AddRow(sign);
  AddIcon(words, "house", kIconSize);
  AddSceneText(words, "Walk in to go back", theme::kBodySize);
  AddIcon(sign, "arrow_down", kIconSize);
}

}  // namespace

Object& AddZone(Object& place, float radius) {
  Object& zone = place.AddChild("Zone", kUp * 0.06F);
  AddRing(zone, kZero, radius);
  const MeshPtr glow = CachedModel("Zone", [](MeshBuilder& m) { m.Disc(1, kWhite, {}, 20); });
  Object& floor = zone.AddChild("Glow");
  floor.SetLocalScale(Vec3(radius));
  ShowMesh(floor, glow, UnlitMaterial(kWhite.WithAlpha(0.35F)));
  zone.Add<Animator>().AddState(
      "Pulse", AnimationClip(1.4F).Looping().Scale("", {{0, kOne}, {0.5F, {1.06F, 1, 1.06F}}, {1, kOne}}));
  return zone;
}

void AddReach(Object& place, float radius, float flank, float loaded) {
  // The character's girth makes up the rest: it sets the trigger off as soon as it stands with its front foot on the
  // ring, and not only once both feet are well inside. Walking toward the camera, players stopped with only the tips
  // of their shoes on the line, and on that side the reach is the ring's whole radius.
  constexpr float kFoot = 0.18F;
  // A tall load covers the near part of the ring while the feet are well short of it, and players stopped there. Seen
  // down the camera's slope of 45 degrees, the top of the load stands over ground as far beyond the feet as it is high,
  // so that far the trigger goes on.
  const float lean = std::max(kFigureLean, loaded);
  AddStandingReach(place, radius - kFoot, 4 * radius, flank, lean, kFoot);
}

void AddObstacle(Object& parent, float radius) {
  constexpr float kHeight = 8;
  Object& obstacle = parent.AddChild("Obstacle");
  obstacle.Add<CapsuleCollider>(radius, kHeight);
  obstacle.Add<Obstacle>();
}

FarmKit::FarmKit(Object& root, Trade trade) : _root(root), _trade(std::move(trade)) {
  root.AddChild("Birds").Add<BirdSong>();
  AddBounds(root);
  PlayerMovement& movement =
      AddFarmer(root, farm::kStart, {_trade.count, _trade.raw->bounds.Size(), _trade.product->bounds.Size()});
  _farmer = movement.GetObject();
  _arrow = GiveArrow(*_farmer);
  _director = root.AddChild("Director").Add<MaterialFarming>();
  _director->_player = _farmer;
  movement._camera = AddFollowingCamera(root, *_director, *_arrow);
  _farmer->Add<KeepThePaceAsSeen>()._movement = movement;
  movement._joystick = AddFarmingUi(root);
}

ObjectTemplate FarmKit::RawItem() const {
  return {"Raw item", [mesh = _trade.raw](Object& item) { ShowMesh(item, mesh); }};
}

void FarmKit::Name(FarmingPhase& step, FarmingTypePhase id) const {
  step._eventAnalitycsID = id;
  step._farmingType = static_cast<FarmingType>(_trade.resource);
}

float FarmKit::LoadedHeight(bool products, int count) const {
  const auto& backpack = _farmer->Get<Backpack>();
  const auto& slots = products ? backpack._boardPoints : backpack._logPoints;
  const std::size_t carried = count < 0 ? slots.size() : std::min<std::size_t>(count, slots.size());
  if (carried == 0) return 0;
  const float item = (products ? _trade.product : _trade.raw)->bounds.Size().y;
  float top = kFarmerHeight;
  for (std::size_t slot = 0; slot < carried; ++slot) {
    top = std::max(top, slots[slot]->Position().y - _farmer->Position().y + item / 2);
  }
  return top;
}

void FarmKit::AddStep(FarmingPhase& step, FarmingTypePhase id) {
  Name(step, id);
  _director->_farmingPhases.emplace_back(step);
}

void FarmKit::PointAt(NavigateObject& target) {
  _arrow->_navigateTo.emplace_back(target);
}

ProcessingMachine& FarmKit::AddWorks() {
  const Vec3 raw = _trade.raw->bounds.Size(), product = _trade.product->bounds.Size();
  const auto onBelt = [](float x, Vec3 item) { return Vec3(x, farm::kBeltHeight + item.y / 2, 0); };
  constexpr float kBeltEnd = farm::kBeltReach - 0.6F;

  auto& input = AddZoneStep<DropPlace>(_root, "Input", farm::kInputZone, LoadedHeight(false));
  const Vec3 intake = farm::kMachine + onBelt(-kBeltEnd, raw) - farm::kInputZone;
  for (int i = 0; i < _trade.count; ++i) input._startLogPoints.emplace_back(input.GetObject().AddChild("Slot", intake));
  AddStep(input);
  auto& fed = input.GetObject().Get<NavigateObject>();
  PointAt(fed);

  Object& works = _root.AddChild("Machine", farm::kMachine);
  auto& machine = works.Add<ProcessingMachine>();
  machine._dropPlace = input;
  machine._finishLogPoint = works.AddChild("Mouth", onBelt(-0.2F, raw));
  machine._boardStartPoint = works.AddChild("Outlet", onBelt(0.2F, product));
  machine._boardFinishPoint = works.AddChild("End of the belt", onBelt(kBeltEnd, product));
  // Each product is picked up around the middle of the pile, whichever slot it comes to lie in, so that the pile goes
  // all at once: reached around each product's own slot, a farmer at the edge of the ring took the nearest and waited
  // with the rest still on the pile.
  machine._resourcesPrefab = {
      "Product", [mesh = _trade.product, maker = Ref(machine), made = std::make_shared<int>(0)](Object& item) {
        ShowMesh(item, mesh)->_tint = Vary(Color().Shaded(0.95F), item.Parent()->ChildCount());
        const auto& slots = maker->_collect->_boardPosition;
        const Vec3 toMiddle = -slots[*made % slots.size()]->LocalPosition() * Vec3(1, 0, 1);
        ++*made;
        AddStandingReach(item, kPickUpReach, 2 * kPickUpReach, 0, kFigureLean, 0, toMiddle);
        item.Add<Board>();
      }};
  AddStep(machine, FarmingTypePhase::PROCESS);
  // While the machine works, the ring where its products will lie says where to wait for them.
  Object& waiting = works.AddChild("Target", farm::kPile - farm::kMachine);
  auto& made = waiting.Add<DropLogsNavigate>();
  Object& waitingZone = AddZone(waiting, kZoneRadius);
  waitingZone.SetActive(false);
  fed.OnCompleteNavigate.Add(waitingZone, [&waitingZone] { waitingZone.SetActive(true); });
  HideOn(made.OnCompleteNavigate, waitingZone);
  PointAt(made);

  AddModel(_root, "Pallet", CachedModel("Pallet", ModelPallet), farm::kPile);
  Object& pile = _root.AddChild("Pile", farm::kPile);
  machine._collect = pile.Add<Collect>();
  machine._collect->_boardPosition = AddStack(pile, kPalletHeight, product, _trade.count);
  AddStep(*machine._collect);
  auto& pickUp = pile.Add<CollectBoardsNavigate>();
  HideOn(pickUp.OnCompleteNavigate, AddZone(pile, kZoneRadius));
  PointAt(pickUp);

  AddTable();
  AddExit();
  return machine;
}

void FarmKit::AddTable() {
  Object& place = _root.AddChild("Table", farm::kTable);
  auto& table = place.Add<Table>();
  table._resourcesID = _trade.resource;
  table._resourcesPoints = AddStack(place, kTableHeight, _trade.product->bounds.Size(), _trade.count);
  table._table = place.AddChild("Stand");
  SpringUp(AddModel(*table._table, "Model", CachedModel("Delivery table", ModelTable)));
  AddObstacle(*table._table, 1);
  table._textBoards = AddPlaceTag(table._table->AddChild("Count", {-0.3F, 2.6F, 0.4F}), IconOf(_trade.resource));

  Object& zone = place.AddChild("Stock", farm::kTableZone - farm::kTable);
  AddReach(zone, kZoneRadius, 0, LoadedHeight(true));
  table._stock = zone.Add<TriggerHandler>();
  HideOn(table.OnCollectFinish, AddZone(zone, kZoneRadius));
  AddStep(table, FarmingTypePhase::STOCK);
  auto& stock = zone.Add<DropBoardsNavigate>();
  PointAt(stock);
  // The table with its count above it.
  constexpr Vec3 kStand{1, 2.9F, 0.7F};
  _root.FindInChildren<FrameTheWayAhead>()->_alongside.emplace_back(
      stock, Bounds{farm::kTable - Vec3(kStand.x, 0, kStand.z), farm::kTable + kStand});
}

void FarmKit::AddExit() {
  auto& exit = AddZoneStep<Exit>(_root, "Exit", farm::kExit);
  exit._farming = static_cast<FarmingTypeEventID>(_trade.resource);
  AddWayOutSign(exit.GetObject());
  AddStep(exit, FarmingTypePhase::EXIT);
  PointAt(exit.GetObject().Get<NavigateObject>());
}

}  // namespace scenes
