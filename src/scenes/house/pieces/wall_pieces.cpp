/*
 * Builds the walls of both storeys. For each side, WallsPiece sets up a sleeping stage with its
 * trowel, a drop animation on the same object for the bricks not laid by hand, and a finished copy
 * that stands afterwards. UpperStoreyPiece then raises its walls in rows, one course of one side
 * at a time. It takes its brick from the walls below, so WallsPiece has to build first. Both
 * storeys find a wall's chosen look under the same save id, which comes from the side's number.
 */
#include "scenes/house/pieces/wall_pieces.h"

#include <string>

#include "engine/render/particle_system.h"
#include "game/building/framework/saver_phase.h"
#include "game/building/house/house.h"
#include "game/building/house/house_animation.h"
#include "game/building/utilities/timer_building.h"
#include "game/building/walls/bricks_provider.h"
#include "game/building/walls/wall_animation_brick.h"
#include "game/core/looks/look_appliers.h"
#include "game/farming/inventory/inventory_item.h"
#include "scenes/house/house_site.h"
#include "scenes/house/look_catalog.h"
#include "scenes/house/pieces/brick_looks.h"
#include "scenes/house/pieces/laid_brick.h"
#include "scenes/house/pieces/trough_place.h"
#include "scenes/house/sound_cue.h"
#include "scenes/house/tool_choice.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;

namespace {

/// From the lintels up, everything drops into place however many lines are laid by hand.
constexpr int kLintelCourse = 7;
// The upper storey's rows use this offset too, so a change here shows in both animations.
constexpr float kDropHeight = 1.6F;
constexpr float kDropTime = 0.4F;
constexpr float kDropInterval = 0.22F;

// Counts from 1 and goes into the save ids: reordering Side would give saved looks to other walls.
int WallId(Side side) {
  return static_cast<int>(side) + 1;
}

/// The first wall's key, or that many further on.
template <class Key>
Key KeyOf(Key first, Side side) {
  // Needs the keys of the walls to follow one another in the order of Side: a side of value 2
  // takes WALL_1 + 2, which is WALL_3.
  return static_cast<Key>(static_cast<int>(first) + static_cast<int>(side));
}

// The list must not be empty, and its first item must be a brick.
const ObjectTemplate& FirstLook(const std::vector<Ref<ItemSelect>>& looks) {
  return looks.front().As<ItemSelectBrick>()->PrefBrick();
}

// Called for both storeys with the same side, so an upper wall wears the look chosen for the wall
// below it.
WallConsumerLoad& AddApplier(Object& finished, Side side) {
  auto& applier = finished.Add<WallConsumerLoad>();
  applier._idSave = WallStage::LookSaveId(WallId(side));
  return applier;
}

// Lists the brick with the applier as well, which is how a look chosen later reaches it. Until
// then it shows the given mesh.
MeshRenderer& AddFinishedBrick(Object& space, WallConsumerLoad& applier, const Brickwork& work, const Stretch& place,
                               const MeshPtr& look) {
  MeshRenderer& brick = work.AddBrick(space, place, place.Foot(), look);
  brick.GetObject().SetTag(std::string(RandBricksColor::kBrick));
  applier._meshes.emplace_back(brick);
  return brick;
}

/// Fills the wall's two spaces, the one that is built and the one that stands afterwards, with the same bricks.
void AddBricks(const BrickLaying& laying, Object& finished, WallConsumerLoad& applier) {
  Ref<Brick> last;
  for (int course = 0; course < kCoursesPerStorey; ++course) {
    laying.work.AddJoints(finished, course);
    laying.work.AddLintels(finished, course);
    for (const Stretch& place : laying.work.BricksOf(course)) {
      // The brick to lay is given its finished twin, made from the same stretch, so the two spaces
      // cannot differ.
      last = AddBrickToLay(laying, place, AddFinishedBrick(finished, applier, laying.work, place, laying.look));
      // Courses 0 to 6 can be laid by hand. Only these get an outline, since the ones above just
      // drop.
      last->_isPlacedManually = course < kLintelCourse;
      if (last->_isPlacedManually) OutlineWhenDue(*last);
    }
  }
  // The lintels come down with the top line, as a part of its last brick.
  Object& lintels = last->GetObject().AddChild("Lintels", -last->GetObject().LocalPosition());
  // The child's offset cancels the brick's own position, because the lintels are modelled in the
  // wall's space.
  laying.work.AddLintels(lintels, kLintelCourse);
  lintels.SetActive(false);
  // Shows the lintels at the brick's first change of state, whichever it is. Later changes only
  // repeat it.
  last->StateChanged.Add(lintels, [&lintels] { lintels.SetActive(true); });
}

ParticleSystem& AddDust(Object& parent) {
  auto& dust = parent.AddChild("Brick dust").Add<ParticleSystem>();
  dust._settings = PuffParticles(palette::kCream);
  dust._settings.size = 0.09F;
  return dust;
}

// Leaves half a cell free at both ends of the wall and two courses above it.
Shot DropShot(const WallFrame& frame) {
  const Vec3 left = frame.At(-0.5F, 0);
  return {.work = Bounds{left, left}.Including(frame.At(static_cast<float>(frame.cells) + 0.5F, kCoursesPerStorey + 2)),
          .yaw = frame.yaw - 16,
          .pitch = 26};
}

// Shares the wall stage's object. The wall's id must already be set, as the save key is made from
// it.
WallAnimationBrick& AddDrop(HouseSite& site, WallStage& wall, Side side, ParticleSystem& dust) {
  auto& drop = site.AddPhaseOn<WallAnimationBrick>(wall.GetObject(), KeyOf(TypePhaseKey::WALL_ANIMATION_1, side));
  drop._stage = wall;
  drop._prepareBricksOnStart = true;
  drop._startYOffsetBrick = kDropHeight;
  drop._timeAnimation = kDropTime;
  drop._delayBetweenBrick = kDropInterval;
  // A puff at the brick's face, half a cell from its middle, where the wall does not hide it.
  drop.BrickLanded.Add(dust,
                       [&dust](Brick& brick) { dust.EmitAt(brick.GetObject().ToWorld(-kForward * kCell / 2.0F), 1); });
  Frame(site, drop, DropShot(site.Shape().Wall(side)));
  site.Store(drop, WallStage::SaverKey(wall._wallId));
  return drop;
}

// Does nothing in a house without the trough.
void ClearTroughAfter(HouseSite& site, WallStage& wall) {
  const Ref<Object> trough = site.Root().FindChild(kFullTroughName);
  if (!trough) return;
  wall.OnCompleteCallback().Add(*trough, [trough] { PopOut(*trough); });
  // On the switcher's list too, so that its going does not hang on the completion callback alone.
  wall.GetObject().Get<SwitcherObject>()._objectsToDisable.push_back(trough);
}

}  // namespace

// Without "choice" one look serves the whole house, and without "steering" the trowel is dragged
// freely.
WallsPiece::WallsPiece(const ContentNode& entry, const HouseShape& shape)
    : _shape(shape),
      _looks(Looks().Read(entry["looks"], kBrickFamily)),
      _choosesEachWall(entry.Has("choice") && entry["choice"].Choice<bool>({{"house", false}, {"wall", true}})),
      _steering(entry.Has("steering") ? entry["steering"].Choice<TrowelSteering>({{"drag", TrowelSteering::kDrag},
                                                                                  {"slide", TrowelSteering::kSlide},
                                                                                  {"glide", TrowelSteering::kGlide},
                                                                                  {"hold", TrowelSteering::kHold}})
                                      : TrowelSteering::kDrag),
      _offersTrowel(entry["choose_trowel"].Flag(false)) {
  // A new option has to be added to this list too, or entries that use it are refused.
  entry.AllowOnly({"kind", "looks", "choice", "steering", "choose_trowel"});
}

void WallsPiece::Build(HouseSite& site) const {
  site.Root().Add<RandBricksColor>();
  AddToolChoice(site, TypeSwitcherTool::PUTTY_KNIFE, kTrowelFamily, Looks().All(kTrowelFamily), TroughShot(_shape),
                !_offersTrowel);
  for (const Side side : kAllSides) AddWall(site, side);
}

void WallsPiece::AddWall(HouseSite& site, Side side) const {
  auto& wall = site.AddPhase<WallStage>(KeyOf(TypePhaseKey::WALL_1, side), KeyOf(TypeEventID::WALL_1, side));
  // Set before the trowel and the drop are added, since both read it.
  wall._wallId = WallId(side);
  wall._dataAssets = {._reward_key_event = std::string(kBrickFamily),
                      ._selectionID = std::string(events::kSelectedWallBrick),
                      ._items = _looks};
  // It sleeps until its turn.
  Object& object = wall.GetObject();
  object.SetActive(false);
  object.Add<BricksProvider>();
  object.Add<InventoryItem>();

  const Brickwork work(_shape, side);
  const WallFrame& frame = work.Frame();
  const MeshPtr look = MeshOf(FirstLook(_looks));
  // The line lies along the first course and stops half a cell short of the wall's far end.
  AddTrowel(site, wall,
            {.from = frame.At(0, 0),
             .to = frame.At(static_cast<float>(frame.cells) - 0.5F, 0),
             .yaw = frame.yaw,
             .steering = _steering,
             .brick = look});

  ParticleSystem& dust = AddDust(object);
  // The finished copy belongs to the drop and not to the laying, because the wall is whole only
  // once the upper courses are down.
  Object& finished = site.AddFinished(AddDrop(site, wall, side, dust), GroupOf(side, 0));
  AddBricks({work, work.AddSpace(object, "Bricks"), look, dust}, work.AddSpace(finished, "Bricks"),
            AddApplier(finished, side));
  // The trough serves each wall in turn, so only the last one may clear it away.
  if (side == kAllSides.back()) ClearTroughAfter(site, wall);
}

void WallsPiece::AddToMapModel(MeshBuilder& model, const Land& land) const {
  for (const Side side : kAllSides) {
    // Falls back to the first look while none has been chosen for this wall.
    const MeshPtr brick = MeshOf(ChosenLook(land, WallStage::LookSaveId(WallId(side)), FirstLook(_looks)));
    // The map takes just the colour of the mesh's first vertex, so a brick of several colours
    // shows as one there.
    Brickwork(_shape, side).ModelForMap(model, brick->vertices.front().color);
  }
}

std::vector<PieceOffer> WallsPiece::Offers() const {
  std::vector<PieceOffer> offers;
  for (const Side side : kAllSides) {
    // For a single choice, only the first side passes, while the list is still empty, and the
    // offer carries that wall's key.
    if (_choosesEachWall || offers.empty()) offers.push_back({KeyOf(TypePhaseKey::WALL_1, side), _looks});
  }
  return offers;
}

UpperStoreyPiece::UpperStoreyPiece(const ContentNode& entry, const HouseShape& shape) : _shape(shape) {
  entry.AllowOnly({"kind"});
  if (shape.storeys < 2) entry["kind"].Fail("needs a house of two storeys");
}

void UpperStoreyPiece::Build(HouseSite& site) const {
  // Includes inactive objects because the walls below sleep until their turn. At least one brick
  // must exist by now.
  const MeshPtr look = site.Root().FindInChildren<Brick>(Search::kIncludeInactive)->Model().SharedMesh();
  // Without a key it stays off the progress bar, where it would split the next floor's stage in two.
  Object& object = site.Root().AddChild("Upper walls");
  object.SetActive(false);
  object.Add<TimerBuilding>();
  AddSoundCue(object, SoundEvents::HOUSE_BUILDING_ANIMATION);
  auto& house = site.AddPhaseOn<House>(object, TypePhaseKey::EMPTY);
  house._showPopup = true;
  // Has to come before the stages are made: they take the camera that this sets up.
  Frame(site, house, {.work = _shape.Body(), .yaw = -30, .pitch = 26});
  site.Store(house, "UPPER_STOREY");

  auto& rise = AddChildPhase<HouseAnimation>(house, "Rows");
  rise._offsetBricks = kUp * kDropHeight;
  rise._delayRows = 0.07F;
  rise._timeMoveBrick = 0.55F;

  // The rows that rise are the ones that stay. Each is one course of one wall, so they spiral up around the house.
  Object& finished = site.AddFinished(house, HouseGroup::kUpperStorey);
  // The rows are children of the finished group, so it must be on while they move. Each row stays
  // hidden by itself until it is due.
  house._enableToStart.emplace_back(finished);
  std::vector<Ref<WallConsumerLoad>> appliers;
  // One for each side, all on the same object. They are looked up by the side's value later, so
  // kAllSides must list the sides in that order.
  for (const Side side : kAllSides) appliers.emplace_back(AddApplier(finished, side));
  // Each wall is a stage, with the rows it raises.
  std::vector<Ref<HouseStage>> stages;
  for (std::size_t wall = 0; wall < kAllSides.size(); ++wall) {
    auto& stage = object.AddChild("Wall stage").Add<HouseStage>();
    stage._pointCameraBrickPutt = house._camera->GetObject();
    stage._timeAnimationBrick = rise._timeMoveBrick;
    stages.emplace_back(stage);
  }
  house._stages = stages;
  house._currentStages = stages.front();
  // Courses are counted from the ground, so the upper storey starts where the lower one ends. With
  // the sides in the inner loop, a course goes around the house before the next begins.
  for (int course = kCoursesPerStorey; course < 2 * kCoursesPerStorey; ++course) {
    for (const Side side : kAllSides) {
      const Brickwork work(_shape, side);
      Object& row = work.AddSpace(finished, "Row");
      row.SetActive(false);
      HouseStage& stage = *stages[static_cast<std::size_t>(side)];
      // Kept from the side's lowest row, while the target below is overwritten on each course and
      // ends at the top row.
      if (!stage._pointStartMoveBrick) stage._pointStartMoveBrick = row;
      stage._pointTargetMovebrick = row;
      stage._refBrickComplete.emplace_back(row);
      for (const Stretch& place : work.BricksOf(course)) {
        AddFinishedBrick(row, *appliers[static_cast<std::size_t>(side)], work, place, look);
      }
      work.AddJoints(row, course);
      work.AddLintels(row, course);
      rise._rows.emplace_back(row);
      // Lets the switcher show the rows as well, since they start hidden.
      object.Get<SwitcherObject>()._objectsToEnable.emplace_back(row);
    }
  }
}

}  // namespace scenes
