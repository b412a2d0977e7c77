/*
 * Assembles a mortar-making station under one parent: a trough with its fill layers, two pouring
 * tools and a mixer. Each builder adds a model and a game component, sets that component's places,
 * times and speeds, and hangs cues on it. The cues are not notified of changes; they poll the
 * components through small lambdas, so a marker, caption or particle stream follows whatever state
 * its tool is in. An animator flag named by the tool class drives its movement, and for the
 * particles it also decides when they flow.
 */
#include "scenes/house/tap_and_pour_set.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/mortar_effects.h"
#include "scenes/house/pieces/trough_place.h"
#include "scenes/house/watchers.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kFlightTime = 0.5F;
constexpr float kPourPerFrame = 0.02F;
constexpr float kPouringTilt = 105;
// One second's worth of frames, as the caption's condition below is counted in frames and not in
// time.
constexpr int kUnstirredFrames = engine::kFramesPerSecond;

MeshPtr Layer(Color color) {
  return MeshBuilder().Plane({kTroughInside.Size().x, kTroughInside.Size().z}, color).Build();
}

Trough& AddTrough(Object& parent) {
  auto& trough = AddModel(parent, "Trough", TroughModel()).Add<Trough>();
  // Raised by 0.01 so that the flat layers do not lie in the same plane as the trough's floor.
  Object& bottom = trough.GetObject().AddChild("Bottom", kUp * (kTroughInside.min.y + 0.01F));
  // Registers each layer's animation with the trough and tags it with its substance in one step:
  // `emplace_back` returns the new reference, through which `_type` is set.
  const auto fill = [&](const char* name, TypeComponentSolution type, MeshPtr mesh) {
    trough._progressAnimations.emplace_back(AddModel(bottom, name, std::move(mesh)).Add<ProgressAnimation>())->_type =
        type;
  };
  fill("Water", TypeComponentSolution::WATER, Layer(palette::kWater));
  fill("Cement", TypeComponentSolution::CEMENT, MeshBuilder().Add(CementHeapModel(), {.scale = {1, 0.2F, 1}}).Build());
  fill("Mortar", TypeComponentSolution::SOLUTION, Layer(kWetMortar));
  return trough;
}

/// Plays `clip` while the flag is set.
void AnimateWhile(Object& tool, const char* flag, AnimationClip clip) {
  // The two transitions test opposite values of one flag, so clearing it brings the tool back to
  // rest. The clip's track names must match the names of children of `tool`, such as "Model" or
  // "Whisk".
  tool.Add<Animator>()
      .AddState("Idle")
      .AddState("Working", std::move(clip))
      .AddTransition({.to = "Working", .when = Condition::IsTrue(flag)})
      .AddTransition({.to = "Idle", .when = Condition::IsFalse(flag)});
}

/// `side` is 1 for a tool on the right and -1 for one on the left. `stream` makes what flows from its mouth, which is
/// `mouth` above its foot.
template <class Tool, class Stream>
Tool& AddPouringTool(Object& parent, const char* name, const MeshPtr& model, float side, SoundEvents sound,
                     Stream stream, float mouth) {
  // Multiplying x by `side` mirrors the whole path. The right tool waits at x 0.7, pours at 1.2
  // and leaves towards 4; the left one uses -0.7, -1.2 and -4.
  Object& object = parent.AddChild(name, {0.7F * side, 0, -1.7F});
  object.Add<BoxCollider>(model->bounds);
  // The model is a child, so the tilt turns it alone; the collider, marker and hints on `object`
  // stay upright.
  Object& shown = AddModel(object, "Model", model);
  AnimateWhile(object, Tool::kIsRain, AnimationClip().Turn("Model", {{0, kForward * (kPouringTilt * side)}}));
  auto& tool = object.Add<Tool>();
  tool._targetMove = parent.AddChild("Pouring place", {1.2F * side, 1.5F, 0});
  tool._targetPostRain = parent.AddChild("Exit", {4 * side, 2, 0});
  tool._timeAnimationPre = kFlightTime;
  tool._timeAnimationPost = kFlightTime;
  tool._speedProgress = kPourPerFrame;
  tool._typeSound = sound;
  tool._audioSource = AddAudioSourceComponent(object);

  // Over the tool: first to tap it, then, at the trough, to hold.
  const float top = model->bounds.max.y + 0.2F;
  // `ProcessAnimation` is asked of the class, not of this tool, so while either tool is being used
  // the other stops asking for a tap.
  const auto awaitsTap = [tool = Ref(tool)] {
    return !tool->WasTapped() && !ClicableObjectToAnimation::ProcessAnimation();
  };
  // Already true in flight, once the tapping finger is up, and false again as soon as the pointer
  // is held.
  const auto awaitsHold = [tool = Ref(tool)] {
    return tool->WasTapped() && ClicableObjectToAnimation::ProcessAnimation() && !Input().PointerHeld();
  };
  ShowWhile(AddMarker(object, kUp * top, 0.5F), [awaitsTap, awaitsHold] { return awaitsTap() || awaitsHold(); });
  AddIdleHint(object, {.at = kUp * (top * 0.6F), .gesture = Gesture::kTap, .due = awaitsTap});
  AddIdleHint(object, {.at = kUp * (top * 0.6F), .gesture = Gesture::kHold, .due = awaitsHold});
  // Past the first house no hand shows the hold, and at the trough the arrow looks as it did when a tap was due, but a
  // tap there pours only a sliver: a player waited by a raised sack.
  AddCaptionWhile(object, "Tap and hold", [awaitsHold, tool = Ref(tool)] {
    // Waits for the flight to end: the words show only within 0.01 of the pouring place, whereas
    // the marker may show on the way.
    constexpr float kThere = 0.01F;
    return awaitsHold() && glm::distance(tool->GetObject().Position(), tool->_targetMove->Position()) < kThere;
  });
  // Reads the flag that also tilts the model, so stream and tilt start and stop together. The
  // mouth is a child of the model and is carried along by the tilt.
  const auto pours = [animator = Ref(object.Get<Animator>())] { return animator->GetBool(Tool::kIsRain); };
  PlayWhile(stream(shown.AddChild("Mouth", {-0.35F * side, mouth, 0}), parent), pours);
  return tool;
}

MixerRoot& AddMixer(Object& parent) {
  Object& object = AddModel(parent, "Mixer", MixerModel(), kUp * 6.0F);
  AddModel(object, "Whisk", WhiskModel());
  // A full turn ends in the pose it began with, and linear easing keeps the speed even, so the
  // loop shows no seam.
  AnimateWhile(object, MixerRoot::kIsMixing,
               AnimationClip(0.7F).Looping().Turn("Whisk", {{0, kZero}, {1, kUp * 360.0F, Ease::kLinear}}));
  auto& mixer = object.Add<MixerRoot>();
  mixer._targetMove = parent.AddChild("Mixing place", kUp * 1.15F);
  mixer._timeMoveAnimation = kFlightTime;
  mixer._timeScaleDown = 0.3F;
  mixer._speedProgress = 0.15F;
  mixer._senceDrag = 0.0003F;
  mixer._maxDistanceMoveInBacket = 0.35F;
  mixer._audiosSource = AddAudioSourceComponent(object);
  // The ring and the hint hang on `parent`, not on the mixer, so they stay at the trough while the
  // mixer moves.
  ShowWhile(AddRing(parent, kUp * (kTroughInside.max.y + 0.05F), 0.75F),
            [mixer = Ref(mixer)] { return mixer->IsMixing(); });
  AddIdleHint(parent, {.at = kUp * (kTroughInside.max.y + 0.1F),
                       .gesture = Gesture::kDrag,
                       .due = [mixer = Ref(mixer)] { return mixer->IsMixing(); },
                       .toward = kRight * 0.8F});
  // A finger held still spins the whisk but stirs nothing, and after the first house no hint shows the drag.
  AddCaptionWhile(parent, "Drag around to stir", [mixer = Ref(mixer), stirred = 0.0F, still = 0]() mutable {
    // Counts the frames in a row in which mixing is on but progress has not changed; any progress,
    // or the end of mixing, sets it back to 0. The counters live in the mutable lambda, so it must
    // be asked just once a frame.
    still = mixer->IsMixing() && mixer->Progress() == stirred ? still + 1 : 0;
    stirred = mixer->Progress();
    return still > kUnstirredFrames;
  });
  // Needs both the mixing state and the whisk's flag, so nothing spatters while the mixer waits
  // with its whisk at rest.
  PlayWhile(AddSpatter(parent.AddChild("Spatter", kUp * kTroughInside.max.y), kWetMortar), [mixer = Ref(mixer)] {
    return mixer->IsMixing() && mixer->GetObject().Get<Animator>().GetBool(MixerRoot::kIsMixing);
  });
  return mixer;
}

}  // namespace

TapAndPourSet AddTapAndPourSet(Object& parent) {
  return {
      AddTrough(parent),
      AddPouringTool<WaterRoot>(parent, "Bucket", BucketModel(), 1, SoundEvents::WATER_FLOATING, AddWaterStream, 0.75F),
      AddPouringTool<CementRoot>(parent, "Sack", CementSackModel(), -1, SoundEvents::CEMENT_FLOATING, AddCementStream,
                                 0.9F),
      AddMixer(parent)};
}

}  // namespace scenes
