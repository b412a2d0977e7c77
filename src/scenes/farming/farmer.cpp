/*
 * Builds the character from cached models and gives it its movement, its clips and, on request, an
 * axe, a shovel or a guiding arrow. AddFarmer has to come first: it creates the named parts that
 * the clips turn, and the Backpack and Animator that GiveAxe and GiveShovel fetch again. The tools
 * do their work through events inside the work clips, so that a blow or a thrust counts at the
 * moment the motion shows it. A looping work state shares its name with the animator parameter
 * that starts and ends it.
 */
#include "scenes/farming/farmer.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/farming/farming_blocks_manager.h"
#include "game/farming/player/backpack.h"
#include "game/farming/player/farming_navigate.h"
#include "game/farming/player/felling.h"
#include "game/farming/player/player_movement.h"
#include "game/farming/steps/chop_phase.h"
#include "scenes/house/phase_rig.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace palette;

namespace {

constexpr float kWalkingSpeed = 3.2F;
constexpr float kGirth = 0.35F;

// Parts that the clips move.
constexpr const char* kBody = "Body";
constexpr const char* kHead = "Head";
constexpr const char* kLeftArm = "Left arm";
constexpr const char* kRightArm = "Right arm";
constexpr const char* kLeftLeg = "Left leg";
constexpr const char* kRightLeg = "Right leg";
// An empty object in the right hand. Both tools are attached under it, so a clip that turns it
// swings whichever one is held.
constexpr const char* kTool = "Tool";
constexpr const char* kPack = "Pack";

constexpr const char* kIdle = "Idle";
constexpr const char* kWalk = "Walk";

// The pivots of the legs and the origin of the body both sit here. ModelLeg subtracts it again,
// which puts the middle of the shoe 0.1 above the ground.
constexpr float kHipHeight = 0.6F;
// The right shoulder, measured from the body. AddFarmer flips its x for the left one.
constexpr Vec3 kShoulder{0.38F, 0.55F, 0};
// Measured from the shoulder: the arm's rod ends here and the tool object hangs here, so both must
// move together.
constexpr Vec3 kHand{0, -0.5F, 0};
// Sets the size of the frame, how many items lie side by side on it and how far behind the back it
// hangs.
constexpr float kPackDepth = 0.56F;

constexpr Color kSkin = Color::Hex(0xFFCFA6);
constexpr Color kHair = Color::Hex(0x8C5436);
constexpr Color kDenim = Color::Hex(0x4C84CF);

/// Rises from the hips.
void ModelTorso(MeshBuilder& m) {
  m.BevelBox({0.6F, 0.42F, 0.44F}, 0.12F, kRed, {.at = {0, 0.45F, 0}}).Smooth();
  m.BevelBox({0.64F, 0.42F, 0.48F}, 0.12F, kDenim, {.at = {0, 0.13F, 0}}).Smooth();
  m.Box({0.36F, 0.22F, 0.05F}, kDenim, {.at = {0, 0.38F, 0.215F}});
  m.Tube({{0.15F, 0.44F, 0.22F}, {0.17F, 0.65F, 0.12F}, {0.17F, 0.65F, -0.12F}, {0.15F, 0.3F, -0.22F}}, 0.04F, kDenim,
         4)
      .MirrorX();
  m.Blob(0.045F, kBrass, {.at = {0.14F, 0.45F, 0.25F}}).MirrorX();
}

/// Rises from the neck.
void ModelHead(MeshBuilder& m) {
  // The features of the face are placed from this point and move with it, but the mouth and the
  // hat have positions of their own and must be moved by hand.
  constexpr Vec3 kMiddle{0, 0.3F, 0.02F};
  m.Sphere(0.36F, kSkin, {.at = kMiddle, .scale = {1.05F, 0.95F, 1}}, 12);
  m.Sphere(0.36F, kHair, {.at = kMiddle + Vec3(0, 0.03F, -0.08F), .scale = {1.07F, 0.92F, 0.95F}});
  m.Sphere(0.08F, kSkin, {.at = kMiddle + Vec3(0.38F, -0.02F, 0.02F)}, 6).MirrorX();
  m.Sphere(0.048F, kInk, {.at = kMiddle + Vec3(0.14F, 0.05F, 0.315F), .scale = {1, 1.35F, 0.7F}}, 6).MirrorX();
  m.Sphere(0.07F, kCoral, {.at = kMiddle + Vec3(0.23F, -0.07F, 0.245F), .scale = {1, 0.75F, 0.7F}}, 6).MirrorX();
  m.Sphere(0.06F, Lerp(kSkin, kCoral, 0.4F), {.at = kMiddle + Vec3(0, -0.03F, 0.36F)}, 6);
  m.Tube({{-0.09F, 0.19F, 0.345F}, {0, 0.155F, 0.345F}, {0.09F, 0.19F, 0.345F}}, 0.017F, kHair, 4);

  // The hard hat is pushed back, so that the face shows from above.
  MeshBuilder hat;
  // Shell and ridge are built upright in their own builder, so that a single tilt at the end
  // carries both.
  hat.Lathe({{0, 0}, {0.43F, 0}, {0.43F, 0.04F}, {0.37F, 0.06F}, {0.33F, 0.2F}, {0.2F, 0.31F}, {0, 0.34F}}, kYellow, {},
            12)
      .Gradient(kAccent, kYellow);
  hat.Tube({{0, 0.1F, 0.34F}, {0, 0.29F, 0.2F}, {0, 0.34F, 0}, {0, 0.29F, -0.2F}, {0, 0.1F, -0.34F}}, 0.05F, kAccent,
           4);
  m.Add(hat, {.at = {0, 0.45F, -0.07F}, .turn = {-24, 0, 0}});
}

/// Hangs from the shoulder.
void ModelArm(MeshBuilder& m) {
  m.Sphere(0.135F, kRed, {.at = {0, -0.08F, 0}, .scale = {1, 1.5F, 1}}, 8);
  m.Rod({0, -0.2F, 0}, kHand, 0.08F, kSkin);
  m.Sphere(0.12F, kCream, {.at = kHand}, 8);
}

/// Hangs from the hip.
void ModelLeg(MeshBuilder& m) {
  m.Rod(kZero, {0, -0.42F, 0}, 0.13F, kDenim, 8);
  m.BevelBox({0.26F, 0.2F, 0.38F}, 0.07F, kDarkWood, {.at = {0, 0.1F - kHipHeight, 0.05F}});
}

/// A wooden carrying frame, whose shelf is at the origin.
void ModelPack(MeshBuilder& m) {
  m.Box({0.56F, 0.06F, kPackDepth}, kDarkWood, {.at = {0, -0.03F, 0}});
  m.Beam({0.22F, -0.12F, kPackDepth / 2}, {0.22F, 0.52F, kPackDepth / 2}, {0.06F, 0.06F}, kTimber).MirrorX();
  m.Box({0.5F, 0.07F, 0.05F}, kTimber, {.at = {0, 0.42F, kPackDepth / 2}});
}

// The outline is drawn upright with its tip at +y. A pitch of 90 degrees lays it flat with the tip
// toward +z.
void ModelArrow(MeshBuilder& m) {
  const std::vector<Vec2> outline{{0, 0.55F},      {0.42F, 0},  {0.17F, 0}, {0.17F, -0.4F},
                                  {-0.17F, -0.4F}, {-0.17F, 0}, {-0.42F, 0}};
  m.Extrude(outline, 0.14F, kAccent, {.turn = {90, 0, 0}}).Gradient(kOrange, kAccent);
  // A larger, thinner copy a little lower shows as a white rim when seen from above.
  m.Extrude(outline, 0.06F, kWhite, {.at = {0, -0.04F, 0}, .turn = {90, 0, 0}, .scale = {1.3F, 1.22F, 1}});
}

/// Layers of as many items as the shelf is deep enough for, none quite straight.
std::vector<Ref<Object>> AddSlots(Object& pack, Vec3 item, int count) {
  // Rounded down, so that no item sticks out: a depth of 0.2 gives 0.56 / 0.2 = 2.8, hence 2
  // abreast. An item may be at most kPackDepth deep, since at least one has to fit.
  const int abreast = static_cast<int>(kPackDepth / item.z);
  std::vector<Ref<Object>> slots;
  for (int i = 0; i < count; ++i) {
    const int layer = i / abreast;
    // Centres the row on the shelf. With 2 abreast and a depth of 0.2, even items lie at +0.1 and
    // odd ones at -0.1; item 5 lands in layer 2 at -0.1.
    const float depth = item.z * ((abreast - 1) / 2.0F - i % abreast);
    Object& slot = pack.AddChild("Slot", {0.04F * Scatter(i), item.y * (layer + 0.5F), depth});
    // Offsetting the seed by `count` keeps the yaw from repeating the pattern of the sideways
    // shift.
    slot.SetLocalRotation(FromEuler({0, 6 * Scatter(i + count), 0}));
    slots.emplace_back(slot);
  }
  return slots;
}

/// From `from` to `to` and back, once in a clip.
std::vector<AnimationClip::Key> Swing(Vec3 from, Vec3 to) {
  // Key times are fractions of the clip's length. The first and last key are equal, so a looping
  // clip joins without a jump.
  return {{0, from}, {0.5F, to}, {1, from}};
}

// Move keys are offsets from where a part rests: zero leaves the body at hip height, and the
// breath lowers it by 0.025 from there.
AnimationClip IdleClip() {
  return AnimationClip(2.4F)
      .Looping()
      .Move(kBody, Swing(kZero, {0, -0.025F, 0}))
      .Turn(kHead, Swing({-4, -8, 0}, {-8, 8, 0}))
      .Turn(kLeftArm, Swing({0, 0, -8}, {0, 0, -12}))
      .Turn(kRightArm, Swing({0, 0, 8}, {0, 0, 12}));
}

// One cycle is two steps, so the body bounces twice, at 0.25 and 0.75, while the legs pass each
// other. Each arm swings against the leg on its own side, and the right one, which holds the tool,
// swings less.
AnimationClip WalkClip() {
  constexpr Vec3 kStride{42, 0, 0};
  constexpr Vec3 kBounce{0, 0.07F, 0};
  return AnimationClip(0.52F)
      .Looping()
      .Move(kBody, {{0, kZero}, {0.25F, kBounce}, {0.5F, kZero}, {0.75F, kBounce}, {1, kZero}})
      .Turn(kBody, Swing({6, -5, 0}, {6, 5, 0}))
      .Turn(kHead, Swing({-8, 4, 0}, {-8, -4, 0}))
      .Turn(kPack, Swing({-4, 0, 2.5F}, {-4, 0, -2.5F}))
      .Turn(kLeftLeg, Swing(kStride, -kStride))
      .Turn(kRightLeg, Swing(-kStride, kStride))
      .Turn(kLeftArm, Swing({-40, 0, -10}, {40, 0, -10}))
      .Turn(kRightArm, Swing({22, 0, 10}, {-28, 0, 10}));
}

/// One moment of two-handed work, in degrees of pitch.
struct Stance {
  // A fraction of the clip from 0 to 1, not seconds.
  float time;
  float body;
  // Shared by both arms. Negative values lift the hands forward and up: at -160 they are almost
  // overhead.
  float arms;
  // Relative to the right hand, so the pitch of the arm and of the body comes on top of it.
  float tool;
  Ease ease = Ease::kInOutSine;
};

/// The feet stand apart, the hands meet on the handle, and the stack stays upright however the body bends.
AnimationClip WorkClip(float seconds, const std::vector<Stance>& stances) {
  // Opposite yaws of this size bring the two hands together in front of the chest.
  constexpr float kHandsInward = 28;
  // Makes a track from one column of the stances: `part` picks the field, `factor` scales its
  // pitch, and `yaw` stays the same in all keys.
  const auto keys = [&](float Stance::* part, float factor = 1, float yaw = 0) {
    std::vector<AnimationClip::Key> track;
    track.reserve(stances.size());
    for (const Stance& stance : stances) track.push_back({stance.time, {stance.*part * factor, yaw, 0}, stance.ease});
    return track;
  };
  // The pack is a child of the body and would lean with it, so it turns back by 0.7 of the body's
  // pitch: a lean of 16 degrees is countered by 11.2, which leaves 4.8. The legs have a single key
  // each and hold their pose throughout.
  return AnimationClip(seconds)
      .Turn(kBody, keys(&Stance::body))
      .Turn(kPack, keys(&Stance::body, -0.7F))
      .Turn(kLeftArm, keys(&Stance::arms, 1, kHandsInward))
      .Turn(kRightArm, keys(&Stance::arms, 1, -kHandsInward))
      .Turn(kTool, keys(&Stance::tool))
      .Turn(kLeftLeg, {{0, {-16, 0, -6}}})
      .Turn(kRightLeg, {{0, {14, 0, 6}}});
}

/// Bits that fly up from the work in front of the character.
Ref<ParticleSystem> AddChips(Object& farmer, Vec3 at, Color color) {
  auto& chips = farmer.AddChild("Chips", at).Add<ParticleSystem>();
  chips._settings = DebrisParticles(color);
  // The preset replaces the settings as a whole, so these changes have to follow it.
  chips._settings.burst = 9;
  chips._settings.size = 0.13F;
  return chips;
}

/// Makes the tree in reach shiver.
void ShakeTree(Object& farmer) {
  constexpr Vec3 kSquash{1.06F, 0.95F, 1.06F};
  // There may be no tree in reach when the blow lands; then nothing shivers.
  if (const auto tree = farmer.Get<FellingTree>().CurrentTree()) {
    // Scales the first child, which for the trees of the wood scene is the model, and leaves the
    // tree object alone. Two yoyo loops go to the squash and back in 0.16 seconds, well before the
    // next blow of a 0.85 second clip.
    ScaleTo(tree->GetObject().Child(0), kSquash, 0.08F).SetLoops(2, Tween::Loop::kYoyo);
  }
}

// The way back to idle tests for at most 0, so exactly one of the two conditions holds at any
// speed.
Condition Walking() {
  return Condition::Above(std::string(PlayerMovement::kSpeed), 0);
}

/// A state that is entered from standing while `parameter` is true, and left by walking.
void AddWork(Animator& animator, const std::string& parameter, AnimationClip clip) {
  // The clip loops until the parameter turns false. Walking needs no transition here, because the
  // one that AddFarmer adds names no state to start from.
  animator.AddState(parameter, std::move(clip.Looping()))
      .AddTransition({.from = kIdle, .to = parameter, .when = Condition::IsTrue(parameter)})
      .AddTransition({.from = parameter, .to = kIdle, .when = Condition::IsFalse(parameter), .fade = 0.35F});
}

}  // namespace

// Head, arms and pack are children of the body and lean with it, while the legs belong to the
// farmer itself and stay planted when the body bends.
PlayerMovement& AddFarmer(Object& parent, Vec3 at, const Load& load) {
  Object& farmer = parent.AddChild("Farmer", at);
  AddModel(farmer, kLeftLeg, CachedModel("Farmer's leg", ModelLeg), {-0.16F, kHipHeight, 0});
  AddModel(farmer, kRightLeg, CachedModel("Farmer's leg", ModelLeg), {0.16F, kHipHeight, 0});
  Object& body = AddModel(farmer, kBody, CachedModel("Farmer's torso", ModelTorso), kUp * kHipHeight);
  AddModel(body, kHead, CachedModel("Farmer's head", ModelHead), {0, 0.64F, 0});
  AddModel(body, kLeftArm, CachedModel("Farmer's arm", ModelArm), kShoulder * Vec3(-1, 1, 1));
  // GiveAxe and GiveShovel look this tool object up by its name.
  AddModel(body, kRightArm, CachedModel("Farmer's arm", ModelArm), kShoulder).AddChild(kTool, kHand);
  // Half the depth is added to the gap of 0.3, so the edge of the shelf nearest the back stays at
  // -0.3 if kPackDepth changes.
  Object& pack = AddModel(body, kPack, CachedModel("Farmer's pack", ModelPack), {0, 0.12F, -0.3F - kPackDepth / 2});

  auto& backpack = farmer.Add<Backpack>();
  // Raw items and products get separate slots above the same shelf, as their sizes stack
  // differently. Each kind has room for the full count.
  backpack._logPoints = AddSlots(pack, load.raw, load.count);
  backpack._boardPoints = AddSlots(pack, load.product, load.count);
  farmer.Add<CharacterController>(kGirth);
  farmer.Add<Animator>()
      .AddState(kIdle, IdleClip())
      .AddState(kWalk, WalkClip())
      .AddTransition({.to = kWalk, .when = Walking()})
      .AddTransition({.from = kWalk, .to = kIdle, .when = Condition::AtMost(std::string(PlayerMovement::kSpeed), 0)});
  auto& movement = farmer.Add<PlayerMovement>();
  movement.moveSpeed = kWalkingSpeed;
  return movement;
}

// Needs a farmer made by AddFarmer, for its tool object, Backpack and Animator.
void GiveAxe(Object& farmer) {
  constexpr float kBlow = 0.62F;
  AddModel(*farmer.FindChild(kTool), "Axe", AxeModel(), {0, -0.04F, -0.12F}, {70, 0, 0});
  farmer.Add<FellingTree>()._backpack = farmer.Get<Backpack>();
  const auto chips = AddChips(farmer, {0, 1, 1.1F}, kPaleWood);
  // kBlow times both the stance and the event, so chips and damage come as the axe lands, 0.62 *
  // 0.85 = 0.53 seconds into the clip. The first and last stances match, which lets the clip loop
  // smoothly.
  AddWork(
      farmer.Get<Animator>(), std::string(FellingTree::kChop),
      WorkClip(0.85F, {{0, 6, -65, 45}, {0.45F, -14, -160, 20}, {kBlow, 16, -68, 60, Ease::kInQuad}, {1, 6, -65, 45}})
          .Event(kBlow, [chips](Object& self) {
            chips->Play();
            // Comes before AxBlow, so that it shakes the tree that was current when the axe
            // landed.
            ShakeTree(self);
            self.Get<FellingTree>().AxBlow();
          }));
}

// There are two shovels, one in the hand and one on the pack. The one in the hand starts switched
// off, and ActivateShovel is called halfway through the start clip, when the arms reach back over
// the shoulders at -170 degrees.
void GiveShovel(Object& farmer) {
  constexpr float kScale = 0.85F, kThrust = 0.42F;
  // The start clip ends in this stance and the dig clip begins and ends in it, so the one runs
  // into the other, and the loop into itself, without a jump. Its time is 0, so closing keys copy
  // the other three fields.
  constexpr Stance kReady{0, 0, -45, 45};
  auto& shovel = farmer.Add<FellingClay>();
  shovel._backpack = farmer.Get<Backpack>();
  shovel._shovel = AddModel(*farmer.FindChild(kTool), "Shovel", ShovelModel(), {0, -0.58F, 0.69F}, {-50, 0, 0});
  shovel._shovel->SetActive(false);
  shovel._backpackShovel =
      AddModel(*farmer.FindChild(kPack), "Shovel", ShovelModel(), {0.55F, 1.1F, 0.24F}, {0, 0, 150});
  for (const auto& model : {shovel._shovel, shovel._backpackShovel}) model->SetLocalScale(Vec3(kScale));

  // The clods take the colour of the clay mesh's first vertex, so the blocks manager and its mesh
  // must exist before the shovel is given.
  const auto clods =
      AddChips(farmer, {0, 0.3F, 1}, FarmingBlocksManager::Instance()->ClayBlockMesh()->vertices[0].color);
  const std::string start(FellingClay::kStartDig), dig(FellingClay::kDig);
  auto& animator = farmer.Get<Animator>();
  // This state does not loop: a trigger enters it from idle, and it plays once to draw the shovel.
  animator
      .AddState(start, WorkClip(0.7F, {{0, 0, 0, 0}, {0.5F, -6, -170, 60}, {1, kReady.body, kReady.arms, kReady.tool}})
                           .Event(0.5F, &FellingClay::ActivateShovel))
      .AddTransition({.from = kIdle, .to = start, .when = Condition::Trigger(start)});
  AddWork(animator, dig,
          WorkClip(2.1F, {kReady,
                          {0.28F, -6, -100, 125},
                          {kThrust, 20, -55, 50, Ease::kInQuad},
                          {0.62F, 14, -45, 15},
                          {0.8F, -10, -110, 55},
                          {1, kReady.body, kReady.arms, kReady.tool}})
              // For when a step within the pit has cut the reach for the shovel short.
              .Event(0, &FellingClay::ActivateShovel)
              .Event(kThrust, [clods](Object& self) {
                clods->Play();
                self.Get<FellingClay>().Dig();
              }));
  // Digging waits for the shovel to be drawn in full. If the dig parameter is false by then, the
  // transition from AddWork leads on to idle.
  animator.AddTransition({.from = start, .to = dig, .afterClip = true});
}

// The pivot carries the navigation, the container is handed to it, and the pointer below has an
// Animator of its own, so the nudge does not disturb what is done to the two above.
FarmingNavigate& GiveArrow(Object& farmer) {
  Object& pivot = farmer.AddChild("Arrow");
  auto& arrow = pivot.Add<FarmingNavigate>();
  arrow._container = pivot.AddChild("Container");
  // Low and well ahead, so that it points away from the character: over its head, it pointed down at the load on its
  // back whenever the way led toward the camera.
  Object& pointer = arrow._container->AddChild("Pointer", {0, 1.4F, 2});
  ShowMesh(pointer, CachedModel("Navigation arrow", ModelArrow), UnlitMaterial())->_castsShadow = false;
  pointer.Add<Animator>().AddState("Nudge", AnimationClip(0.9F).Looping().Move("", Swing(kZero, kForward * 0.25F)));
  return arrow;
}

}  // namespace scenes
