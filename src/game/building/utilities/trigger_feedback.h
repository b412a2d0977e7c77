#pragma once

#include "engine/core/entity.h"
#include "game/core/audio/sound_events.h"

namespace game {

class AudioSourceComponent;

/// Keeps a looping sound up for as long as touches keep coming. Without a source it is silent.
class TriggerDetectorSound {
 public:
  static constexpr int DELAY_IN_MILLISECONDS = 250;

  TriggerDetectorSound() = default;
  TriggerDetectorSound(engine::Ref<AudioSourceComponent> audioSource, SoundEvents soundType);

  /// A touch came.
  void TriggerDetectorCallback();
  /// Once a frame.
  void Tick();

 private:
  void FadeTo(float volume) const;

  engine::Ref<AudioSourceComponent> _audioSource;
  SoundEvents _soundType = SoundEvents::PAINTING;
  double _nextCallbackTime = 0;
  bool _soundPlaying = false;
  int _triggersDetected = 0;
  int _triggersDetectedLastTime = 0;
};

/// At most one pulse a frame.
class TriggerDetectorVibrator {
 public:
  void Vibrate();
  void Tick() { _vibratedThisFrame = false; }

 private:
  bool _vibratedThisFrame = false;
};

}  // namespace game
