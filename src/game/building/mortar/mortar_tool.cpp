/*
 * Turns presses and releases into the life of a tool: the first press flies it in, later ones
 * pour, and letting go pauses it or, once it is finished, sends it off. The trough's monitor names
 * the tool in charge, and while it is set other tools refuse presses. Derived tools supply the
 * pouring through Work and the hooks, and set isCompleate themselves.
 */
#include "game/building/mortar/mortar_tool.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "game/building/hints/tutor.h"
#include "game/building/mortar/floating.h"
#include "game/building/mortar/trough2.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"

namespace game {

using namespace engine;

constexpr float kFadeInTime = 0.25F;
constexpr float kDwindleTime = 0.35F;
constexpr float kFlyInTime = 0.5F;
constexpr float kHopHeight = 0.3F;

void MortarTool::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  _didInit = true;
}

void MortarTool::OnEnable() {
  _blockUI.Start({.pause = {*this, &MortarTool::Release}});
}

void MortarTool::OnDisable() {
  _blockUI.Stop();
}

void MortarTool::DismissFingerHint() const {
  if (const auto hint = GetObject().FindInChildren<TutorPointConrolled>()) hint->Deactivate();
}

void MortarTool::KeepSounding(AudioSourceComponent& source, SoundEvents sound) {
  if (!source.AudioSource()->IsPlaying()) source.PlaySound(sound, kFadeInTime, 1, 0, 0);
}

Tween MortarTool::FlyOff(Object& part, Vec3 to, float delay, float seconds) {
  // The shrinking is timed to end with the move: with a delay of 0.1 and a flight of 1.5 it runs
  // from 1.25 to 1.6. The move is what is returned, so a completion callback waits for the
  // arrival.
  ScaleTo(part, kZero, kDwindleTime).SetEase(Ease::kInQuad).SetDelay(delay + seconds - kDwindleTime);
  return MoveTo(part, to, seconds, Space::kLocal).SetDelay(delay);
}

void PouringTool::OnUpdate() {
  if (!_didInit) return;
  if (Input().PointerPressed()) {
    Press();
  } else if (Input().PointerReleased()) {
    Release();
  }
  Work();
  floating->intensity = floatingIntensity;
}

bool PouringTool::HoldsTrough() const {
  return trough2->monitor.Get() == this;
}

bool PouringTool::TakesPresses() const {
  return _didInit && !isCompleate && !IsBlocked() && (!trough2->monitor || HoldsTrough());
}

void PouringTool::Press() {
  if (!TakesPresses()) return;
  DismissFingerHint();
  trough2->monitor = this;
  EventManager::EmitEvent(events::kOnStartComponent, this);
  if (!std::exchange(isFlyArrive, true)) StartAsync(FlyIn());
  // The press that calls the tool in ends here, and holding it on does not pour: isPlay is set
  // only by a new press after arrival.
  if (!isFlyArriveEnd) return;
  isActive = true;
  isPlay = true;
  OnPourStarted();
}

void PouringTool::Release() {
  if (!_didInit || !HoldsTrough()) return;
  isPlay = false;
  // An unfinished tool keeps the trough between pours, so no other can cut in. isActive stays
  // false until the first pour, so letting go during the flight in pauses nothing.
  if (isCompleate) {
    trough2->monitor = nullptr;
    if (!std::exchange(isFlyDepartue, true)) Depart();
  } else if (isActive) {
    OnPourPaused();
  }
}

Task PouringTool::FlyIn() {
  TweenValue(*this, 0, 1, kFlyInTime, [this](float share) { floatingIntensity = share; });
  RotateTo(*rootAnim, kNoRotation, kFlyInTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  MoveAxisTo(*rootAnim, Axis::kZ, 0, kFlyInTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  const Tween arrival = MoveAxisTo(*rootAnim, Axis::kX, 0, kFlyInTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  // Height takes two tweens of 0.25 s, up and then down, while the sideways move lasts 0.5 s;
  // moving each axis by itself makes room for this hop.
  co_await MoveAxisTo(*rootAnim, Axis::kY, kHopHeight, kFlyInTime / 2, Space::kLocal);
  MoveAxisTo(*rootAnim, Axis::kY, 0, kFlyInTime / 2, Space::kLocal).SetEase(Ease::kInQuad);
  co_await arrival;
  _tutorTapAndHold->GetObject().SetActive(true);
  isFlyArriveEnd = true;
}

void PouringTool::AnnounceProgress() {
  if (!std::exchange(_didStartProgress, true)) EventManager::EmitEvent(events::kOnStartProgress, this);
}

void PouringTool::Hide() const {
  _tutorTapAndHold->GetObject().SetActive(false);
  GetObject().SetActive(false);
}

}  // namespace game
