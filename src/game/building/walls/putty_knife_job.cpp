/*
 * Moves the trowel through one wall. Init sends it to the trough, a tap there starts the scoop,
 * the animation's TakedSolution sends it on, and OnAtWall hands it to the cursor and has the wall
 * initialise its bricks. Events about finished steps choose its look through UpdateRenderState.
 * When the parent phase ends, the trowel shrinks and goes back to where it began.
 */
#include "game/building/walls/putty_knife_job.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/building/hints/tutor.h"
#include "game/building/utilities/object_translate.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kScoopSoundDelay = 0.5F;
constexpr float kTapHeight = 0.3F;
constexpr float kTapStrokeTime = 0.1F;
constexpr float kLeaveTime = 1;

void ShowHint(Ref<Tutor> hint, bool shown) {
  if (hint) hint->GetObject().SetActive(shown);
}

void DismissHint(Ref<Tutor> hint) {
  if (hint) hint->Deactivate();
  ShowHint(hint, false);
}

}  // namespace

void PuttiKnifeJobBricks::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
}

// The first five events each report a finished step, so their handlers pick the look for the step
// that follows. The two panel events only block or allow the tap that fetches mortar.
void PuttiKnifeJobBricks::OnEnable() {
  using Self = PuttiKnifeJobBricks;
  EventManager::StartListening(events::kCompleteUiAllBrick, *this, &Self::OnCompleteUI);
  EventManager::StartListening(events::kCompleteSolutionAllPlaneBrick, *this, &Self::OnCompleteSolutionAll);
  EventManager::StartListening(events::kCompleteInStageAllSmearSolution, *this, &Self::OnCompleteSmearAll);
  EventManager::StartListening(events::kBrickInStageAllPutt, *this, &Self::OnCompleteBrickPuttAll);
  EventManager::StartListening(events::kBrickInStageAllTookAligned, *this, &Self::OnCompleteBrickAlignedAll);
  EventManager::StartListening(events::kShowPanelUiFocus, *this, &Self::DisableControl);
  EventManager::StartListening(events::kHidePanelUiFocus, *this, &Self::EnableControl);
}

void PuttiKnifeJobBricks::OnDisable() {
  EventManager::StopListening(*this);
}

void PuttiKnifeJobBricks::Init(CompleteCallback callback) {
  _wall = GetObject().FindInParents<WallStage>();
  _anim = GetObject().Find<Animator>();
  // Kept before the move to the trough, because ParentEndPhase puts the trowel back here.
  _startPosition = GetObject().Position();
  BuildPhaseCursor::Init(std::move(callback));
  FromZeroScale({*this, [this] { _collider->SetEnabled(true); }});
  if (_parentPhase) _parentPhase->OnCompleteCallback().Add(*this, &PuttiKnifeJobBricks::ParentEndPhase);
  _collider->SetEnabled(false);
  _toTrough->MoveToTarget({*this, &PuttiKnifeJobBricks::OnAtTrough});
  _didInit = true;
}

void PuttiKnifeJobBricks::OnAtTrough() {
  _collider->SetEnabled(true);
  ShowHint(_forGetSolution, !_haveSolution);
  UpdateRenderState(_buildingState);
}

void PuttiKnifeJobBricks::OnTouchDown() {
  if (_controlDisabled || _haveSolution || !_didInit) return;
  ShowHint(_forGetSolution, false);
  // This is not cleared again, so one scoop lasts and later taps are ignored.
  _haveSolution = true;
  _collider->SetEnabled(false);
  _anim->SetTrigger(kTakeSolutionTrigger);
  SoundSystem::Play(SoundEvents::PUTT_KNIFE_GET, _audioSource, kScoopSoundDelay);
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void PuttiKnifeJobBricks::TakedSolution() {
  _toWall->MoveToTarget({*this, &PuttiKnifeJobBricks::OnAtWall});
}

void PuttiKnifeJobBricks::OnAtWall() {
  _isAtWall = true;
  _collider->SetEnabled(true);
  _cursor->StartHandler();
  _wall->InitAllBricks();
  ShowHint(_startWall, _isAtWall);
}

// With three looks, BRICK_ALLIGN asks for index 3 and gets none; UpdateRenderState then keeps look
// 2 until SOLUTION brings back look 0.
Ref<Object> PuttiKnifeJobBricks::Look() const {
  const auto index = static_cast<std::size_t>(_buildingState);
  return index < _renderState.size() ? _renderState[index] : nullptr;
}

Ref<Object> PuttiKnifeJobBricks::ShownLook() const {
  return _shownLook ? _shownLook : Look();
}

void PuttiKnifeJobBricks::UpdateRenderState(TypeBuildingState next) {
  // Read before the step changes, since ShownLook can fall back on the look of the current step.
  // If there is none, or Init has not run, the new step is not recorded either.
  const Ref<Object> previous = ShownLook();
  if (!_didInit || !previous) return;
  _buildingState = next;
  // A trowel with fewer looks than steps keeps the one that it shows until a step of its own comes.
  const Ref<Object> following = Look() ? Look() : previous;
  _shownLook = following;
  if (_enableScaleAnimations) {
    StartAsync(SwapLooks(previous, following));
  } else {
    // Hiding comes before showing because both can be the same object, which has to end up
    // visible.
    previous->SetActive(false);
    following->SetActive(true);
  }
}

Task PuttiKnifeJobBricks::SwapLooks(Ref<Object> previous, Ref<Object> following) {
  _cursor->StopHandler();
  _collider->SetEnabled(false);
  co_await PopOut(*previous);
  // The collider returns once the old look has shrunk, while the cursor waits until the new one
  // has grown.
  _collider->SetEnabled(true);
  previous->SetActive(false);
  following->SetActive(true);
  co_await PopIn(*following);
  // At the trough a swap must not start the cursor. ParentEndPhase clears the flag too, so a swap
  // that is still running cannot restart it.
  if (_isAtWall) _cursor->StartHandler();
}

void PuttiKnifeJobBricks::PlayTookAnimation() {
  // A second tap during the first would take a raised position for the resting one and leave the
  // look too high.
  if (_buildingState == TypeBuildingState::BRICK_ALLIGN && !_isPlayTookAnimation) StartAsync(Tap(ShownLook()));
}

Task PuttiKnifeJobBricks::Tap(Ref<Object> look) {
  _isPlayTookAnimation = true;
  const Vec3 rest = look->LocalPosition();
  co_await MoveTo(*look, rest + kUp * kTapHeight, kTapStrokeTime, Space::kLocal);
  co_await MoveTo(*look, rest, kTapStrokeTime, Space::kLocal);
  _isPlayTookAnimation = false;
}

void PuttiKnifeJobBricks::DeactivateTutor() {
  DismissHint(_startWall);
  DismissHint(_forGetSolution);
}

void PuttiKnifeJobBricks::FromZeroScale(Callback<> callback) const {
  PopIn(GetObject()).OnComplete(std::move(callback));
}

void PuttiKnifeJobBricks::ToZeroScale(Callback<> callback, float seconds) const {
  ScaleTo(GetObject(), kZero, seconds).SetEase(Ease::kLinear).OnComplete(std::move(callback));
}

void PuttiKnifeJobBricks::ParentEndPhase(BuildPhase& parent) {
  // The line events that follow are the next wall's.
  EventManager::StopListening(*this);
  _isAtWall = false;
  _cursor->StopHandler();
  const auto goHome = [this] {
    _collider->SetEnabled(false);
    GetObject().SetPosition(_startPosition);
    _selfCompleted = false;
  };
  ToZeroScale({*this, goHome}, kLeaveTime);
  // Removed so that another Init does not leave it registered twice.
  parent.OnCompleteCallback().Remove(*this, &PuttiKnifeJobBricks::ParentEndPhase);
}

void CursorTutorProvider::OnCreate() {
  using Mechanics = CursorMechanicsProvider::TypeCursorMechanics;
  // This comes before the checks, so it also applies on an early return. With DEFAULT mechanics
  // the trowel keeps the hint it already has.
  HideTutors();
  const auto provider = GetObject().Find<CursorMechanicsProvider>();
  const auto knife = GetObject().Find<PuttiKnifeJobBricks>();
  if (!provider || !knife) return;
  const Mechanics mechanics = provider->CurrentTypeMechanics();
  if (mechanics != Mechanics::DEFAULT) knife->SetTutorStartWall(ChooseTutor(mechanics == Mechanics::TAP_AND_HOLD));
}

}  // namespace game
