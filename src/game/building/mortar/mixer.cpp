/*
 * Mixes the mortar: it polls the trough until cement and water both stand at 1, lowers the mixer,
 * then turns held time into progress that thickens the mix. Splash opens the input, Mix does the
 * work of a held frame, and Depart takes the body away once. Until Init runs, the mixer stays
 * active at zero scale, so it can already count the ingredients.
 */
#include "game/building/mortar/mixer.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/building/mortar/trough2.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"

namespace game {

using namespace engine;

constexpr char kMixKey = 'A';
constexpr float kArrivalPause = 0.5F;
constexpr float kMoveDelay = 0.2F;
constexpr float kDescentTime = 0.7F;
constexpr float kSplashDelay = 0.5F;
constexpr float kSplashTime = 0.1F;
constexpr float kSplashRate = 40;
constexpr float kSettleRate = 10;
constexpr float kWhiskSpeed = 500;
constexpr float kThickening = 0.8F;
constexpr float kHeapBubblingRate = 5;
constexpr float kHeapSpread = 2;
constexpr Vec3 kExit{0, 2, 0};
constexpr float kExitTime = 1;

void Mixer::Init(CompleteCallback callback) {
  MortarTool::Init(std::move(callback));
  GetObject().SetLocalScale(kOne);
}

void Mixer::OnEnable() {
  MortarTool::OnEnable();
  _ingredients.Start(*this);
}

void Mixer::OnStart() {
  if (!_didInit) GetObject().SetLocalScale(kZero);
  // It still holds the mix of the house before.
  GlobalShaderValues().SetFloat(kTimeCement, time_Cement);
}

void Mixer::OnDisable() {
  MortarTool::OnDisable();
  EventManager::StopListening(*this);
}

void Mixer::OnUpdate() {
  if (IsBlocked()) return;
  // The exact comparison can hold because the cement clamps its progress to 1. The exchange stands
  // last, so the flag flips only once both are full, and Splash starts a single time.
  if (trough2->cementProgress == 1 && trough2->bucketProgress == 1 && !std::exchange(isFlyArrive, true)) {
    _audiosSource->StopSound();
    StartAsync(Splash());
  }
  if (isEnable && (Input().KeyPressed(kMixKey) || Input().PointerHeld())) {
    if (_didInit) DismissFingerHint();
    // Set again on each held frame, so mixing resumes after a popup has called Release, without a
    // fresh press.
    isPlay = !isCompleate;
  }
  if (Input().KeyReleased(kMixKey) || Input().PointerReleased()) Release();
  if (IsWorking()) Mix();
}

Task Mixer::Splash() {
  // The move is not awaited, so its clock runs beside the delays: it starts 0.7 s in and ends at
  // 1.4 s, while the input opens and the splash begins at 1.0 s. A held pointer can thus mix
  // before the descent is over.
  co_await Delay(kArrivalPause);
  MoveTo(*p0, kZero, kDescentTime, Space::kLocal).SetDelay(kMoveDelay);
  co_await Delay(kSplashDelay);
  isEnable = true;
  trough2->Boiling(1, kSplashRate);
  particles_FX->Play();
  co_await Delay(kSplashTime);
  trough2->Boiling(0, kSettleRate);
}

void Mixer::Release() {
  if (!isEnable) return;
  if (isCompleate) return Depart();
  isPlay = false;
  _audiosSource->StopSound();
  trough2->Boiling(0, Trough2::kBoilingRate);
}

void Mixer::Mix() {
  if (progress == 0) EventManager::EmitEvent(events::kOnStartProgress, this);
  p1->SetLocalRotation(p1->LocalRotation() * AngleAxis(kWhiskSpeed * kFrameTime, kUp));
  progress = Clamp01(progress + kFrameTime / kMixingTime);
  KeepSounding(*_audiosSource, SoundEvents::MIXER);
  VibroEmiter::Vibrate(TypeVibroConfig::EASY);
  EventManager::EmitEvent(events::kChangeProgressSolution, progress);

  trough2->mixerProgress = progress;
  // Bubbling falls from 1 to 0.2 as the mix thickens; at half progress it is 0.6, and the heap is
  // twice as wide as at the start.
  const float bubbling = 1 - kThickening * progress;
  trough2->Boiling(bubbling, Trough2::kBoilingRate);
  trough2->Boiling_Cement(bubbling, kHeapBubblingRate);
  const float spread = 1 + kHeapSpread * progress;
  trough2->cementHill->GetObject().SetLocalScale({spread, 1, spread});
  time_Cement += kFrameTime;
  GlobalShaderValues().SetFloat(kTimeCement, time_Cement);

  if (!Complete()) return;
  isCompleate = true;
  _audiosSource->StopSound();
  EndWithThumbsUp();
}

void Mixer::EndPhase(BuildPhase* completed, bool sendEvents) {
  // A finger that stays down must not keep it standing in the way of the next phase.
  Depart();
  MortarTool::EndPhase(completed, sendEvents);
}

void Mixer::Depart() {
  // Both EndPhase and a later pointer lift can call this; the flag lets only one flight start.
  if (std::exchange(isFlyDeparture, true)) return;
  FlyOff(*p0, kExit, kMoveDelay, kExitTime).OnComplete(*this, [this] { p0->SetActive(false); });
  StartAsync(After(kMoveDelay, [this] { particles_FX->Play(); }));
}

void Mixer::Mixing() {
  ClearCoroutine();
  _cor = StartRoutine(FollowPointer());
}

Task Mixer::FollowPointer() {
  while (!Complete()) {
    co_await EndOfFrame();
    if (!Input().PointerHeld()) continue;
    Stir(GetObject(), *_targetMove, (Input().PointerPosition() - _firstTouch) * _senceDrag, _maxDistanceMoveInBacket);
  }
}

}  // namespace game
