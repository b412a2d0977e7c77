/*
 * Builds a small wooden kennel with its dog and bowl, as a phase of work, as a finished copy and
 * as part of the map's model. Walls and Roof return parts already moved to the yard spot; the
 * drill's stages and the map model both use them, so the two stay alike. The bowl and the dog come
 * in a child phase of their own, scaled into place. Meshes that depend on nothing but constants
 * are cached by name, while walls and roof are made anew on each call.
 */
#include "scenes/house/pieces/dog_house_piece.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "game/building/house/animation_scale_build_phase.h"
#include "game/building/house/dog_house.h"
#include "game/building/utilities/object_translate.h"
#include "scenes/house/roof/drill_work.h"
#include "scenes/house/sound_cue.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace palette;

namespace {

constexpr float kRadius = 1.1F;
// The kennel stands at the back of its spot, with the dog before it.
constexpr Vec3 kKennel{0, 0, 0.35F};
constexpr Vec3 kDog{-0.5F, 0, -0.75F};
constexpr Vec3 kBowl{0.5F, 0, -0.75F};
// In the dog's own frame, as the tail is its child: +z is behind a dog that faces -z.
constexpr Vec3 kTailRoot{0, 0.12F, 0.26F};
constexpr float kDogYaw = -25;

constexpr Vec2 kHalf{0.6F, 0.62F};
constexpr float kDeck = 0.12F;
constexpr float kBoard = 0.24F;
constexpr int kBoardsHigh = 3;
// 0.12 + 0.24 * 3 = 0.84, the top of the boards. Gables, ridge and framing start from it, so they
// follow a change to the boards.
constexpr float kEaves = kDeck + kBoard * kBoardsHigh;
constexpr float kRise = 0.5F;
constexpr float kThickness = 0.07F;
constexpr float kDoorHalfWidth = 0.27F;
constexpr Color kFur = Color::Hex(0xE0A15F);

// Parts are modelled around the kennel's middle. The shift by kKennel is made here, so the spot
// has to come without it.
void AddAt(RoofParts& parts, const MeshBuilder& part, Vec3 spot) {
  AddParts(parts, {MeshBuilder().Add(part, {.at = spot + kKennel})});
}

MeshPtr DeckModel() {
  return CachedModel("Kennel deck", [](MeshBuilder& deck) {
    deck.BevelBox({2 * kHalf.x + 0.16F, kDeck, 2 * kHalf.y + 0.16F}, 0.03F, kDarkWood, {.at = kUp * (kDeck / 2)});
  });
}

/// Boards laid one above another from `from` to `to`.
MeshBuilder& AddBoards(MeshBuilder& wall, Vec3 from, Vec3 to) {
  for (int board = 0; board < kBoardsHigh; ++board) {
    const Vec3 up = kUp * (kDeck + kBoard * (static_cast<float>(board) + 0.5F));
    // Each board is 0.015 lower than its share of the height, which leaves a seam. The triangle
    // count grows with every board, so each varies its color by a different number.
    wall.Beam(from + up, to + up, {kThickness, kBoard - 0.015F}, Vary(kTimber, wall.TriangleCount(), 0.09F));
  }
  return wall;
}

// Gives four parts, in this order: the two sides, the back, and the front with its door toward -z.
RoofParts Walls(Vec3 spot) {
  const auto gable = [](MeshBuilder& wall, float z) {
    wall.Prism({2 * kHalf.x, kRise, kThickness}, kCream, {.at = {0, kEaves, z}});
  };
  RoofParts parts;
  for (const float x : {-kHalf.x, kHalf.x}) {
    MeshBuilder side;
    AddBoards(side, {x, 0, -kHalf.y}, {x, 0, kHalf.y});
    // One corner post at the back, mirrored to the front, so the end walls bring none of their
    // own.
    side.Block({0.12F, kEaves - kDeck, 0.12F}, kWhite, {.at = {x, kDeck, kHalf.y}}).MirrorZ();
    AddAt(parts, side, spot);
  }
  MeshBuilder back;
  gable(AddBoards(back, {-kHalf.x, 0, kHalf.y}, {kHalf.x, 0, kHalf.y}), kHalf.y);
  AddAt(parts, back, spot);

  MeshBuilder front;
  AddBoards(front, {kDoorHalfWidth, 0, -kHalf.y}, {kHalf.x, 0, -kHalf.y});
  // Only one half of the front is laid so far, from 0.27 to 0.6. All() takes those boards into the
  // mirroring along with the door post. The gable already spans both halves, so it comes after.
  front.Block({0.07F, kEaves - kDeck, 0.1F}, kWhite, {.at = {kDoorHalfWidth, kDeck, -kHalf.y}}).All().MirrorX();
  gable(front, -kHalf.y);
  // A bone over the door.
  const Vec3 bone{0.12F, kEaves + 0.17F, -kHalf.y - 0.05F};
  // The product drops the sideways 0.12, which is meant for the knobs alone: two at each end of
  // the bone.
  front.Box({0.26F, 0.06F, 0.04F}, kAccent, {.at = bone * Vec3(0, 1, 1)});
  for (const float y : {-0.035F, 0.035F}) front.Blob(0.05F, kAccent, {.at = bone + kUp * y}).MirrorX();
  AddAt(parts, front, spot);
  return parts;
}

RoofParts Roof(Vec3 spot, Color color) {
  constexpr int kRows = 3;
  constexpr float kOverhang = 1.25F;
  const float pitch = glm::degrees(std::atan2(kRise, kHalf.x));
  const float rowWidth = std::hypot(kRise, kHalf.x) * kOverhang / kRows;
  const float length = 2 * kHalf.y + 0.3F;
  const Vec3 ridge = kUp * (kEaves + kRise + 0.05F);
  RoofParts parts;
  for (const float side : {-1.0F, 1.0F}) {
    for (int row = 0; row < kRows; ++row) {
      // Where the row's middle lies, with 0 at the ridge and 1 above the wall: about 0.21, 0.63
      // and 1.04, so the lowest row hangs over the side.
      const float down = (static_cast<float>(row) + 0.5F) / kRows * kOverhang;
      // The slope is about 40 degrees. Lying 6 degrees flatter, each row keeps its lower edge
      // above the upper edge of the next.
      const Place place{.at = ridge + Vec3(side * kHalf.x, -kRise, 0) * down, .turn = {0, 0, -side * (pitch - 6)}};
      // Rows are 0.04 wider than their spacing, to overlap. The numbers for the shade run from -5
      // to -3 on one side and from 5 to 7 on the other, so no two boards share one.
      AddAt(parts,
            MeshBuilder().Box({rowWidth + 0.04F, 0.05F, length}, Vary(color, row + static_cast<int>(side) * 5), place),
            spot);
    }
  }
  const Vec3 end = kForward * (length / 2 + 0.03F);
  AddAt(parts, MeshBuilder().Rod(ridge - end, ridge + end, 0.07F, kWhite), spot);
  return parts;
}

/// Sitting, facing -z, without its tail.
MeshPtr DogModel() {
  return CachedModel("Dog", [](MeshBuilder& dog) {
    constexpr int kSides = 7;
    dog.Sphere(0.2F, kFur, {.at = {0, 0.27F, 0.05F}, .turn = {-20, 0, 0}, .scale = {1, 1.45F, 1.05F}}, kSides);
    dog.Blob(0.13F, kFur, {.at = {0.16F, 0.11F, 0.1F}, .scale = {0.8F, 1, 1.3F}}).Smooth().MirrorX();
    dog.Rod({0.09F, 0.3F, -0.1F}, {0.09F, 0.02F, -0.15F}, 0.05F, kFur).MirrorX();
    dog.Blob(0.065F, kWhite, {.at = {0.09F, 0.04F, -0.18F}}).Smooth().MirrorX();
    dog.Cylinder(0.135F, 0.05F, kRed, {.at = {0, 0.47F, -0.04F}, .turn = {-15, 0, 0}}, kSides);
    dog.Sphere(0.18F, kFur, {.at = {0, 0.64F, -0.08F}}, kSides);
    dog.Blob(0.11F, kWhite, {.at = {0, 0.59F, -0.23F}, .scale = {1, 0.8F, 1.1F}}).Smooth();
    dog.Blob(0.04F, kInk, {.at = {0, 0.63F, -0.34F}});
    dog.Blob(0.028F, kInk, {.at = {0.075F, 0.71F, -0.225F}}).MirrorX();
    dog.Blob(0.12F, kDarkWood, {.at = {0.18F, 0.62F, -0.05F}, .turn = {0, 0, 18}, .scale = {0.4F, 1.2F, 0.8F}})
        .Smooth()
        .MirrorX();
  });
}

// Swings 70 degrees on from the angle that the object starts at, and back again, without end. The
// tail starts at -35, so it wags evenly between -35 and 35; the two numbers have to change
// together.
class Wagging : public Component {
  void OnStart() override {
    RotateBy(GetObject(), {0, 70, 0}, 0.18F, Space::kLocal)
        .SetEase(Ease::kInOutSine)
        .SetLoops(Tween::kForever, Tween::Loop::kYoyo);
  }
};

Object& AddDog(Object& parent, Vec3 spot) {
  Object& dog = AddModel(parent, "Dog", DogModel(), spot + kDog, kUp * kDogYaw);
  const MeshPtr tail = CachedModel(
      "Dog tail", [](MeshBuilder& model) { model.Tube({kZero, {0, 0.06F, 0.14F}, {0, 0.24F, 0.22F}}, 0.035F, kFur); });
  AddModel(dog, "Tail", tail, kTailRoot, {0, -35, 0}).Add<Wagging>();
  return dog;
}

Object& AddBowl(Object& parent, Vec3 spot) {
  const MeshPtr bowl = CachedModel("Dog bowl", [](MeshBuilder& model) {
    model.Frustum(0.2F, 0.16F, 0.11F, kBlue).Disc(0.13F, kSoil, {.at = kUp * 0.115F});
  });
  return AddModel(parent, "Bowl", bowl, spot + kBowl);
}

}  // namespace

// _spot is read through _field, so the class has to go on declaring _field first: members are
// initialized in that order.
DogHousePiece::DogHousePiece(const platform::ContentNode& entry, const HouseShape& shape)
    : _field(entry["at"]), _spot(ReadYardSpot(_field, shape, kRadius)), _roofColor(ReadColor(entry["color"], kRed)) {
  entry.AllowOnly({"kind", "at", "color"});
}

void DogHousePiece::Build(HouseSite& site) const {
  const Bounds ground = GroundAround(_spot, kRadius);
  const Shot shot{.work = ground.Including(ground.max + kUp * (kEaves + kRise)), .yaw = -20, .pitch = 34};
  DrillGround where = DrillGround::OnFloor(shot, kEaves, 0.8F);
  where.group = HouseGroup::kGround;
  where.speedField = "dogHouse";

  auto& kennel = site.AddPhase<DogHouse>(TypePhaseKey::DOG_HOUSE, TypeEventID::DOG_HOUSE);
  kennel._showPopup = true;
  DrillWork work(site, where, kennel);
  work.AddStage(kennel, Walls(_spot), DrillWork::Arrival::SCALE, TypePhaseKey::DOG_HOUSE_FIRST);
  work.AddStage(kennel, Roof(_spot, _roofColor), DrillWork::Arrival::UP_OFFSET, TypePhaseKey::DOG_HOUSE_LAST);

  Object& object = kennel.GetObject();
  const Vec3 deckPlace = _spot + kKennel;
  // The deck starts 2 above its place, and an empty child marks where the move ends.
  kennel._objectTranslate = object.Add<ObjectTranslate>();
  kennel._objectTranslate->_data = {{.moveObject = AddModel(object, "Deck", DeckModel(), deckPlace + kUp * 2.0F),
                                     .endPoint = object.AddChild("Deck's place", deckPlace)}};
  kennel._enableAfterAnimation = {kennel._cursor->GetObject()};

  auto& movingIn = AddChildPhase<AnimationScaleBuildPhase>(kennel, "Dog");
  Object& pets = AddWorkplace(movingIn);
  AddSoundCue(pets, SoundEvents::INTERIOR_ITEM_PLACING);
  // Each is scaled as an object of its own. The tail is the dog's child, so it grows along with
  // it.
  movingIn._objectsToScale = {AddBowl(pets, _spot), AddDog(pets, _spot)};
  movingIn._disableAfteComplete = {kennel._cursor->GetObject()};

  // Walls and roof went through the drill's stages. Deck, bowl and dog did not, so they are added
  // here, at the same places as in the phase.
  Object& finished = site.AddFinished(kennel);
  AddModel(finished, "Deck", DeckModel(), deckPlace);
  AddBowl(finished, _spot);
  AddDog(finished, _spot);
}

// A still model, without deck, bowl or tail. The dog's place and turn repeat those in AddDog and
// have to change with them.
void DogHousePiece::AddToMapModel(MeshBuilder& model, const Land& /*land*/) const {
  Merge(model, Walls(_spot));
  Merge(model, Roof(_spot, _roofColor));
  model.Add(DogModel(), {.at = _spot + kDog, .turn = kUp * kDogYaw});
}

void DogHousePiece::ClaimGround(Yard& yard) const {
  yard.Claim({"the dog house", GroundAround(_spot, kRadius), _field});
}

}  // namespace scenes
