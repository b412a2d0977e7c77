/*
 * Runs a single scoop: a tap fills the knife and starts the animation, whose TakedSolution call
 * switches the collider off and ends the phase.
 */
#include "game/building/walls/putty_knife.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/building/walls/putty_knife_job.h"
#include "game/core/audio/audio_source_component.h"

namespace game {

using namespace engine;

constexpr float kFullLoad = 3;

void PuttyKnife::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  _rootAnim->SetActive(true);
  _collider->SetEnabled(true);
}

void PuttyKnife::OnTouchDown() {
  // The load stays after the phase has ended, so further taps do nothing until ResetState clears
  // it.
  if (_processAnimation || _counSolution != 0) return;
  _counSolution = kFullLoad;
  _processAnimation = true;
  _anim->SetTrigger(kTakeSolutionTrigger);
}

void PuttyKnife::TakedSolution() {
  _processAnimation = false;
  _collider->SetEnabled(false);
  EndPhase(this, true);
}

void PuttyKnife::SoundPlayPutKnifeGet() {
  _audioSource->PlaySound(SoundEvents::PUTT_KNIFE_GET);
}

void PuttyKnife::AnimationScaleFromZero(Callback<> callback) const {
  ScaleTo(*_rootAnim, kOne, _speedAnimationScale).SetEase(Ease::kInOutBounce).OnComplete(std::move(callback));
}

// The collider stays as it is; Init is what switches it on again.
void PuttyKnife::ResetState() {
  _selfCompleted = false;
  _counSolution = 0;
  _processAnimation = false;
}

}  // namespace game
