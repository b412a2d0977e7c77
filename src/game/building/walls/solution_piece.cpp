/*
 * Plays the smearing of a mortar piece in increments: a Smear call advances the animation, and the
 * one that completes it stops the sound and emits the event.
 */
#include "game/building/walls/solution_piece.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void SolutionPiece::OnCreate() {
  _anim->SetTrigger(kStartTrigger);
  RandomMesh();
}

void SolutionPiece::Smear() {
  // Calls after completion end here, so the event is not emitted again.
  if (SmearComplete()) return;
  PlaySmearingSound();
  Vibrate();
  _progress += _speedProgress;
  _anim->Play(kSmearState, _progress);
  if (!SmearComplete()) return;
  _audioSource->StopSound();
  EventManager::EmitEvent(events::kCompleteSmearSolution, this);
}

void SolutionPiece::RandomMesh() const {
  if (_meshes.empty()) return;
  // All go off first, so that just the chosen one is left on.
  DisableAllMeshes();
  _meshes[static_cast<std::size_t>(Random().Integer(0, static_cast<int>(_meshes.size())))]->SetActive(true);
}

void SolutionPiece::PlaySmearingSound() const {
  if (!IsSounding()) _audioSource->PlaySound(SoundEvents::SOLUTION_SMEARING);
}

void SolutionPiece::PlayPutSound() const {
  if (!IsSounding()) _audioSource->PlaySound(SoundEvents::SOLUTION_PUT);
}

void SolutionPiece::Vibrate() {
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

// It does not tell sounds apart, so a put sound that is still playing holds back the smearing
// sound until a later call.
bool SolutionPiece::IsSounding() const {
  const auto source = _audioSource->AudioSource();
  return source && source->IsPlaying();
}

}  // namespace game
