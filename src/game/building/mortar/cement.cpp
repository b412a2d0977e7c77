/*
 * Pours cement while a press is held: each working frame shakes the sack, advances the progress
 * and passes it to the trough and to the progress event. The base class decides when a pour
 * starts, pauses or departs, and calls the hooks here. Complete ends the pour itself, without
 * waiting for the pointer to lift.
 */
#include "game/building/mortar/cement.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/building/mortar/trough2.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"

namespace game {

using namespace engine;

constexpr float kFirstVolume = 0.1F;
constexpr float kShakePace = 15;
constexpr float kShakeHeight = 0.1F;
constexpr float kCapDrop = 0.2F;
constexpr float kBubblingRate = 10;
constexpr Vec3 kExit{-2, 0.5F, 0};
constexpr float kExitDelay = 0.1F;
constexpr float kExitTime = 1.5F;

void Cement::OnStart() {
  _audioSource->AudioSource()->SetVolume(kFirstVolume);
}

void Cement::Work() {
  if (!IsWorking()) return;
  AnnounceProgress();
  Pour();
  if (progress >= 1) Complete();
}

void Cement::OnPourStarted() {
  // Progress is still 0 only on the first pour; a pour resumed after a pause takes the other
  // trigger.
  Cue(progress == 0 ? kStart : kPlay);
  puffFX->Play();
  trough2->Boiling(1, kBubblingRate);
}

void Cement::Pour() {
  t += kShakePace * kFrameTime;
  p0->SetLocalPosition(kUp * (kShakeHeight * std::sin(t + kPi)));
  progress = Clamp01(progress + kFrameTime / duration);
  trough2->cementProgress = progress;
  cementCap->SetLocalPosition(kUp * (-kCapDrop * progress));
  EventManager::EmitEvent(events::kChangeProgressCement, progress);
  if (!_audioSource->AudioSource()->IsPlaying()) _audioSource->PlaySound(_typeSound);
  VibroEmiter::Vibrate(TypeVibroConfig::EASY);
}

void Cement::OnPourPaused() {
  Cue(kStop);
  puffFX->Stop();
  _audioSource->StopSound();
  trough2->Boiling(0, Trough2::kBoilingRate);
}

void Cement::Complete() {
  // The flag must be set before Release, which then frees the trough and departs instead of
  // pausing. Release skips the pause for a finished tool, so OnPourPaused is called here to stop
  // the puffs, the sound and the boiling.
  isCompleate = true;
  OnPourPaused();
  Release();
  EventManager::EmitEvent(events::kCementFull);
  EndPhase(this, true);
}

void Cement::Depart() {
  Cue(kIdle);
  FlyOff(*p0, kExit, kExitDelay, kExitTime).OnComplete(*this, &Cement::Hide);
}

void Cement::Cue(std::string_view trigger) const {
  for (const char* unused : {kStart, kPlay, kStop, kIdle}) anim->ResetTrigger(unused);
  anim->SetTrigger(trigger);
}

}  // namespace game
