/*
 * Turns scattered touches into one steady sound and a limited vibration: a touch only moves a
 * deadline and a counter, and the frame tick then starts, prolongs or fades the sound.
 */
#include "game/building/utilities/trigger_feedback.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

constexpr double kTouchLinger = TriggerDetectorSound::DELAY_IN_MILLISECONDS / 1000.0;
constexpr float kFadeTime = 0.25F;

TriggerDetectorSound::TriggerDetectorSound(Ref<AudioSourceComponent> audioSource, SoundEvents soundType)
    : _audioSource(audioSource), _soundType(soundType), _nextCallbackTime(RealTime()) {}

void TriggerDetectorSound::TriggerDetectorCallback() {
  _nextCallbackTime = RealTime() + kTouchLinger;
  ++_triggersDetected;
}

void TriggerDetectorSound::Tick() {
  if (!_audioSource || !_audioSource->AudioSource()) return;
  if (RealTime() < _nextCallbackTime) {
    if (std::exchange(_soundPlaying, true)) return;
    // Fading to 0 does not stop the source, so it may still be running and then only needs its
    // volume back.
    if (!_audioSource->AudioSource()->IsPlaying()) _audioSource->PlaySound(_soundType);
    FadeTo(1);
  } else if (_soundPlaying) {
    // New touches since the last check earn another 0.25 s. A single touch at 0 s is first checked
    // at 0.25 s, where the counts are 0 and 1; at 0.5 s they match, and the fade starts.
    if (std::exchange(_triggersDetectedLastTime, _triggersDetected) == _triggersDetected) {
      FadeTo(0);
      _soundPlaying = false;
    } else {
      _nextCallbackTime = RealTime() + kTouchLinger;
    }
  }
}

void TriggerDetectorSound::FadeTo(float volume) const {
  const Ref<AudioSource> source = _audioSource->AudioSource();
  TweenValue(*source, source->Volume(), volume, kFadeTime, [source](float level) { source->SetVolume(level); });
}

void TriggerDetectorVibrator::Vibrate() {
  if (!std::exchange(_vibratedThisFrame, true)) VibroEmiter::Vibrate(TypeVibroConfig::EASY);
}

}  // namespace game
