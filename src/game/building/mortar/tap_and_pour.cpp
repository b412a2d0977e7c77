/*
 * Runs mortar tools as coroutines: a tap flies a tool to the trough, holding the pointer adds
 * progress each frame, and the tool then leaves and reports its ingredient full. A shared slot
 * lets one tool at a time approach or pour. When both ingredients are full the mixer comes down,
 * gains progress from the length of the drag, shrinks away and announces the finished mortar.
 */
#include "game/building/mortar/tap_and_pour.h"

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/building/framework/build_phase.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"
#include "game/ui/hud/smile_popup.h"

namespace game {

using namespace engine;

namespace {

/// Fifty steps of 0.02 add up to a little less than 1.
constexpr float kRounding = 1e-5F;

/// Who has the trough.
struct Pouring {
  Ref<ClicableObjectToAnimation> objectProcessAnimation;
  Routine routine;
};

Tween FlyTo(Object& tool, const Object& place, float seconds) {
  RotateTo(tool, place.Rotation(), seconds);
  return MoveTo(tool, place.Position(), seconds);
}

/// Sets an animator's flag, and has a sound play for as long as it is set.
void SetWorking(bool working, Animator& animator, const char* flag, AudioSourceComponent& source, SoundEvents sound) {
  // This runs every frame of a pour, so only a change may act; otherwise the sound would be
  // started again each time.
  if (animator.GetBool(flag) == working) return;
  animator.SetBool(flag, working);
  if (working) {
    source.PlaySound(sound);
  } else {
    source.StopSound();
  }
}

}  // namespace

bool ClicableObjectToAnimation::ProcessAnimation() {
  const auto& pouring = Slot<Pouring>();
  return pouring.objectProcessAnimation || pouring.routine.IsRunning();
}

void ClicableObjectToAnimation::OnStart() {
  _anim = GetObject().Get<Animator>();
}

void ClicableObjectToAnimation::OnTouchDown() {
  // A tap refused because the trough is busy does not use the tool up, as the flag is set after
  // this check.
  if (_didClick || ProcessAnimation()) return;
  _didClick = true;
  Slot<Pouring>().objectProcessAnimation = this;
  FlyTo(GetObject(), *_targetMove, _timeAnimationPre).OnComplete(*this, &ClicableObjectToAnimation::OnArrived);
}

void ClicableObjectToAnimation::OnArrived() {
  // One assignment swaps the tool for its routine in the slot, so the trough stays taken until the
  // pour ends and is free again while the tool flies away.
  Slot<Pouring>() = {.routine = StartRoutine(Pour())};
}

Task ClicableObjectToAnimation::Pour() {
  _progress = 0;
  EventManager::EmitEvent(events::kOnStartProgress);
  while (_progress < 1) {
    co_await EndOfFrame();
    if (Input().PointerHeld()) PourOneFrame();
    SetWorking(Input().PointerHeld(), *_anim, kIsRain, *_audioSource, _typeSound);
  }
  // The loop ends on a held frame, which leaves the sound on.
  _audioSource->StopSound();
  ChangeProgress(_progress);
  Leave();
}

void ClicableObjectToAnimation::PourOneFrame() {
  _progress += _speedProgress;
  // Steps count frames, not time. Without this snap, steps of 0.02 would need a 51st frame. A step
  // of 0.03 passes the end instead and reports about 1.02 on its 34th frame.
  if (_progress < 1 && _progress > 1 - kRounding) _progress = 1;
  ChangeProgress(_progress);
  VibroEmiter::Vibrate(TypeVibroConfig::EASY);
}

void ClicableObjectToAnimation::Leave() {
  if (!_targetPostRain) return GetObject().SetActive(false);
  FlyTo(GetObject(), *_targetPostRain, _timeAnimationPost).OnComplete(*this, [this] {
    // Reported on arrival, so the mixer starts down only after this tool has left the trough.
    OnCompleteAction();
    GetObject().SetActive(false);
  });
}

void WaterRoot::OnCompleteAction() {
  EventManager::EmitEvent(events::kWaterFull);
}

void WaterRoot::ChangeProgress(float progress) {
  EventManager::EmitEvent(events::kChangeProgressWater, progress);
}

void CementRoot::OnCompleteAction() {
  EventManager::EmitEvent(events::kCementFull);
}

void CementRoot::ChangeProgress(float progress) {
  EventManager::EmitEvent(events::kChangeProgressCement, progress);
}

void MixerRoot::OnEnable() {
  _ingredients.Start(*this, {*this, &MixerRoot::ComeDown});
}

void MixerRoot::OnStart() {
  _anim = GetObject().Get<Animator>();
}

void MixerRoot::OnUpdate() {
  if (Input().PointerPressed()) firstTouch = Input().PointerPosition();
}

void MixerRoot::OnDisable() {
  EventManager::StopListening(*this);
}

void MixerRoot::ComeDown() {
  FlyTo(GetObject(), *_targetMove, _timeMoveAnimation).OnComplete(*this, [this] { _mixing = StartRoutine(Mix()); });
}

Task MixerRoot::Mix() {
  _progress = 0;
  EventManager::EmitEvent(events::kOnStartProgress);
  while (_progress < 1) {
    co_await EndOfFrame();
    const bool held = Input().PointerHeld();
    if (held) MixOneFrame();
    _anim->SetSpeed(held ? 1 : 0);
    SetWorking(held, *_anim, kIsMixing, *_audiosSource, SoundEvents::MIXER);
  }
  _audiosSource->StopSound();
  co_await ScaleTo(GetObject(), kZero, _timeScaleDown);
  if (const auto smile = SmilePopup::Instance()) {
    smile->ShowPopupScreenPosition(BuildPhase::kPopupHeight, TypeSmile::THUMBSUP);
  }
  EventManager::EmitEvent(events::kSolutionComplete);
}

void MixerRoot::MixOneFrame() {
  const Vec2 drag = (Input().PointerPosition() - firstTouch) * _senceDrag;
  Stir(GetObject(), *_targetMove, drag, _maxDistanceMoveInBacket);
  // The drag counts in full even where Stir holds the mixer at its reach. A drag of 2 units at a
  // speed of 0.005 adds 0.01 a frame, and a pointer held where it was pressed adds nothing.
  _progress += glm::length(drag) * _speedProgress;
  EventManager::EmitEvent(events::kChangeProgressSolution, _progress);
  VibroEmiter::Vibrate(TypeVibroConfig::EASY);
}

}  // namespace game
