#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/core/audio/sound_events.h"

namespace game {

/// A component that makes sound.
class IAudioSource {
 public:
  virtual ~IAudioSource() = default;

  virtual engine::Ref<engine::AudioSource> AudioSource() const = 0;
  virtual void PlaySound(SoundEvents typeEvent) = 0;
  virtual void StopSound() = 0;
};

/// Plays sound events on one source. Without a source it is silent.
class AudioSourceComponent : public engine::Component, public IAudioSource {
 public:
  // Set by the scene.
  engine::Ref<engine::AudioSource> _audioSource;

  engine::Ref<engine::AudioSource> AudioSource() const override { return _audioSource; }
  void PlaySound(SoundEvents typeEvent) override;
  /// Fades in from silence to `volume`; `pitch` is added to the clip's own.
  virtual void PlaySound(SoundEvents typeEvent, float fadeInTime, float volume, float delay, float pitch);
  void StopSound() override;
  /// A play or a fade that is asked for meanwhile takes over.
  virtual void StopSound(float fadeOutTime);

 private:
  engine::Task Fade(float to, float seconds);
  engine::Task FadeOutAndStop(float seconds);

  engine::Routine _fade;
};

/// Gives an object a source and a component wired to it.
AudioSourceComponent& AddAudioSourceComponent(engine::Object& object);

/// For a control or an animation event to call.
class AudioSourceComponentSelectEvent : public AudioSourceComponent {
 public:
  // Set by the scene.
  SoundEvents _typeEvent = SoundEvents::BUTTON_CLICK;

  /// A one-shot on the shared source.
  void Play();
};

/// Takes turns among the sources of its object and its children, so that quick sounds do not cut one another off.
class AudioSourcePool : public engine::Component, public IAudioSource {
 public:
  /// The one that played last.
  engine::Ref<engine::AudioSource> AudioSource() const override;
  void PlaySound(SoundEvents typeEvent) override;
  void StopSound() override;

 private:
  void OnStart() override;
  std::size_t NextIndex() const { return _lastIndex + 1 < _sources.size() ? _lastIndex + 1 : 0; }

  std::vector<engine::Ref<engine::AudioSource>> _sources;
  std::size_t _lastIndex = 0;
};

/// Plays a one-shot when asked, but no more often than every `_soundSequenceDelay` seconds.
class PlaySoundByTrigger : public engine::Component {
 public:
  // Set by the scene.
  float _soundSequenceDelay = 0;
  bool _playSound = true;
  SoundEvents _soundEvent = SoundEvents::BUTTON_CLICK;
  engine::Ref<engine::AudioSource> _audioSource;  ///< None: the shared source.

  void PlaySound();

 private:
  void OnEnable() override;

  double _dateTime = 0;
};

}  // namespace game
