#include "scenes/house/pieces/trees_piece.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "game/building/utilities/trigger_detector.h"
#include "game/building/yard/planting_tools.h"
#include "game/building/yard/tile_tree.h"
#include "game/building/yard/tree.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/looks/look_appliers.h"
#include "scenes/house/house_site.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/plants.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace palette;
using platform::ContentNode;
using Stage = TileTree::TypeStage;

namespace {

constexpr std::string_view kFamily = "tree";
constexpr std::array kTreeKeys{TypePhaseKey::TREE_1, TypePhaseKey::TREE_2};
constexpr float kGroundRadius = 0.9F;
constexpr float kHoleRadius = 0.7F;
constexpr int kPauseBetweenDigs = engine::kFramesPerSecond / 2;
/// Of the ring around the tree that is to be watered.
constexpr float kWateringReach = 0.85F;
/// The radius of the trigger that the tools' cursor carries: the rings under the tools are twice as wide.
constexpr float kToolReach = 0.1F;
/// The can waters as soon as the ring under it touches the tree's, lines and all, from where the two rings' middles are
/// this far apart.
constexpr float kWateringTouch = (kWateringReach + 2 * kToolReach) * (1 + kRingLine);
/// Just above the planting hole's rim.
constexpr float kRimHeight = 0.2F;
/// About four seconds of watering.
constexpr float kGrowthInAStep = 0.5F;
// From the middle of the hole.
constexpr Vec3 kHeapPlace{-1, 0, -0.65F};
constexpr Vec3 kSeedlingPlace{0, 1.15F, 0};
constexpr Vec3 kToolStart{0.7F, 0, -0.9F};
constexpr Bounds kToolRange{{-1.3F, 0, -1.5F}, {1.3F, 0, 0.5F}};
constexpr Bounds kView{{-1.4F, 0, -1}, {1.4F, 3, 0.6F}};

/// Starts the tools' cursor, and marks the moments at which the tree lands and is grown.
class PlantingCues : public Component {
 public:
  // Set by the scene.
  Ref<TileTree> _planting;
  Ref<BaseGameCursor> _cursor;
  Ref<ParticleSystem> _dust;
  Ref<ParticleSystem> _leaves;
  Ref<PlaySoundByTrigger> _landing;

 private:
  void OnStart() override { _cursor->StartHandler(); }

  void OnLateUpdate() override {
    const Stage stage = _planting->Stage();
    if (std::exchange(_shown, stage) == stage) return;
    if (stage == Stage::TREE_GROW) {
      _dust->Play();
      _landing->PlaySound();
    }
    if (stage == Stage::DONE) _leaves->Play();
  }

  Stage _shown = Stage::DIG_LAWN;
};

std::string SaveIdOf(TypePhaseKey key) {
  return std::string(PhaseKeyName(key)) + "_LOOK";
}

const ObjectTemplate& FirstLook(const std::vector<Ref<ItemSelect>>& looks) {
  return looks.front().As<ItemSelectObject>()->PrefObject();
}

/// Earthwork that lies hidden just under the lawn until its blend shape raises it.
MeshPtr Earthwork(const std::string& name, const ModelRecipe& recipe) {
  return CachedModel(name, [&](MeshBuilder& model) {
    MeshBuilder raised;
    recipe(raised);
    model.Add(raised, {.at = -kUp * 0.006F, .scale = {0.4F, 0.005F, 0.4F}}).BlendTo(raised);
  });
}

/// The lawn is solid, so the hole is a dark hollow within a raised rim.
MeshPtr HoleModel() {
  return Earthwork("Planting hole", [](MeshBuilder& hole) {
    constexpr Color kDepths = Color::Hex(0x4A3428);
    hole.Lathe({{kHoleRadius + 0.12F, 0}, {kHoleRadius - 0.06F, 0.17F}, {kHoleRadius - 0.18F, 0.17F}}, kSoil, {}, 11)
        .Flat();
    hole.Lathe({{kHoleRadius - 0.18F, 0.17F}, {kHoleRadius - 0.3F, 0.04F}, {0, 0.04F}}, kSoil, {}, 11)
        .Gradient(kDepths, kDarkWood);
    hole.Blob(0.1F, kDarkWood, {.at = {kHoleRadius + 0.08F, 0.05F, 0}}).Around(5);
    hole.All().Jitter(0.02F);
  });
}

MeshPtr HeapModel() {
  return Earthwork("Soil heap", [](MeshBuilder& heap) {
    heap.Lathe({{0.56F, 0}, {0.38F, 0.27F}, {0.16F, 0.48F}, {0, 0.52F}}, kSoil, {}, 8)
        .Jitter(0.04F)
        .Gradient(kDarkWood, kSoil);
  });
}

/// Hangs below the seedling, and so goes into the ground with it.
MeshPtr RootBallModel() {
  return CachedModel("Root ball", [](MeshBuilder& ball) {
    ball.Lathe({{0, -0.44F}, {0.2F, -0.4F}, {0.29F, -0.25F}, {0.2F, -0.1F}, {0.08F, -0.05F}, {0, -0.01F}}, kPaleWood)
        .Flat()
        .ShadeFoot();
    ball.Torus(0.12F, 0.025F, kRed, {.at = -kUp * 0.06F});
  });
}

TriggerDetectorPiece& AddZone(Object& parent, Vec3 at, float radius) {
  Object& zone = parent.AddChild("Zone", at);
  AddToolTrigger(zone, radius);
  return zone.Add<TriggerDetectorPiece>();
}

/// Stabs, levers, and throws the soil toward the heap.
AnimationClip DigClip() {
  return AnimationClip(0.9F)
      .Move("Blade", {{0, kZero},
                      {0.15F, {0.05F, 0.25F, 0}},
                      {0.32F, {-0.1F, -0.45F, 0}, Ease::kInQuad},
                      {0.5F, {-0.1F, -0.3F, 0}},
                      {0.75F, {-0.55F, 0.45F, 0}},
                      {1, kZero}})
      .Turn("Blade", {{0, kZero}, {0.32F, {0, 0, 10}}, {0.55F, {0, 0, -30}}, {0.75F, {0, 0, -52}}, {1, kZero}})
      .Event(0.68F, [](Object& shovel) { shovel.FindInChildren<ParticleSystem>()->Play(); })
      .Event(1, &Shovel::DigComplete);
}

void AddShovel(TileTree& planting, Object& cursor) {
  Object& object = cursor.AddChild("Shovel");
  Object& blade = object.AddChild("Blade", kUp * 0.25F);
  blade.SetLocalRotation(FromEuler({0, 0, -18}));
  AddModel(blade, "Model", ShovelModel(), kZero, {0, 205, 0});
  ParticleSettings soil = DebrisParticles(kSoil);
  soil.direction = Normalized({-0.45F, 1, -0.1F});
  soil.spread = 22;
  AddParticles(object.AddChild("Soil", Vec3{-0.4F, 0.5F, 0}), soil);

  auto& shovel = object.Add<Shovel>();
  shovel._audioSource = AddAudioSourceComponent(object);
  shovel._anim = object.Add<Animator>()
                     .AddState("Idle")
                     .AddState("Dig", DigClip())
                     .AddTransition({.from = "Idle", .to = "Dig", .when = Condition::Trigger(std::string(Shovel::DIG))})
                     .AddTransition({.from = "Dig", .to = "Idle", .afterClip = true});
  planting._shovel = shovel;
  planting._shovelRender = object;
}

constexpr float kCanScale = 0.75F;
constexpr float kCanYaw = -55;
/// Above the point that its water falls on.
constexpr float kCanHover = 0.75F;
/// Of its body, above the point that its water falls on.
constexpr float kCanMiddle = kCanHover + kCanScale * 0.3F;

/// Where the can stands, from the point that its water falls on, with its rose straight above that point.
Vec3 CanPlace() {
  // Halfway through the pour, as the animation tilts the can.
  constexpr float kPouringTilt = 31.5F;
  const Vec3 rose = AngleAxis(kCanYaw, kUp) * (AngleAxis(kPouringTilt, kRight) * kWateringCanRose) * kCanScale;
  return {-rose.x, kCanHover, -rose.z};
}

/// The ground that `shot` sees the can's body over, from the point that its water falls on: seen at a slant, a can
/// that hovers stands over ground farther off than what lies under it.
Vec3 GroundSeenUnderCan(const Shot& shot) {
  const Vec3 ahead = shot.Rotation() * kForward;
  const Vec3 flatAhead = Normalized(ahead * Vec3(1, 0, 1));
  return CanPlace() * Vec3(1, 0, 1) + flatAhead * (kCanMiddle / std::tan(glm::radians(shot.pitch)));
}

/// It hovers just beside the cursor, with its rose straight above it, and its water falls on the cursor: a player who
/// holds the can over the tree sees the water fall there, and waters it. It also waters when `shot` shows the can
/// itself over the tree, as the words ask: a newcomer held it so, with its water falling short of the ring.
void AddWaterCan(TileTree& planting, Object& cursor, const Shot& shot) {
  Object& object = cursor.AddChild("Watering can", CanPlace());
  object.SetLocalScale(kZero);
  Object& body = AddModel(object, "Can", WateringCanModel(), kZero, {0, kCanYaw, 0});
  body.SetLocalScale(Vec3(kCanScale));
  AddToolTrigger(object.AddChild("Seen over", GroundSeenUnderCan(shot) - CanPlace()), kToolReach);
  ParticleSettings water = SplashParticles(kWater);
  // Out of the tilted rose and down, so that it lands within the small ring under it.
  water.direction = Normalized({0, -0.45F, 1});
  water.spread = 12;
  water.rate = 130;
  water.speed = 0.8F;
  water.size = 0.085F;

  const std::string pours(WaterCan::WATER_FALL);
  auto& can = object.Add<WaterCan>();
  can._emiter = AddParticles(body.AddChild("Water", kWateringCanRose), water);
  can._audioSource = AddAudioSourceComponent(object);
  const AnimationClip pour =
      AnimationClip(0.9F).Looping().Turn("Can", {{0, {28, 0, 0}}, {0.5F, {35, 0, 0}}, {1, {28, 0, 0}}});
  can._anim = object.Add<Animator>()
                  .AddState("Idle")
                  .AddState("Pour", pour)
                  .AddTransition({.from = "Idle", .to = "Pour", .when = Condition::IsTrue(pours), .fade = 0.2F})
                  .AddTransition({.from = "Pour", .to = "Idle", .when = Condition::IsFalse(pours), .fade = 0.2F});
  planting._waterCan = can;
  planting._waterCanRender = object;
}

void AddSeedling(TileTree& planting, Object& spot, const MeshPtr& untilChosen) {
  Object& object = spot.AddChild("Tree", kSeedlingPlace);
  AddModel(object, "Root ball", RootBallModel());
  planting._treeTrigger = AddZone(object, kZero, kWateringTouch - kToolReach);
  auto& tree = object.Add<Tree>();
  tree._targetMove = spot;
  tree._skinMashRend = AddModel(object, "Model", untilChosen).Get<MeshRenderer>();
  tree._colliderMoveDrag = object.Add<BoxCollider>(Vec3(1.7F, 2.6F, 1.2F), kUp * 0.3F).AsTrigger();
  tree._colliderTrigger = planting._treeTrigger->Collider();
  planting._tree = tree;
}

void AddGround(TileTree& planting, Object& spot) {
  planting._lawnSkinn = AddModel(spot, "Hole", HoleModel()).Get<MeshRenderer>();
  planting._hillSkinn = AddModel(spot, "Heap", HeapModel(), kHeapPlace).Get<MeshRenderer>();
  // The shovel digs as soon as the ring drawn under it touches the hole's ring, which is as wide as the hole: its
  // trigger is half as wide as its ring, and the zone makes up the other half and the breadth of the two rings' lines.
  constexpr float kLines = kRingLine * (kHoleRadius + 2 * kToolReach);
  planting._lawnTrigger = AddZone(spot, kZero, kHoleRadius + kToolReach + kLines);
  planting._hillTrigger = AddZone(spot, kHeapPlace, kHoleRadius / 2);
  planting._ui = spot.AddChild("Dig here");
  AddRing(*planting._ui, kUp * 0.03F, kHoleRadius);
  AddMarker(*planting._ui, kUp * 0.3F);
  AddDragHint(*planting._ui);
}

void AddCues(TileTree& planting, Object& spot, BaseGameCursor& cursor, const Shot& shot) {
  auto& cues = spot.Add<PlantingCues>();
  cues._planting = planting;
  cues._cursor = cursor;
  cues._landing = spot.Add<PlaySoundByTrigger>();
  cues._landing->_soundEvent = SoundEvents::INTERIOR_ITEM_PLACING;
  cues._landing->_soundSequenceDelay = 0.5F;
  ShowWhile(AddMarker(spot, kSeedlingPlace + kUp * 1.05F, 0.7F), [tree = planting._tree] { return tree->AwaitsTap(); });
  // The first dig takes the spot's ring and arrow away for good; a player who stops short of the third, or holds the
  // shovel beside the hole, is shown again where it digs. It stays away while the shovel digs, and between its digs.
  Object& digOn = spot.AddChild("Dig on here");
  AddRing(digOn, kUp * 0.03F, kHoleRadius);
  AddMarker(digOn, kUp * 0.3F);
  ShowWhile(digOn, [phase = Ref(planting), idle = 0]() mutable {
    idle = phase->_shovel->IsDigging() ? 0 : idle + 1;
    return phase->Stage() == Stage::DIG_LAWN && phase->LawnProgress() > 0 && idle > kPauseBetweenDigs;
  });
  // Seen from above at a slant, the shovel's blade stands over ground nearer the camera than the point that digs, so a
  // blade held over the ring dug nothing; a small ring on the ground shows the point, as the can's does below.
  Object& digsHere = AddRing(cursor.GetObject(), kUp * 0.03F, kToolReach * 2);
  digsHere.SetName("Digs here");
  ShowWhile(digsHere, [phase = Ref(planting)] { return phase->Stage() == Stage::DIG_LAWN; });
  const auto watering = [phase = Ref(planting)] { return phase->Stage() == Stage::TREE_GROW; };
  Object& waterHere = AddRing(spot, kUp * 0.03F, kWateringReach);
  waterHere.SetName("Water here");
  ShowWhile(waterHere, watering);
  // The can hovers just beside where its water falls, which a small ring shows, above the hole's rim; the hand brings
  // that ring against the tree's, or, once it is there, holds still.
  Object& watersHere = AddRing(cursor.GetObject(), kUp * kRimHeight, kToolReach * 2);
  watersHere.SetName("Waters here");
  ShowWhile(watersHere, watering);
  const auto toolAt = [cursor = Ref(cursor)] { return std::optional(cursor->GetObject().Position()); };
  const auto treeAt = [tree = planting._tree] { return std::optional(tree->GetObject().Position()); };
  const auto overTheTree = [toolAt, treeAt, seen = GroundSeenUnderCan(shot)] {
    const Vec3 apart = (*toolAt() - *treeAt()) * Vec3(1, 0, 1);
    return glm::length(apart) < kWateringTouch || glm::length(apart + seen) < kWateringTouch;
  };
  AddIdleHint(spot, {.at = kUp * 0.3F, .gesture = Gesture::kHold, .due = [=] { return watering() && overTheTree(); }});
  AddIdleHint(
      spot,
      {.gesture = Gesture::kDrag, .due = [=] { return watering() && !overTheTree(); }, .over = treeAt, .from = toolAt});
  ParticleSettings dust = PuffParticles(kSoil);
  dust.area = {2, 0.2F, 1};
  dust.burst = 24;
  cues._dust = AddParticles(spot.AddChild("Dust", kHeapPlace / 2.0F + kUp * 0.2F), dust);
  ParticleSettings leaves = ClippingParticles(kLime);
  leaves.rate = 0;
  leaves.burst = 40;
  leaves.area = Vec3(2);
  leaves.spread = 180;
  leaves.gravity = 2;
  leaves.lifetime = 0.85F;
  cues._leaves = AddParticles(spot.AddChild("Leaves", kUp * 2.2F), leaves);
}

/// Words for a tool that works only while the finger is down, once the finger has been up a second in `stage`. They
/// hang on the tree's workplace, which wakes with its phase: the tree is in `DIG_LAWN` from the house's first step.
void AddHoldWords(TileTree& planting, Object& spot, Stage stage, std::string words) {
  constexpr int kLetGo = engine::kFramesPerSecond;
  AddCaptionWhile(spot, std::move(words), [phase = Ref(planting), stage, up = 0]() mutable {
    up = Input().PointerHeld() ? 0 : up + 1;
    return phase->Stage() == stage && up > kLetGo;
  });
}

/// The shovel digs, and the can waters, only while the finger is down, and past the first house no hand shows the
/// hold. A hand play let go with the hole half dug and waited; half watered, the tree already looks grown, and two
/// hand plays let go and waited by a tree that still had to grow. The can stays where the drag that set the tree in
/// its hole left it, often beside the ring, where a finger held still waters nothing.
void AddToolWords(TileTree& planting, Object& spot) {
  AddHoldWords(planting, spot, Stage::DIG_LAWN, "Hold the shovel over the ring to dig");
  AddHoldWords(planting, spot, Stage::TREE_GROW, "Hold the can over the ring");
  // The shovel waits just beside the ring, where seen at a slant its blade already stands over it: a hand play held it
  // still there and waited, with nothing dug and, the finger being down, no words. A second held without a dig says so.
  constexpr int kHeldInVain = engine::kFramesPerSecond;
  AddCaptionWhile(spot, "Drag the shovel into the ring", [phase = Ref(planting), held = 0]() mutable {
    const bool trying = phase->Stage() == Stage::DIG_LAWN && Input().PointerHeld() && !phase->_shovel->IsDigging();
    held = trying ? held + 1 : 0;
    return held > kHeldInVain;
  });
}

void AddWork(HouseSite& site, TileTree& planting, Vec3 at, const MeshPtr& untilChosen) {
  // Seen from the path, looking out toward the yard's corner: the house stands beside the tree, not behind it, and the
  // view takes in the lawn that it grows on, on the house's side too.
  constexpr float kTowardTheHouse = 1.4F;
  constexpr float kTurn = 32;
  const float outward = at.x > 0 ? 1.0F : -1.0F;
  const Vec3 reach = kRight * (kTowardTheHouse * outward);
  const Bounds seen{glm::min(kView.min, kView.min - reach) + at, glm::max(kView.max, kView.max - reach) + at};
  // The house takes the room that the tree leaves: above it on a screen held upright, beside it on a wide one.
  const Shot shot{.work = seen, .yaw = kTurn * outward, .pitch = 30, .context = site.Shape().Outline()};
  Frame(site, planting, shot);
  Object& spot = AddWorkplace(planting);
  spot.SetLocalPosition(at);
  auto& cursor = AddDragCursor(site, spot, {.area = kToolRange, .start = kToolStart}, shot);
  AddToolTrigger(cursor.GetObject(), kToolReach);
  AddShovel(planting, cursor.GetObject());
  AddWaterCan(planting, cursor.GetObject(), shot);
  AddGround(planting, spot);
  AddSeedling(planting, spot, untilChosen);
  AddCues(planting, spot, cursor, shot);
  AddToolWords(planting, spot);
}

}  // namespace

TreesPiece::TreesPiece(const ContentNode& entry, const HouseShape& shape)
    : _looks(Looks().Read(entry["looks"], kFamily)) {
  entry.AllowOnly({"kind", "at", "looks"});
  const std::vector<ContentNode> spots = entry["at"].Items();
  if (spots.empty() || spots.size() > kTreeKeys.size()) entry["at"].Fail("must list one or two spots");
  for (const ContentNode& spot : spots) {
    constexpr float kCrownRadius = 1.3F;
    _plantings.push_back({kTreeKeys.at(_plantings.size()), ReadYardSpot(spot, shape, kCrownRadius), spot});
  }
}

void TreesPiece::Build(HouseSite& site) const {
  const MeshPtr untilChosen = MeshOf(FirstLook(_looks));
  for (const auto& [key, spot, field] : _plantings) {
    auto& planting = site.AddPhase<TileTree>(key, key == kTreeKeys[0] ? TypeEventID::TILE_TREE : TypeEventID::TREE);
    planting._showPopup = true;
    planting._speedProgress = kGrowthInAStep;
    planting._idSave = SaveIdOf(key);
    planting._dataSelect = {
        ._reward_key_event = std::string(kFamily), ._selectionID = std::string(PhaseKeyName(key)), ._items = _looks};
    AddWork(site, planting, spot, untilChosen);
    site.Store(planting);

    // This applier acts as it is enabled, so that the wrong tree never shows, not even for a frame.
    Object& finished = site.AddFinished(planting);
    auto& applier = finished.Add<SideWalkConsumerLoad>();
    applier._idSave = planting._idSave;
    applier._meshes = {AddModel(finished, "Tree", untilChosen, spot).Get<MeshRenderer>()};
  }
}

void TreesPiece::AddToMapModel(MeshBuilder& model, const Land& land) const {
  for (const Planting& planting : _plantings) {
    model.Add(MeshOf(ChosenLook(land, SaveIdOf(planting.key), FirstLook(_looks))), {.at = planting.spot});
  }
}

std::vector<PieceOffer> TreesPiece::Offers() const {
  std::vector<PieceOffer> offers;
  offers.reserve(_plantings.size());
  for (const Planting& planting : _plantings) offers.push_back({planting.key, _looks});
  return offers;
}

void TreesPiece::ClaimGround(Yard& yard) const {
  for (const Planting& planting : _plantings) {
    yard.Claim({"a tree", GroundAround(planting.spot, kGroundRadius), planting.field});
  }
}

void AddTreeLooks(LookCatalog& catalog) {
  constexpr std::array<std::string_view, kGardenTreeKinds> kNames{"apple", "cherry", "fir"};
  for (int kind = 0; const std::string_view name : kNames) {
    auto& item = catalog.Add<ItemSelectObject>(kFamily, name, events::kSelectedTree);
    item._prefObject = catalog.AddSaveable(item.ItemID(), [kind](Object& root) {
      ShowMesh(root, GardenTreeModel(kind));
      AddFingerHint(root, kZero).GetObject().SetActive(false);
    });
    item._iconPreview = MakePortrait(item._prefObject, {.yaw = 20, .pitch = 12});
    ++kind;
  }
}

}  // namespace scenes
