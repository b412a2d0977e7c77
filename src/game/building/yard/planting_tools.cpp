/*
 * Drives the shovel's single digs and the watering can's continuous pouring. A dig runs from
 * `RunDigAnimation` to `DigComplete`, which the animation must call, or later digs are refused.
 * The can keeps its water switched on apart from actually pouring, which follows the pointer frame
 * by frame.
 */
#include "game/building/yard/planting_tools.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/render/particle_system.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

constexpr float kWaterFadeIn = 0.25F;
constexpr float kWaterFadeOut = 0.35F;

void Shovel::RunDigAnimation(Callback<> callback) {
  if (std::exchange(_proccesAnimation, true)) return;
  _callBackDigAnimation = std::move(callback);
  _anim->SetTrigger(DIG);
  // If the last dig's sound is still playing, this one goes on without sound or vibration.
  if (_audioSource->AudioSource()->IsPlaying()) return;
  _audioSource->PlaySound(SoundEvents::SHOVEL);
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void Shovel::DigComplete() {
  // Cleared before the callback, which therefore already sees `IsDigging()` as false.
  _proccesAnimation = false;
  _callBackDigAnimation();
}

void WaterCan::EnableWaterfall() {
  if (std::exchange(_isWaterFall, true)) return;
  _anim->SetBool(WATER_FALL, true);
  Pour();
}

void WaterCan::DisableWaterfall() {
  if (!std::exchange(_isWaterFall, false)) return;
  _anim->SetBool(WATER_FALL, false);
  StopPouring();
}

void WaterCan::OnUpdate() {
  if (!_isWaterFall) return;
  if (Input().PointerHeld()) {
    Pour();
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
  } else if (_emiter->IsPlaying()) {
    StopPouring();
  }
}

void WaterCan::Pour() const {
  if (!_emiter->IsPlaying()) _emiter->Play();
  if (!_audioSource->AudioSource()->IsPlaying()) {
    _audioSource->PlaySound(SoundEvents::WATER_FLOATING, kWaterFadeIn, 1, 0, 0);
  }
}

void WaterCan::StopPouring() const {
  _emiter->Stop();
  _audioSource->StopSound(kWaterFadeOut);
}

}  // namespace game
