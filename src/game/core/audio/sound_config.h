#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/audio/sound_events.h"

namespace game {

/// A clip and how to play it.
struct AudioClipConfig {
  engine::AudioClipPtr audioClip;
  float volume = 1;
  float pitchMin = 1;
  float pitchMax = 1;
  float delay = 0;  ///< In seconds.
  bool loop = false;
};

/// The clips of each sound event. Only an event's first entry counts.
struct SoundConfig {
  struct DataSound {
    SoundEvents typeEvent = SoundEvents::MUSIC;
    std::vector<AudioClipConfig> audioConfigs;
  };

  std::vector<DataSound> sounds;
};

}  // namespace game
