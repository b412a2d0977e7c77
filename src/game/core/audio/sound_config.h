#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/audio/sound_events.h"

namespace game {

/// A clip and how to play it.
struct AudioClipConfig {
  engine::AudioClipPtr _audioClip;
  float _volume = 1;
  float _pitchMin = 1;
  float _pitchMax = 1;
  float _delay = 0;  ///< In seconds.
  bool _loop = false;

  const engine::AudioClipPtr& AudioClip() const { return _audioClip; }
  float Volume() const { return _volume; }
  float PitchMin() const { return _pitchMin; }
  float PitchMax() const { return _pitchMax; }
  float Delay() const { return _delay; }
  bool Loop() const { return _loop; }
};

/// The clips of each sound event. Only an event's first entry counts.
struct SoundConfig {
  struct DataSound {
    SoundEvents typeEvent = SoundEvents::MUSIC;
    std::vector<AudioClipConfig> audioConfigs;

    SoundEvents Key() const { return typeEvent; }
    const std::vector<AudioClipConfig>& Value() const { return audioConfigs; }
  };

  std::vector<DataSound> _sounds;

  const std::vector<DataSound>& Sounds() const { return _sounds; }
};

}  // namespace game
