/*
 * Builds a brick that is still to be laid, together with its ghost, mortar, joints and trigger,
 * and keeps these in step with the brick's state. AddBrickToLay assembles the parts under one
 * object and then subscribes BrickEffects to the state changes, which from then on drive the
 * shade, the dust and the final pop. OutlineWhenDue is an extra for bricks laid by hand and
 * compares the brick's state with that of its wall. It reads the brick's model, so it has to be
 * called after AddBrickToLay.
 */
#include "scenes/house/pieces/laid_brick.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/building/walls/solution_piece.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/audio/audio_source_component.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/brick_looks.h"
#include "scenes/house/pieces/trough_place.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

/// Lines are told apart by the thousandth of their height, so a brick keeps clear of a thousandth's edges.
constexpr float kMidThousandth = 0.0005F;
constexpr int kBlobShapes = 3;
constexpr float kAppearTime = 0.25F;
// The brick in cell 10 of course 5 waits 0.08 + 0.2 = 0.28, so a wall that completes by itself
// fills in from one lower corner.
constexpr Vec2 kAppearDelay{0.008F, 0.04F};  ///< For each cell along the wall, and each course up it.

/// Keeps what the brick does not know of in step with it.
class BrickEffects : public Component {
 public:
  // Set by the scene.
  Ref<Object> _joints;
  Ref<MeshRenderer> _finished;
  Ref<ParticleSystem> _dust;
  float _appearDelay = 0;

  // Runs on each state change. BRICK_PUTT is remembered because by the time of BRICK_COMPLETE the
  // state no longer tells how the brick got there: one laid by hand is squashed to three quarters
  // and springs back at once with some dust, while the others grow from nothing after their delay.
  void Follow(TypeStateBrick state) {
    Object& object = GetObject();
    const auto& brick = object.Get<Brick>();
    // Copied from the brick in the finished wall, so that no change of shade shows when that one
    // takes over.
    brick._render->Values().SetFloat(kRandomShade, _finished->Values().GetFloat(kRandomShade));
    if (state == TypeStateBrick::BRICK_PUTT) _byHand = true;
    if (state != TypeStateBrick::BRICK_COMPLETE) return;
    brick._solution->GetObject().SetActive(false);
    _joints->SetActive(true);
    if (_byHand) {
      _dust->EmitAt(object.ToWorld({0, kBrickJoint, -kCell / 2}), 4);
      object.SetLocalScale({1, 0.75F, 1});
    } else {
      object.SetLocalScale(kZero);
    }
    ScaleTo(object, kOne, kAppearTime).SetEase(Ease::kOutBack).SetDelay(_byHand ? 0 : _appearDelay);
  }

 private:
  bool _byHand = false;
};

// `shape` seeds the scatter and the jitter and is also the cache key, so each number keeps one
// lump for good.
MeshPtr BlobModel(int shape) {
  return CachedModel("Mortar blob", shape, [shape](MeshBuilder& model) {
    const float aside = Scatter(shape) * 0.08F;
    model.Blob(0.17F, kWetMortar, {.at = kUp * 0.05F, .scale = {1.35F, 0.7F, 0.95F}}, true)
        .Jitter(0.015F, shape)
        .Smooth();
    model.Blob(0.1F, kWetMortar.Shaded(1.08F), {.at = {aside, 0.15F, 0}}, true).Smooth();
  });
}

/// Combed into ridges, a whole brick long.
MeshPtr BedModel() {
  return CachedModel("Mortar bed", [](MeshBuilder& model) {
    model.BevelBox({2 * kCell, 0.08F, kCell + 0.05F}, 0.025F, kWetMortar, {.at = kUp * 0.015F});
    model
        .Prism({0.1F, 0.04F, 2 * kCell - 0.05F}, kWetMortar.Shaded(1.08F),
               {.at = {0, 0.05F, -0.11F}, .turn = {0, 90, 0}})
        .Repeat(3, kForward * 0.11F);
  });
}

void AnimateMortar(Animator& animator) {
  AnimationClip drop(0.35F);
  drop.Move("Blob", {{0, kUp * 0.55F}, {0.45F, kZero, Ease::kInQuad}})
      .Scale("Blob", {{0, {0.6F, 1, 0.6F}}, {0.45F, {0.85F, 1.3F, 0.85F}}, {0.65F, {1.25F, 0.6F, 1.25F}}, {1, kOne}})
      .Scale("Bed", {{0, kZero}});
  AnimationClip smear(0.3F);
  smear.Scale("Blob", {{0, kOne}, {0.7F, {1.4F, 0.25F, 1}}, {1, kZero}})
      .Scale("Bed", {{0, {0.3F, 0.5F, 0.7F}}, {1, kOne, Ease::kOutQuad}});
  AnimationClip waiting;
  waiting.Scale("Blob", {{0, kZero}}).Scale("Bed", {{0, kZero}});
  animator.AddState("Waiting", waiting)
      .AddState("Drop", drop)
      .AddState(std::string(SolutionPiece::kSmearState), smear)
      .AddTransition({.from = "Waiting",
                      .to = "Drop",
                      .when = Condition::Trigger(std::string(SolutionPiece::kStartTrigger)),
                      .fade = 0});
}

SolutionPiece& AddMortar(Object& brick, const Stretch& place) {
  // In whole bricks of two cells. For a half brick it is 0.5, which shortens the bed to half but
  // the blob only to 0.4 + 0.3 = 0.7.
  const float length = static_cast<float>(place.cells) / 2;
  Object& object = brick.AddChild("Mortar");
  object.SetActive(false);
  auto& mortar = object.Add<SolutionPiece>();
  // One stroke only starts the clip, which does the rest.
  mortar._speedProgress = 0.05F;
  mortar._audioSource = AddAudioSourceComponent(object);
  Object& blob = object.AddChild("Blob");
  blob.SetLocalScale({0.4F + 0.6F * length, 1, 1});
  for (int shape = 0; shape < kBlobShapes; ++shape)
    mortar._meshes.emplace_back(AddModel(blob, "Shape", BlobModel(shape)));
  AddModel(object, "Bed", BedModel()).SetLocalScale({length, 1, 1});
  mortar._anim = object.Add<Animator>();
  AnimateMortar(*mortar._anim);
  return mortar;
}

// Takes its position and scale from the brick's model, which must therefore be in place already,
// and is a little smaller than the model.
Object& AddGhost(Object& brick, const Object& model) {
  Object& ghost = brick.AddChild("Ghost", model.LocalPosition());
  ghost.SetLocalScale(model.LocalScale() * 0.92F);
  ShowMesh(ghost, PlainBrickModel(), WorkGhostMaterial());
  return ghost;
}

}  // namespace

void OutlineWhenDue(Brick& brick) {
  constexpr float kAround = 1.08F;
  const MeshRenderer& model = *brick._render;
  Object& outline = brick.GetObject().AddChild("Outline", model.GetObject().LocalPosition());
  outline.SetLocalScale(model.GetObject().LocalScale() * kAround);
  ShowMesh(outline, PlainBrickModel(), WorkGhostMaterial())->_castsShadow = false;
  // The wall is looked up when the outline is first due and then kept in the lambda, hence
  // `mutable`; without a wall nothing shows. Apart from the fly-in, brick and wall must be at the
  // same step: a brick at SMEAR stays plain while its wall is still at SOLUTION.
  ShowWhile(outline, [brick = Ref(brick), wall = Ref<WallStage>()]() mutable {
    using enum TypeStateBrick;
    const TypeStateBrick step = brick->CurrentState();
    if (step != SOLUTION && step != SMEAR && step != BRICK_FLY && step != BRICK_PUTT) return false;
    if (!wall) wall = brick->GetObject().FindInParents<WallStage>();
    if (!wall) return false;
    // While the line's bricks fly in, each is outlined where it lands, for the tap that follows.
    if (wall->CurrentState() == BRICK_FLY) return step == BRICK_FLY || step == BRICK_PUTT;
    return wall->CurrentState() == step;
  });
}

Brick& AddBrickToLay(const BrickLaying& laying, const Stretch& place, MeshRenderer& finished) {
  Object& object = laying.space.AddChild("Brick place", place.Foot() + kUp * kMidThousandth);
  auto& brick = object.Add<Brick>();
  // The model comes first, since the ghost and the collider are measured from it.
  brick._render = laying.work.AddBrick(object, place, kZero, laying.look);
  Object& model = brick._render->GetObject();
  model.SetActive(false);
  brick._ui = AddGhost(object, model);
  brick._solution = AddMortar(object, place);
  // At 0.8 of the brick's size the trigger keeps a gap to those of its neighbours. It starts
  // disabled.
  brick._collider = object.Add<BoxCollider>(kBrickSize * model.LocalScale() * 0.8F, model.LocalPosition()).AsTrigger();
  brick._collider->SetEnabled(false);

  auto& effects = object.Add<BrickEffects>();
  effects._joints = laying.work.AddJoints(object, place, kZero);
  effects._joints->SetActive(false);
  effects._finished = finished;
  effects._dust = laying.dust;
  effects._appearDelay = glm::dot(kAppearDelay, Vec2(place.cell, place.course));
  // Subscribed last, because Follow uses the joints, the finished brick and the dust without
  // checking them.
  brick.StateChanged.Add(effects, &BrickEffects::Follow);
  return brick;
}

}  // namespace scenes
