#pragma once

#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace game {

/// The background music. It starts once both sound and music are on, and goes on silently while music is off.
class MusicSound : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::AudioSource> _musicSource;

  void PlayMusic();
  void StopMusic();

 private:
  static constexpr float _musicVolume = 0.15F;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void FollowSettings();
};

/// Mutes the whole mix when sound is switched off, and opens it again when it is switched on.
class AudioMixerManager : public engine::Component {
  static constexpr std::string_view VOLUME_MASTER = engine::AudioMixer::kVolumeMaster;

  void OnCreate() override;
};

}  // namespace game
